/*
 * Tests the firmware update service's version comparisons, update ordering, model matching, file
 * choice, page navigation and downloads. Each test builds a ControllerBench: a server bench,
 * platform doubles on its context, and the service from its provider. Packages come from package()
 * and set records from set(). Their chip versions match, so only the fields a case changes make a
 * difference. A package reaches the service through doubles.pick or through a download served by
 * the bench's server. The tests then check the published state or the service's query methods.
 */
#include "view_model/firmware/firmware_update_service.h"
#include "firmware_controller_doubles.h"
#include "firmware_package_builder.h"
#include "log_capture.h"
#include "model/managers/tavrion_list_manager.h"
#include "server_test_bench.h"
#include "services/firmware/firmware_file.h"
#include "services/firmware_download_info.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

// All eight target slots. package() skips any slot that a file version's layout lacks, so this
// gives the fullest package for every file version.
constexpr TargetType kAllSlots[] = {TargetType::txnxp,      TargetType::txskyworks,  TargetType::rxmcu,
                                    TargetType::rxskyworks, TargetType::rxintelligo, TargetType::txdsp,
                                    TargetType::txhdmi,     TargetType::txbluetooth};
// The five transmitter slots. A package built from these has nothing for the neck speaker, which
// the navigation tests rely on.
constexpr TargetType kTransmitterSlots[] = {TargetType::txnxp, TargetType::txskyworks, TargetType::txdsp,
                                            TargetType::txhdmi, TargetType::txbluetooth};
// The three neck-speaker slots. A package built from these alone has nothing for a transmitter.
constexpr TargetType kNeckspeakerSlots[] = {TargetType::rxmcu, TargetType::rxskyworks,
                                            TargetType::rxintelligo};
// Every three-character image of these packages is "200" and every eight-digit one 1037A000.
constexpr quint32 kEightDigitVersion = 0x1037A000;

// A package of a file version (1 XV-Q20, 2 XV-Q50, 3 XV-Q20S, 4 its Morvith, 5 its Cindral edition)
// with an image in each of the given slots that the file version has.
template <class Slots>
FirmwarePackageBuilder package(int fileVersion, const Slots& wanted, bool forced = false) {
    // The builder is keyed by file version. 1 to 5 select the model and edition listed in the
    // comment above.
    FirmwarePackageBuilder builder(fileVersion);
    builder.forced = forced;
    // Slots this file version actually carries, used to filter the requested ones.
    const auto layout = FirmwarePackageBuilder::slotsOf(fileVersion);
    for (const TargetType slot : wanted) {
        // A requested slot outside the layout is dropped without error. Callers can therefore pass
        // kAllSlots or kTransmitterSlots with any file version.
        if (std::find(layout.begin(), layout.end(), slot) == layout.end()) continue;
        // Each image gets a number that differs per slot, 300 plus 7 times the slot's index, so
        // index 2 gives 314. add returns the image by reference so that the next lines can set its
        // versions.
        auto& image = builder.add(slot, 300 + 7 * enumIndex(slot));
        // Both version forms are set on every image. Three-character chips compare against "200"
        // and eight-digit chips against kEightDigitVersion, whichever form the service reads for
        // that chip.
        image.version = QByteArrayLiteral("200");
        image.numericVersion = kEightDigitVersion;
    }
    return builder;
}
// Default package: file version 2 with every slot. Test 258 ties file version 2 to isXVQ50.
FirmwarePackageBuilder package(int fileVersion = 2, bool forced = false) {
    return package(fileVersion, kAllSlots, forced);
}

