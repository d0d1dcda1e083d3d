// The application's ten custom equalizers, shared by every set and kept in the settings store, and
// the copy, swap and undo steps between them and the selected set's three device eqs.
#include "core/logger.h"
#include "model/drivers/tavrion_device.h"
#include "model/managers/tavrion_list_manager.h"
#include "model/utils/external_json.h"
#include "repositories/app_settings_repository.h"
#include "repositories/preferences_service.h"
#include "view_model/zeb_control_view_model.h"

#include <QTextStream>

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

using nlohmann::ordered_json;

QString describe(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

// Runs one equalizer operation; a failure is logged with the operation's name and reported.
template <class Body>
void guarded(const char* operation, const ZebControlViewModel::Done& done, Body&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        logger().warning(QStringLiteral("%1 failed: %2").arg(QLatin1String(operation), describe(error)));
        if (done) done(false);
    }
}

void finish(const ZebControlViewModel::Done& done, bool ok) {
    if (done) done(ok);
}

bool validAppSlot(int slot) {
    return slot >= 0 && slot < ZebControlViewModel::kAppCustomEqCount;
}

// A new equalizer with the source's name, values and base mode; the values list is the new slot's own.
CustomEqPtr copyOf(const CustomEq& source, std::optional<Model> registeredFromModel = std::nullopt) {
    return std::make_shared<const CustomEq>(
        source.name(), QList<double>(source.eqValues().cbegin(), source.eqValues().cend()),
        source.baseSoundMode(), registeredFromModel);
}

// The selected set's record, when it has that device slot.
std::optional<TavrionModel> selectedWithDeviceSlot(int slot) {
    auto record = tavrionListManager().get();
    if (record && slot >= 0 && slot < record->customEq().size()) return record;
    return std::nullopt;
}

// One stored slot, or none when its text is not a readable equalizer.
CustomEqPtr decodeAppCustomEq(const QString& text) {
    try {
        const auto json = ExternalJson::parse(text.toStdString());
        if (json && json->is_object()) return CustomEq::fromJson(*json);
    } catch (const std::exception&) {
    }
    return nullptr;
}

bool ensureStoreOpen() {
    return PreferencesService::isOpened() || PreferencesService::init();
}

}  // namespace

CustomEqPtr ZebControlViewModel::defaultAppCustomEq(int slot) {
    const QList<int> flatSteps(SoundMode::bandCount, SoundMode::flatStep);
    const QList<double> flat(SoundMode::bandCount, SoundMode::flatStep);
    return std::make_shared<const CustomEq>(QStringLiteral("AppCustom%1").arg(slot + 1), flat,
                                            SoundMode::preset(QStringLiteral("Game(RPG)"), flatSteps, 0));
}

const QList<CustomEqPtr>& ZebControlViewModel::appCustomEqsStatic() {
    if (!appCustomEqs_) {
        QList<CustomEqPtr> eqs;
        for (int i = 0; i < kAppCustomEqCount; ++i) eqs.append(defaultAppCustomEq(i));
        appCustomEqs_ = eqs;
    }
    return *appCustomEqs_;
}

void ZebControlViewModel::_loadAppCustomEqs() {
    try {
        if (!ensureStoreOpen()) throw std::runtime_error("the settings store cannot be opened");
        const QStringList stored = AppSettingsRepository::instance().getAppCustomEqsRaw();
        // A slot that cannot be read takes its default at its own position, so every later slot still
        // shows and writes its own curve.
        QList<CustomEqPtr> eqs;
        bool anyDecoded = false;
        for (int i = 0; i < kAppCustomEqCount; ++i) {
            CustomEqPtr eq = i < stored.size() ? decodeAppCustomEq(stored[i]) : nullptr;
            anyDecoded = anyDecoded || eq != nullptr;
            eqs.append(eq ? std::move(eq) : defaultAppCustomEq(i));
        }
        if (!anyDecoded) return;
        appCustomEqs_ = eqs;
    } catch (const std::exception& error) {
        logger().warning(QStringLiteral("Failed to load app custom EQs: ") + describe(error));
    }
}

void ZebControlViewModel::_saveAppCustomEqs(Done done) {
    if (!appCustomEqs_) {
        logger().warning(QStringLiteral("Failed to save app custom EQs: the list was never built"));
        finish(done, false);
        return;
    }
    storeAppCustomEqs(*appCustomEqs_, std::move(done));
}

