/*
 * Tests FirmwareUpdateState as a value, covering its printed form, equality and hash, and how the
 * service publishes it. Publications copies the state on every changed signal, so a test can count
 * publications and inspect each intermediate state. Service tests build a HolderTestContext before
 * taking the service from its provider, so each case starts from the initial state.
 */
#include "holder_test_context.h"
#include "view_model/firmware/firmware_update_service.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Only uuid, model and transmitter state are set, so two records with the same uuid compare equal.
TavrionModel heldSet(const char* uuid, ZebConnectionState state = ZebConnectionState::ready) {
    return TavrionModel(
        {.uuid = QString::fromLatin1(uuid), .model = Model::xvq50, .transmitterConnectionState = state});
}

// Every publication of the controller, in order.
struct Publications {
    // The lambda copies state() at the moment of each signal, so states keeps every publication in
    // order and not just the last one.
    explicit Publications(FirmwareUpdateService& service) : service(service) {
        QObject::connect(&service, &StateNotifierBase::changed,
                         [this] { states.push_back(this->service.state()); });
    }
    FirmwareUpdateService& service;
    std::vector<FirmwareUpdateState> states;
};

}  // namespace

// A default state is empty: no path or set, zero counters, top page, both parts disconnected and
// all flags false. toString prints every field in this order, with enums written as type and
// value.
TEST(FirmwareUpdateState, StartsEmptyOnTheTopPageAndPrintsEveryField) {
    const FirmwareUpdateState initial;
    EXPECT_EQ(
        initial.toString(),
        QStringLiteral("FirmwareUpdateState(path: , tavrionModel: null, progressPercent: 0, "
                       "deviceType: ZebDeviceType.transmitter, currentUpdateNumber: 0, "
                       "totalUpdateNumber: 0, updateScreen: FirmwareUpdateScreenType.top, "
                       "firmwareFileIsValid: false, includeTransmitter: false, includeNeckspeaker: false, "
                       "transmitterUpdateCompleted: false, neckspeakerUpdateCompleted: false, "
                       "transmitterConnectionState: ZebConnectionState.disconnected, "
                       "neckspeakerConnectionState: ZebConnectionState.disconnected, "
                       "navigationLocked: false, fileRefusal: FirmwareFileRefusal.none, flashing: false, "
                       "downloadFailed: false)"));
    FirmwareUpdateState withSet;
    withSet.tavrionModel = std::make_shared<const TavrionModel>(heldSet("A1"));
    // A set record is printed through the record's own toString and not as a pointer.
    EXPECT_TRUE(withSet.toString().contains(QStringLiteral("tavrionModel: TavrionModel(uuid: A1, ")));
}

// Each change alters one field from its default, as seen in the printed initial state. Equality,
// hash and toString must each detect it, so a field left out of any of the three makes its case
// fail.
TEST(FirmwareUpdateState, EveryFieldTakesPartInEqualityAndHash) {
    using Change = std::function<void(FirmwareUpdateState&)>;
    const Change changes[] = {
        [](auto& s) { s.path = QStringLiteral("/tmp/fw.bin"); },
        [](auto& s) { s.tavrionModel = std::make_shared<const TavrionModel>(heldSet("A1")); },
        [](auto& s) { s.progressPercent = 5; },
        [](auto& s) { s.deviceType = ZebDeviceType::neckspeaker; },
        [](auto& s) { s.currentUpdateNumber = 1; },
        [](auto& s) { s.totalUpdateNumber = 7; },
        [](auto& s) { s.updateScreen = FirmwareUpdateScreenType::download; },
        [](auto& s) { s.firmwareFileIsValid = true; },
        [](auto& s) { s.includeTransmitter = true; },
        [](auto& s) { s.includeNeckspeaker = true; },
        [](auto& s) { s.transmitterUpdateCompleted = true; },
        [](auto& s) { s.neckspeakerUpdateCompleted = true; },
        [](auto& s) { s.transmitterConnectionState = ZebConnectionState::ready; },
        [](auto& s) { s.neckspeakerConnectionState = ZebConnectionState::connected; },
        [](auto& s) { s.navigationLocked = true; },
        [](auto& s) { s.fileRefusal = FirmwareFileRefusal::damaged; },
        [](auto& s) { s.flashing = true; },
        [](auto& s) { s.downloadFailed = true; },
    };
    const FirmwareUpdateState initial;
    // SCOPED_TRACE(i) identifies the failing field by its position in changes.
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        FirmwareUpdateState changed;
        changes[i](changed);
        EXPECT_NE(changed, initial);
        EXPECT_NE(changed.hashCode(), initial.hashCode());
        EXPECT_NE(changed.toString(), initial.toString());
    }

    // The set record counts by value, not by identity.
    FirmwareUpdateState a, b;
    a.tavrionModel = std::make_shared<const TavrionModel>(heldSet("A1"));
    b.tavrionModel = std::make_shared<const TavrionModel>(heldSet("A1"));
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    b.tavrionModel = std::make_shared<const TavrionModel>(heldSet("A2"));
    EXPECT_NE(a, b);
}