// A set whose every chip runs the version of the packages above.
TavrionModel set(const char* uuid, Model model = Model::xvq50, Region region = Region::common,
                 ZebConnectionState state = ZebConnectionState::ready,
                 CommunicationType link = CommunicationType::usb) {
    // The HDMI and Intelligo chips carry the eight-digit form and the others the three-character
    // form. Against package() the record is therefore exactly up to date, as the "same versions"
    // case expects.
    const QString same = QStringLiteral("200");
    const QString eight = QStringLiteral("1037A000");
    return TavrionModel({.uuid = QString::fromLatin1(uuid),
                         .model = model,
                         .communicationType = link,
                         .region = region,
                         .transmitterConnectionState = state,
                         .txNxpVersion = same,
                         .txSkyworksVersion = same,
                         .txDspVersion = same,
                         .txHdmiVersion = eight,
                         .txBluetoothVersion = same,
                         .rxMcuVersion = same,
                         .rxSkyworksVersion = same,
                         .rxIntelligoVersion = eight});
}

// The controller in a fresh context, with the server bench for downloads and the platform doubles.
struct ControllerBench {
    // Declared first because members initialise in declaration order: the doubles below need the
    // server's context to exist already.
    ServerTestBench server;
    FirmwareControllerDoubles doubles{server.context};
    // Taken after the server and doubles are built, so the service is created inside that context.
    FirmwareUpdateService& controller = firmwareUpdateServiceProvider();

    // A read-only view of the service's current published state.
    const FirmwareUpdateState& state() const { return controller.state(); }

    // Serves the package's reply at path on the bench server and downloads it. The result is the
    // service's reported success. It is nullopt only when the wait times out, which also fails the
    // test.
    [[nodiscard]] std::optional<bool> download(const FirmwarePackageBuilder& builder,
                                               const char* path = "/fw.bin") {
        server.server.serve(QString::fromLatin1(path), builder.reply());
        return downloadFrom(server.server.url(QString::fromLatin1(path)));
    }
    // onDownloadFile reports asynchronously through its callback. waitFor keeps the event loop
    // running until the callback has filled answer.
    [[nodiscard]] std::optional<bool> downloadFrom(const QString& url) {
        std::optional<bool> answer;
        controller.onDownloadFile(QUrl(url), [&answer](bool ok) { answer = ok; });
        EXPECT_TRUE(server.waitFor([&] { return answer.has_value(); }));
        return answer;
    }
};

}  // namespace