void ZebControlViewModel::storeAppCustomEqs(const QList<CustomEqPtr>& eqs, Done done) {
    QStringList encoded;
    try {
        if (!ensureStoreOpen()) throw std::runtime_error("the settings store cannot be opened");
        for (const CustomEqPtr& eq : eqs)
            encoded.append(QString::fromStdString(
                eq->toJson().dump(-1, ' ', false, ordered_json::error_handler_t::replace)));
    } catch (const std::exception& error) {
        logger().warning(QStringLiteral("Failed to save app custom EQs: ") + describe(error));
        finish(done, false);
        return;
    }
    AppSettingsRepository::instance().setAppCustomEqsEncoded(
        encoded, [done = std::move(done)](const StoreResult& result) {
            if (!result.ok)
                logger().warning(QStringLiteral("Failed to save app custom EQs: ") + result.error);
            finish(done, result.ok);
        });
}

void ZebControlViewModel::replaceDeviceSlot(const TavrionModel& record, int slot, const CustomEqPtr& next) {
    QList<CustomEqPtr> eqs = record.customEq();
    if (const auto& link = record.tavrionDevice()) {
        link->setPresetParameterRequest(slot, *next);
        // Otherwise the device would keep showing a name the application no longer shows for the slot.
        if (eqs[slot]->name() != next->name()) link->setPresetNameRequest(slot, next->name());
    }
    eqs[slot] = next;
    refreshScreen(record.updateCustomEq(eqs), QString());
}

void ZebControlViewModel::copyAppToDevice(int deviceSlot, int appSlot, Done done) {
    guarded("copyAppToDevice", done, [&] {
        const auto record = selectedWithDeviceSlot(deviceSlot);
        if (!record || !validAppSlot(appSlot)) return finish(done, false);
        replaceDeviceSlot(*record, deviceSlot, copyOf(*appCustomEqsStatic()[appSlot]));
        finish(done, true);
    });
}

void ZebControlViewModel::copyDeviceToApp(int deviceSlot, int appSlot, Done done) {
    guarded("copyDeviceToApp", done, [&] {
        const auto record = selectedWithDeviceSlot(deviceSlot);
        if (!record || !validAppSlot(appSlot)) return finish(done, false);
        (void)appCustomEqsStatic();
        (*appCustomEqs_)[appSlot] = copyOf(*record->customEq()[deviceSlot], record->model());
        _saveAppCustomEqs(done);
    });
}

void ZebControlViewModel::swapCustomEqs(int deviceSlot, int appSlot, Done done) {
    guarded("swapCustomEqs", done, [&] {
        const auto record = selectedWithDeviceSlot(deviceSlot);
        if (!record || !validAppSlot(appSlot)) return finish(done, false);
        const CustomEqPtr app = appCustomEqsStatic()[appSlot];
        (*appCustomEqs_)[appSlot] = copyOf(*record->customEq()[deviceSlot], record->model());
        // A trace line on the console, in every build.
        QTextStream(stdout)
            << QStringLiteral("leftIndex: %1, rightIndex: %2 swapped.\n").arg(deviceSlot).arg(appSlot)
            << Qt::flush;
        replaceDeviceSlot(*record, deviceSlot, copyOf(*app));
        _saveAppCustomEqs(done);
    });
}

void ZebControlViewModel::restoreAppCustomEq(int appSlot, const CustomEqPtr& saved, Done done) {
    guarded("restoreAppCustomEq", done, [&] {
        if (!validAppSlot(appSlot) || !saved) return finish(done, false);
        (void)appCustomEqsStatic();
        (*appCustomEqs_)[appSlot] = copyOf(*saved, saved->registeredFromModel());
        _saveAppCustomEqs(done);
    });
}

void ZebControlViewModel::restoreDeviceCustomEq(int deviceSlot, const CustomEqPtr& saved, Done done) {
    guarded("restoreDeviceCustomEq", done, [&] {
        const auto record = selectedWithDeviceSlot(deviceSlot);
        if (!record || !saved) return finish(done, false);
        // The undo always reaches the device, even when the slot looks unchanged here.
        replaceDeviceSlot(*record, deviceSlot, copyOf(*saved));
        finish(done, true);
    });
}