// Each setter publishes exactly one state, which already holds the new value. updatingTavrionModel
// always returns the published state's record. setScreen on an ordinary page leaves navigation
// unlocked, and updateTavrionModel also copies the set's transmitter state into the same
// publication.
TEST(FirmwareUpdateService, EachSetterPublishesItsFieldOnce) {
    using Setter = std::function<void(FirmwareUpdateService&)>;
    using Check = std::function<bool(const FirmwareUpdateState&)>;
    struct Case {
        const char* label;
        Setter setter;
        Check changed;
    };
    const Case cases[] = {
        {"path", [](auto& c) { c.updatePath(QStringLiteral("a.bin")); },
         [](auto& s) { return s.path == QStringLiteral("a.bin"); }},
        {"valid", [](auto& c) { c.updateFirmwareFileIsValid(true); },
         [](auto& s) { return s.firmwareFileIsValid; }},
        {"percent", [](auto& c) { c.updateProgressPercent(42); },
         [](auto& s) { return s.progressPercent == 42; }},
        {"device type", [](auto& c) { c.updateDeviceType(ZebDeviceType::neckspeaker); },
         [](auto& s) { return s.deviceType == ZebDeviceType::neckspeaker; }},
        {"include tx", [](auto& c) { c.updateIncludeTransmitter(true); },
         [](auto& s) { return s.includeTransmitter; }},
        {"include rx", [](auto& c) { c.updateIncludeNeckspeaker(true); },
         [](auto& s) { return s.includeNeckspeaker; }},
        {"tx state", [](auto& c) { c.updateTransmitterConnectionState(ZebConnectionState::connected); },
         [](auto& s) { return s.transmitterConnectionState == ZebConnectionState::connected; }},
        {"rx state", [](auto& c) { c.updateNeckspeakerConnectionState(ZebConnectionState::ready); },
         [](auto& s) { return s.neckspeakerConnectionState == ZebConnectionState::ready; }},
        {"total", [](auto& c) { c.updateTotalUpdateNumber(7); },
         [](auto& s) { return s.totalUpdateNumber == 7; }},
        {"step", [](auto& c) { c.updateCurrentUpdateNumberIncrease(); },
         [](auto& s) { return s.currentUpdateNumber == 1; }},
        {"tx completed", [](auto& c) { c.updateTransmitterUpdateCompleted(); },
         [](auto& s) { return s.transmitterUpdateCompleted; }},
        {"rx completed", [](auto& c) { c.updateNeckspeakerUpdateCompleted(); },
         [](auto& s) { return s.neckspeakerUpdateCompleted; }},
        {"writing", [](auto& c) { c.updateFlashing(true); }, [](auto& s) { return s.flashing; }},
        {"page", [](auto& c) { c.setScreen(FirmwareUpdateScreenType::download); },
         [](auto& s) { return s.updateScreen == FirmwareUpdateScreenType::download && !s.navigationLocked; }},
        // The set and its transmitter's state travel together.
        {"set", [](auto& c) { c.updateTavrionModel(heldSet("B7", ZebConnectionState::controlTaken)); },
         [](auto& s) {
             // Both fields must arrive in the one publication that the loop allows.
             return s.tavrionModel && s.tavrionModel->uuid() == QStringLiteral("B7") &&
                    s.transmitterConnectionState == ZebConnectionState::controlTaken;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A separate context per case, so the service starts from the initial state and "step"
        // reaches exactly 1.
        HolderTestContext env;
        FirmwareUpdateService& controller = firmwareUpdateServiceProvider();
        Publications published(controller);
        c.setter(controller);
        // A second publication, for example from a setter split in two, would fail here.
        ASSERT_EQ(published.states.size(), 1u);
        EXPECT_TRUE(c.changed(published.states.front()));
        EXPECT_EQ(controller.updatingTavrionModel(), controller.state().tavrionModel);
    }
}

// Moving to the updating or error page publishes twice. The first publication only sets the lock,
// while the page is still top, and the second changes the page. Leaving for top afterwards keeps
// the lock set.
TEST(FirmwareUpdateService, TheUpdatingAndErrorPagesLockTheNavigationFirstAndForGood) {
    for (const auto page : {FirmwareUpdateScreenType::updating, FirmwareUpdateScreenType::error}) {
        HolderTestContext env;
        FirmwareUpdateService& controller = firmwareUpdateServiceProvider();
        Publications published(controller);
        controller.setScreen(page);
        ASSERT_EQ(published.states.size(), 2u);
        EXPECT_TRUE(published.states[0].navigationLocked);
        EXPECT_EQ(published.states[0].updateScreen, FirmwareUpdateScreenType::top);
        EXPECT_EQ(published.states[1].updateScreen, page);

        controller.setScreen(FirmwareUpdateScreenType::top);
        EXPECT_EQ(controller.state().updateScreen, FirmwareUpdateScreenType::top);
        EXPECT_TRUE(controller.state().navigationLocked);
    }
}

// Each increase adds one. updateCurrentUpdateNumber with no argument resets the counter to zero,
// so two increases give 2 and then 0.
TEST(FirmwareUpdateService, TheStepCounterGoesBackToZero) {
    HolderTestContext env;
    FirmwareUpdateService& controller = firmwareUpdateServiceProvider();
    controller.updateCurrentUpdateNumberIncrease();
    controller.updateCurrentUpdateNumberIncrease();
    EXPECT_EQ(controller.state().currentUpdateNumber, 2);
    controller.updateCurrentUpdateNumber();
    EXPECT_EQ(controller.state().currentUpdateNumber, 0);
}