// isHigher is true only when the package's image for the chip is strictly newer than the given
// current version. Three-character versions compare as numbers, so "99" counts as older than "200"
// despite being shorter. Eight-digit versions compare as hexadecimal, so "10379FFF" is below
// 1037A000. An empty or unreadable current version, or a chip without an image, gives false.
TEST(FirmwareUpdateService, IsHigherReadsEightDigitChipsAsHexadecimalAndUnknownVersionsAsNeitherWay) {
    ControllerBench bench;
    // Only the two chips that appear in the cases get images. txdsp is left out on purpose for the
    // last case.
    FirmwarePackageBuilder builder =
        package(2, std::initializer_list<TargetType>{TargetType::txnxp, TargetType::txhdmi});
    // Making the picked file the service's package; isHigher reads its images.
    bench.doubles.pick(builder);
    struct Case {
        TargetType target;
        const char* current;
        bool higher;
    };
    // "1037a001" is numerically above 1037A000, so false here does not depend on letter case.
    // "1037Z000" and "1x9" cannot be parsed at all.
    const Case cases[] = {
        {TargetType::txnxp, "199", true},
        {TargetType::txnxp, "200", false},
        {TargetType::txnxp, "201", false},
        {TargetType::txnxp, "99", true},
        {TargetType::txnxp, "", false},
        {TargetType::txnxp, "1x9", false},
        {TargetType::txhdmi, "10379FFF", true},
        {TargetType::txhdmi, "10370000", true},
        {TargetType::txhdmi, "1037A000", false},
        {TargetType::txhdmi, "10380000", false},
        {TargetType::txhdmi, "1037a001", false},
        {TargetType::txhdmi, "", false},
        {TargetType::txhdmi, "1037Z000", false},
        // No image for the chip in the package.
        {TargetType::txdsp, "100", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(enumText(c.target).toStdString() + " " + c.current);
        // Each case is independent: the same package is used throughout and only the current
        // version string changes.
        EXPECT_EQ(bench.controller.isHigher(c.target, QString::fromLatin1(c.current)), c.higher);
    }
}

// prepareOrder appends the target to the order in three situations: the package is forced, the
// server's force flag is set for the chip, or the image is newer. Otherwise the order is left as
// it was.
TEST(FirmwareUpdateService, PrepareOrderAppendsForcedOrNewerImagesOnly) {
    ControllerBench bench;
    // The server's information for XV-Q50, with its DSP component marked for a forced update.
    bench.server.server.serveJson(
        QStringLiteral("/xvq50_version.json"),
        R"({"model":"xv-q50","txnxp":"215","txskyworks":"120","txdsp":"310","txhdmi":"20240101",
"txbluetooth":"105","rxmcu":"230","rxskyworks":"140","rxintelligo":"20240202",
"firmware":"https://files.tavrion-companion.example/xvq50.bin","checksum":"0bbeac0bdb965356ca51d4f9ab188893"})");
    // The server's version information must be downloaded before a force flag can be set and read
    // for the model.
    bool downloaded = false;
    FirmwareDownloadInfo::download(true, [&] { downloaded = true; });
    ASSERT_TRUE(bench.server.waitFor([&] { return downloaded; }));
    // The flag is set with no region. The next line shows that it is then read back for the common
    // region.
    FirmwareDownloadInfo::setUpdateForceFlag(Model::xvq50, std::nullopt, TargetType::txdsp, true);
    ASSERT_TRUE(FirmwareDownloadInfo::getUpdateForceFlag(Model::xvq50, Region::common, TargetType::txdsp));
    // The set's model, the same as the flag's model, decides which server flag prepareOrder
    // consults.
    bench.controller.updateTavrionModel(set("TX1"));

    struct Case {
        const char* label;
        bool forcedPackage;
        std::initializer_list<TargetType> inPackage;
        TargetType target;
        const char* current;
        bool appended;
    };
    const Case cases[] = {
        {"newer", false, {TargetType::txnxp}, TargetType::txnxp, "199", true},
        {"equal", false, {TargetType::txnxp}, TargetType::txnxp, "200", false},
        {"older", false, {TargetType::txnxp}, TargetType::txnxp, "201", false},
        {"unknown current version", false, {TargetType::txnxp}, TargetType::txnxp, "", false},
        {"eight digits, hexadecimal",
         false,
         {TargetType::rxintelligo},
         TargetType::rxintelligo,
         "10379FFF",
         true},
        {"forced package, whatever the versions", true, {TargetType::txnxp}, TargetType::txnxp, "999", true},
        {"forced package, unknown current version", true, {TargetType::txnxp}, TargetType::txnxp, "", true},
        {"server's force flag", false, {TargetType::txdsp}, TargetType::txdsp, "999", true},
        {"no image", true, {TargetType::txskyworks}, TargetType::txnxp, "100", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case picks a fresh package of file version 2, holding only the listed images and
        // forced as the case says.
        bench.doubles.pick(package(2, c.inPackage, c.forcedPackage));
        // The order starts non-empty to show that the target is appended at the end and earlier
        // entries are kept. In the "no image" case even a forced package does not add a chip that
        // has no image.
        std::vector<TargetType> order{TargetType::rxmcu};
        bench.controller.prepareOrder(order, c.target, QString::fromLatin1(c.current));
        std::vector<TargetType> expected{TargetType::rxmcu};
        if (c.appended) expected.push_back(c.target);
        EXPECT_EQ(order, expected);
    }
}

// isUpToDate and canUpdate consider only the parts whose flags are passed. canUpdate also requires
// that the package belongs to the set's model and edition, that the set is connected or ready, and
// that it is not a placeholder or demo set. A wrong package or a disconnected set is therefore
// neither up to date nor updatable.
TEST(FirmwareUpdateService, UpToDateAndCanUpdateFollowTheSetAndThePackage) {
    ControllerBench bench;
    // copyWith returns a new record with the given fields replaced. set()'s other values stay as
    // they were.
    const auto with = [](TavrionModel record, TavrionModel::Changes changes) {
        return record.copyWith(changes);
    };
    struct Case {
        const char* label;
        int fileVersion;
        bool forced;
        TavrionModel record;
        bool transmitter, neckspeaker;
        bool upToDate, canUpdate;
    };
    const Case cases[] = {
        {"same versions", 2, false, set("TX1"), true, true, true, false},
        {"older DSP", 2, false, with(set("TX1"), {.txDspVersion = "199"}), true, true, false, true},
        {"older DSP, neck speaker only", 2, false, with(set("TX1"), {.txDspVersion = "199"}), false, true,
         true, false},
        {"older HDMI chip on XV-Q50", 2, false, with(set("TX1"), {.txHdmiVersion = "10379FFF"}), true, false,
         false, true},
        {"older neck-speaker MCU", 2, false, with(set("TX1"), {.rxMcuVersion = "150"}), true, true, false,
         true},
        {"forced package", 2, true, set("TX1"), true, true, false, true},
        {"package for another model", 3, false, with(set("TX1"), {.txDspVersion = "199"}), true, true, false,
         false},
        {"package for another edition", 4, false, with(set("TX1", Model::xvq20s), {.txDspVersion = "199"}),
         true, true, false, false},
        {"out of date but disconnected", 2, false,
         set("TX1", Model::xvq50, Region::common, ZebConnectionState::disconnected)
             .copyWith({.txDspVersion = "1"}),
         true, true, false, false},
        {"connected is enough", 2, false,
         set("TX1", Model::xvq50, Region::common, ZebConnectionState::connected)
             .copyWith({.txDspVersion = "1"}),
         true, true, false, true},
        {"placeholder set USB001Dummy", 2, false, with(set("USB001Dummy"), {.txDspVersion = "1"}), true, true,
         false, false},
        {"demo set BLE0001", 2, false, with(set("BLE0001"), {.txDspVersion = "1"}), true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new package per case. A forced package makes an unchanged set out of date, as the
        // "forced package" case shows.
        bench.doubles.pick(package(c.fileVersion, c.forced));
        EXPECT_EQ(bench.controller.isUpToDate(c.record, c.transmitter, c.neckspeaker), c.upToDate);
        EXPECT_EQ(bench.controller.canUpdate(c.record, c.transmitter, c.neckspeaker), c.canUpdate);
    }
}

// isTargetModel compares the picked package with the set record. For a transmitter both model and
// edition (region) must match. For a neck speaker any picked package matches. targetModelName
// names the package's model and edition, not the set's.
TEST(FirmwareUpdateService, TargetModelNeedsTheModelAndTheEditionForATransmitter) {
    ControllerBench bench;
    // Nothing to compare yet.
    bench.controller.updateTavrionModel(set("TX1"));
    EXPECT_FALSE(bench.controller.isTargetModel(ZebDeviceType::transmitter));
    EXPECT_FALSE(bench.controller.isTargetModel(ZebDeviceType::neckspeaker));
    EXPECT_EQ(bench.controller.targetModelName(), "");
    EXPECT_FALSE(bench.controller.isXVQ50());

    struct Case {
        int fileVersion;
        Model model;
        Region region;
        bool transmitter;
        const char* name;
    };
    const Case cases[] = {
        {2, Model::xvq50, Region::common, true, "XV-Q50"},
        {1, Model::xvq20, Region::common, true, "XV-Q20"},
        // The edition alone is not enough: an XV-Q20 package on an XV-Q20S set.
        {1, Model::xvq20s, Region::common, false, "XV-Q20"},
        {3, Model::xvq20s, Region::common, true, "XV-Q20S"},
        // The model alone is not enough either.
        {4, Model::xvq20s, Region::common, false, "XV-Q20S-MV"},
        {4, Model::xvq20s, Region::morvith, true, "XV-Q20S-MV"},
        {5, Model::xvq20s, Region::morvith, false, "XV-Q20S-CN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fileVersion) + " on " + enumText(c.model).toStdString() + " " +
                     enumText(c.region).toStdString());
        // Picking a package first and then updating the record. The checks below read both.
        bench.doubles.pick(package(c.fileVersion));
        bench.controller.updateTavrionModel(set("TX1", c.model, c.region));
        EXPECT_EQ(bench.controller.isTargetModel(ZebDeviceType::transmitter), c.transmitter);
        // The neck speakers of every model take the same images.
        EXPECT_TRUE(bench.controller.isTargetModel(ZebDeviceType::neckspeaker));
        EXPECT_EQ(bench.controller.targetModelName(), c.name);
        EXPECT_EQ(bench.controller.isXVQ50(), c.fileVersion == 2);
    }
}

// After a broken file is chosen, the earlier valid package is dropped: the state is marked
// invalid, both include flags are cleared and firmwareFile is null, so an update cannot start. A
// picker cancel changes nothing, and a path that cannot be opened is refused in the same way as a
// damaged file.
TEST(FirmwareUpdateService, ABrokenFileAfterAValidOneLeavesNoPackageToWrite) {
    ControllerBench bench;
    // rxMcu is set older than the package's, so the valid package has something to write to the
    // neck speaker.
    bench.controller.updateTavrionModel(set("TX1").copyWith({.rxMcuVersion = "100"}));
    const QString valid = bench.doubles.pick(package());
    // The picker was asked exactly once, with the "bin" filter.
    EXPECT_EQ(bench.doubles.picker->requests, QStringList{"bin"});
    EXPECT_EQ(bench.state().path, valid);
    EXPECT_TRUE(bench.state().firmwareFileIsValid);
    EXPECT_TRUE(bench.state().includeTransmitter);
    EXPECT_TRUE(bench.state().includeNeckspeaker);

    // A cancel changes nothing.
    bench.controller.onPressedSelectFile();
    // nullopt stands for a cancelled picker.
    bench.doubles.picker->answer(std::nullopt);
    EXPECT_EQ(bench.state().path, valid);
    EXPECT_TRUE(bench.state().firmwareFileIsValid);

    FirmwarePackageBuilder broken = package();
    // A single image with a wrong digest is enough to reject the whole file.
    broken.image(TargetType::rxmcu).wrongDigest = true;
    const QString brokenPath = bench.doubles.pick(broken, QStringLiteral("broken.bin"));
    EXPECT_EQ(bench.state().path, brokenPath);
    EXPECT_FALSE(bench.state().firmwareFileIsValid);
    EXPECT_FALSE(bench.state().includeTransmitter);
    EXPECT_FALSE(bench.state().includeNeckspeaker);
    EXPECT_EQ(bench.controller.firmwareFile(), nullptr);
    // The package before it cannot be written under the broken file's name.
    EXPECT_FALSE(bench.controller.onPressedUpdateStart(ZebDeviceType::neckspeaker));
    EXPECT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::top);

    // A file that cannot be opened is refused alike.
    bench.doubles.pick(package());
    bench.controller.onPressedSelectFile();
    bench.doubles.picker->answer(bench.doubles.packages.filePath(QStringLiteral("gone.bin")));
    EXPECT_FALSE(bench.state().firmwareFileIsValid);
    EXPECT_EQ(bench.controller.firmwareFile(), nullptr);
}

// Next on the top page goes to the neck-speaker page when the package has nothing for a
// transmitter, and keeps no set record. Otherwise it goes to the transmitter page and takes a
// registered set that is reachable and matches. Disconnected sets, sets of another edition,
// Bluetooth sets and the placeholder are skipped. FIRST, registered before SECOND, is expected.
TEST(FirmwareUpdateService, NextOnTheTopPageChoosesThePartAndTheFirstMatchingTransmitter) {
    ControllerBench bench;
    const TavrionModel candidates[] = {
        set("DISCONNECTED", Model::xvq20s, Region::common, ZebConnectionState::disconnected),
        set("MORVITH", Model::xvq20s, Region::morvith),
        set("BLUETOOTH", Model::xvq20s, Region::common, ZebConnectionState::ready,
            CommunicationType::bluetooth),
        set("USB001Dummy", Model::xvq20s),
        set("FIRST", Model::xvq20s, Region::common, ZebConnectionState::connected),
        set("SECOND", Model::xvq20s),
        // Registered, so its package is taken, but not connected now.
        set("CINDRAL", Model::xvq20s, Region::cindral, ZebConnectionState::disconnected),
    };
    // The true argument to registerModel is kept from the service's own usage.
    for (const auto& record : candidates) tavrionListManager().registerModel(record, true);

    // A package with nothing for a transmitter goes straight to the neck-speaker page.
    bench.doubles.pick(package(3, kNeckspeakerSlots));
    bench.controller.onPressedNextOnPortal();
    EXPECT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::neckspeaker);
    // No set is chosen when only the neck speaker will be updated.
    EXPECT_EQ(bench.state().tavrionModel, nullptr);

    bench.doubles.pick(package(3, kTransmitterSlots));
    bench.controller.onPressedNextOnPortal();
    EXPECT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::transmitter);
    ASSERT_NE(bench.state().tavrionModel, nullptr);
    EXPECT_EQ(bench.state().tavrionModel->uuid(), "FIRST");
    // The page's transmitter state is copied from the chosen set.
    EXPECT_EQ(bench.state().transmitterConnectionState, ZebConnectionState::connected);

    // No set of the package's edition: the page waits for one, the set record stays.
    bench.doubles.pick(package(5, kTransmitterSlots));
    // Only CINDRAL matches file version 5, and it is disconnected. The previous record is kept,
    // but the page shows the disconnected state while it waits for a set.
    bench.controller.onPressedNextOnPortal();
    EXPECT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::transmitter);
    EXPECT_EQ(bench.state().tavrionModel->uuid(), "FIRST");
    EXPECT_EQ(bench.state().transmitterConnectionState, ZebConnectionState::disconnected);
}

// onPressedUpdateStart returns false without leaving the page when there is no set record, when
// the package is for another edition, or when no neck speaker is on USB. When nothing is newer it
// returns true, shows the up-to-date page and records which part was checked. Next on that page
// then goes to the neck speaker if the package has its part; otherwise it exits with code 0.
TEST(FirmwareUpdateService, UpdateStartRefusesOrFindsNothingNewer) {
    ControllerBench bench;
    // No set record.
    bench.doubles.pick(package());
    EXPECT_FALSE(bench.controller.onPressedUpdateStart(ZebDeviceType::transmitter));

    // A package of another edition is never started on a transmitter.
    bench.doubles.pick(package(4));
    // File version 4 on a common-region set: the model matches but the edition does not. The old
    // DSP version therefore does not make it updatable.
    bench.controller.updateTavrionModel(set("TX1", Model::xvq20s).copyWith({.txDspVersion = "1"}));
    EXPECT_FALSE(bench.controller.onPressedUpdateStart(ZebDeviceType::transmitter));
    EXPECT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::top);

    // Equal versions: up to date, named by the part that was checked.
    bench.doubles.pick(package());
    bench.controller.updateTavrionModel(set("TX1"));
    // The device type is set to the other part first, to show that starting overwrites it with the
    // part being checked.
    bench.controller.updateDeviceType(ZebDeviceType::neckspeaker);
    EXPECT_TRUE(bench.controller.onPressedUpdateStart(ZebDeviceType::transmitter));
    EXPECT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::upToDate);
    EXPECT_EQ(bench.state().deviceType, ZebDeviceType::transmitter);
    EXPECT_FALSE(bench.state().navigationLocked);

    // Next after the transmitter's check leads to the neck speaker when the package has its part.
    bench.controller.onPressedNextOnUpToDate();
    EXPECT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::neckspeaker);
    EXPECT_TRUE(bench.doubles.exit->codes.empty());

    // The neck speaker is checked with its own versions only: without one on USB there is nothing to
    // check, whatever the transmitter's set says of its neck speaker.
    EXPECT_FALSE(bench.controller.onPressedUpdateStart(ZebDeviceType::neckspeaker));
    EXPECT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::neckspeaker);
    // The refused neck-speaker start leaves the device type from the transmitter check.
    EXPECT_EQ(bench.state().deviceType, ZebDeviceType::transmitter);

    // After the neck speaker's check it closes the application.
    bench.controller.updateDeviceType(ZebDeviceType::neckspeaker);
    bench.controller.onPressedNextOnUpToDate();
    // The exit double records each exit code and does not end the process, so the test continues.
    EXPECT_EQ(bench.doubles.exit->codes, std::vector<int>{0});

    // So does it after a transmitter check when the package has nothing for the neck speaker.
    bench.doubles.pick(package(2, kTransmitterSlots));
    // The record is unchanged and still up to date. With no neck-speaker slots, the next press
    // exits instead of moving pages.
    EXPECT_TRUE(bench.controller.onPressedUpdateStart(ZebDeviceType::transmitter));
    bench.controller.onPressedNextOnUpToDate();
    EXPECT_EQ(bench.doubles.exit->codes, (std::vector<int>{0, 0}));
}

// With true, Next on the updating page goes to the neck-speaker page for a USB set and to the
// PC-update guidance page for a Bluetooth set. With false it exits with code 0 whichever set is
// held.
TEST(FirmwareUpdateService, NextOnTheUpdatingPageFollowsTheLinkOrClosesTheApplication) {
    ControllerBench bench;
    bench.controller.updateTavrionModel(set("TX1"));
    bench.controller.onPressedNextOnUpdating(true);
    EXPECT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::neckspeaker);

    bench.controller.updateTavrionModel(
        set("BT1", Model::xvq50, Region::common, ZebConnectionState::ready, CommunicationType::bluetooth));
    bench.controller.onPressedNextOnUpdating(true);
    EXPECT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::neckspeakerLeadPcUpdate);
    EXPECT_TRUE(bench.doubles.exit->codes.empty());

    // The Bluetooth set is still held here, so the exit comes from the false argument and not from
    // the link.
    bench.controller.onPressedNextOnUpdating(false);
    EXPECT_EQ(bench.doubles.exit->codes, std::vector<int>{0});
}

// A download replaces the picked package only if it is for the held set's model and edition. A
// package of the same model but another edition, or a failed fetch, reports false and leaves the
// picked file and its include flags as they were. A matching download reports true, includes both
// parts and clears path.
TEST(FirmwareUpdateService, ADownloadedPackageIsKeptOnlyForItsOwnSet) {
    ControllerBench bench;
    // The picked package has only transmitter images, so includeNeckspeaker is false until the
    // matching download.
    bench.doubles.pick(package(4, kTransmitterSlots));
    const auto picked = bench.controller.firmwareFile();
    bench.controller.updateTavrionModel(set("TX1", Model::xvq20s, Region::morvith));

    // A package of the set's model but another edition, then a failed download: the package stays.
    EXPECT_EQ(bench.download(package(3)), false);
    // No reply is served at this path, so the download fails.
    EXPECT_EQ(bench.downloadFrom(bench.server.server.url(QStringLiteral("/missing.bin"))), false);
    EXPECT_EQ(bench.controller.firmwareFile(), picked);
    EXPECT_FALSE(bench.state().includeNeckspeaker);

    EXPECT_EQ(bench.download(package(4), "/mv.bin"), true);
    EXPECT_NE(bench.controller.firmwareFile(), picked);
    EXPECT_EQ(bench.controller.targetModelName(), "XV-Q20S-MV");
    EXPECT_TRUE(bench.state().includeTransmitter);
    EXPECT_TRUE(bench.state().includeNeckspeaker);
    EXPECT_TRUE(bench.state().firmwareFileIsValid);
    // A downloaded package has no picked file path, so path is empty even though the file is
    // valid.
    EXPECT_EQ(bench.state().path, "");
}
