// Writes the generated part of the fuzz targets' seed corpora: inputs made by our own encoders, so
// that they follow the formats as this build writes them. Usage: fuzz_seeds <folder>; the seeds of
// target <name> go to <folder>/<name>/.
#include "app_context.h"
#include "chain_bench.h"
#include "emulated_endpoint.h"
#include "host/qt_settings_store.h"
#include "model/state/custom_eq.h"
#include "model/state/model_catalogue.h"
#include "model/state/tavrion_model.h"
#include "repositories/app_settings_repository.h"
#include "repositories/device_settings_repository.h"
#include "repositories/preferences_service.h"
#include "repositories/ui_settings_repository.h"
#include "repositories/window_settings_repository.h"
#include "services/firmware_download_info.h"
#include "services/push_notify_service.h"
#include "services/version_check_service.h"

#include <QDir>
#include <QFile>

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

using nlohmann::ordered_json;

// Writes each seed to <folder>/<target>/<name>, creating the folder as needed. A failure is
// printed and remembered instead of stopping the run, so every remaining seed is still tried and
// main can report the failure at the end.
class SeedWriter {
public:
    explicit SeedWriter(QString folder) : folder_(std::move(folder)) {}

    void write(const char* target, const char* name, const QByteArray& bytes) {
        const QString dir = folder_ + QLatin1Char('/') + QLatin1String(target);
        QFile file(dir + QLatin1Char('/') + QLatin1String(name));
        // Checked in order: the folder, then opening the file, then a full write. A short write
        // counts as a failure too.
        if (!QDir().mkpath(dir) || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "fuzz_seeds: cannot write %s\n", qPrintable(file.fileName()));
            failed_ = true;
        }
    }
    [[nodiscard]] bool failed() const { return failed_; }

private:
    QString folder_;
    bool failed_ = false;
};

// ordered_json keeps keys in the order they were inserted, so every run dumps the same compact
// bytes.
QByteArray text(const ordered_json& json) {
    return QByteArray::fromStdString(json.dump());
}

// Records that differ in every kind of field: texts, enumerations, reals, ints, lists and colours.
QList<TavrionModel> sampleSets() {
    // The first record sets only the uuid, name and model. The second sets many more fields and
    // uses a non-ASCII name, so one seed holds both a sparse record and a full one.
    return {
        TavrionModel({.uuid = QStringLiteral("TX-1"), .name = QStringLiteral("Desk"), .model = Model::xvq50}),
        TavrionModel({.uuid = QStringLiteral("TX-2"),
                      .name = QStringLiteral("居間"),
                      .model = Model::xvq20s,
                      .region = Region::morvith,
                      .volume = 12.5,
                      .soundModeEnable = {true, false, true},
                      .soundModeOrder = {2, 0, 1},
                      .batteryLevel = 42,
                      .transmitterConnectionState = ZebConnectionState::ready,
                      .txNxpVersion = QStringLiteral("215"),
                      .chatSelectorSetting = ChatSelector::bluetooth,
                      .leftPrimaryColor = ArgbColor(0xFF0000FFu)}),
    };
}

void storedListSeeds(SeedWriter& seeds) {
    ordered_json list = ordered_json::array();
    for (const TavrionModel& set : sampleSets()) list.push_back(set.toJson());
    seeds.write("stored_list", "two_sets.json", text(list));
    // Appends a third element to the same list, so the second seed holds the two records written
    // above and then this one.
    list.push_back(ordered_json::parse(R"({"uuid":"TX-BAD","model":"XVQ20"})"));
    seeds.write("stored_list", "with_unreadable.json", text(list));
}

// A server answer as the server_documents target reads it: the document's number, a flags byte of
// zero (sent as JSON, already signed), then the body.
QByteArray answer(char document, const ordered_json& body) {
    // The layout is byte 0 the document number, byte 1 zero, then the compact JSON. For example,
    // document 5 with an empty object gives 0x05 0x00 '{' '}'.
    return QByteArray(1, document) + QByteArray(1, '\0') + text(body);
}

void serverDocumentSeeds(SeedWriter& seeds) {
    const char* models[] = {"xv-q50", "xv-q20", "xv-q20s", "xv-q20s-mv", "xv-q20s-cn"};
    // Documents 0 to 4 each take the model at the same index, one firmware seed per model.
    for (char document = 0; document < 5; ++document) {
        ordered_json firmware = {{"model", models[static_cast<int>(document)]},
                                 {"txnxp", "215"},
                                 {"txskyworks", "120"},
                                 {"txdsp", "310"},
                                 {"txhdmi", "20240101"},
                                 {"txbluetooth", "105"},
                                 {"rxmcu", "230"},
                                 {"rxskyworks", "140"},
                                 {"rxintelligo", "20240202"},
                                 {"firmware", "https://files.tavrion-companion.example/image.bin"}};
        // The checksum is filled in with the value the application's own code expects for the rest
        // of the document, so the seed gets past that check and reaches the deeper parsing.
        firmware["checksum"] = FirmwareDownloadInfo::fromJson(firmware)->expectedChecksum().toStdString();
        // For example, document 0 is written as firmware_xv-q50.json.
        const std::string name = std::string("firmware_") + models[static_cast<int>(document)] + ".json";
        seeds.write("server_documents", name.c_str(), answer(document, firmware));
    }

    // The items list holds a full item, a sparse one with a padded platform name and an empty
    // priority, and an element that is not an object.
    ordered_json notifications = {
        {"items",
         {{{"message_id", "one"},
           {"platforms", {"windows", "mac"}},
           {"priority", "Urgent"},
           {"title_en", "Title"},
           {"message_en", "Body"},
           {"url_en", "https://news.tavrion-companion.example/1"},
           {"title_jp", "お知らせ"},
           {"message_jp", "本文"},
           {"date", "2025-04-01"},
           {"deadline", "2025-04-30T23:00:00Z"},
           {"target_models", {"xv-q50", "ALL"}},
           {"target_appversion_min", "1.0"},
           {"target_appversion_max", "1.2.3.45"}},
          {{"message_id", "two"}, {"platforms", {" Windows "}}, {"message_en", "Second"}, {"priority", ""}},
          "not an item"}}};
    // The checksum is computed before its own key is added, the same way as for the firmware
    // documents.
    notifications["checksum"] = PushNotifyService::expectedChecksum(notifications).toStdString();
    seeds.write("server_documents", "notifications.json", answer(5, notifications));
    // A single item at the root instead of an items list, sent with the same document number 5.
    ordered_json rootItem = {{"message_id", "solo"}, {"platforms", {"windows"}}, {"message_en", "Only one"}};
    rootItem["checksum"] = PushNotifyService::expectedChecksum(rootItem).toStdString();
    seeds.write("server_documents", "notification_root_item.json", answer(5, rootItem));

    ordered_json version = {
        {"version", "1.3"}, {"message_jp", "新しいバージョン"}, {"message_en", "New version"}};
    // Document 6 carries the version answer, with its checksum computed the same way.
    version["checksum"] = VersionCheckService::expectedChecksum(version).toStdString();
    seeds.write("server_documents", "version.json", answer(6, version));
}

// A settings file as the store writes it, every setting stored, with three application equalizers.
void settingsFileSeeds(const QString& folder) {
    // This seed does not go through SeedWriter: the settings store writes the file itself, so a
    // failure here is not counted in SeedWriter::failed().
    const QString dir = folder + QStringLiteral("/settings_file");
    QDir().mkpath(dir);
    AppContext context;
    // Every repository below writes into this store, which points at the seed file.
    context.provide<SettingsStore>(
        std::make_shared<QtSettingsStore>(dir + QStringLiteral("/all_settings.json")));
    // If preferences cannot start, the function returns without setting anything.
    if (!PreferencesService::init()) return;
    const auto& app = AppSettingsRepository::instance();
    app.setPrivacyPolicyAgreement(true);
    app.setEulaAgreedVersion(QStringLiteral("1.0.0 (1)"));
    app.setTestServerMode(false);
    app.setLanguage(QStringLiteral("ja"));
    // One cached notification, stored as the JSON text of a one-element array.
    const ordered_json cache = {{{"id", "one"},
                                 {"title", "Title"},
                                 {"message", "Body"},
                                 {"url", ""},
                                 {"date", "2025-04-01"},
                                 {"priority", "Info"}}};
    app.setPushNotifyCacheString(QString::fromStdString(cache.dump()));
    app.setSeenPushNotifyMessageIds({QStringLiteral("one"), QStringLiteral("two")});
    app.setConnectedModelHistory({QStringLiteral("XV-Q50"), QStringLiteral("XV-Q20S-MV")});
    QStringList eqs;
    // The first equalizer has no model and the other two are tied to the Q50. Their 24 gains are
    // all 12, 13 and 14 in turn.
    for (int i = 0; i < 3; ++i) {
        const CustomEq eq(QStringLiteral("Mine %1").arg(i), QList<double>(24, 12.0 + i),
                          SoundMode::preset(QStringLiteral("Movie"), QList<int>(24, 12), 1),
                          i == 0 ? std::nullopt : std::optional(Model::xvq50));
        eqs << QString::fromStdString(eq.toJson().dump());
    }
    app.setAppCustomEqsEncoded(eqs);
    DeviceSettingsRepository::instance().setSelectedDeviceUuid(QStringLiteral("TX-1"));
    DeviceSettingsRepository::instance().setMorvithModelConnected();
    UISettingsRepository::instance().setSpeakerSettingNotice(true);
    UISettingsRepository::instance().setPlimbAnimation(false);
    // The height has a fraction, so the seed also holds a real number that is not whole.
    WindowSettingsRepository::instance().setWindowWidth(1280.0);
    WindowSettingsRepository::instance().setWindowHeight(720.5);
    // The store writes the file when it closes, with the context.
}

// What a transmitter sends from its start-up exchange on, notifications and status items included,
// as the input_reports target reads it: the model and edition (Q50 and the Q20S Morvith edition), a
// flags byte with a neck speaker connected, then the reports.
void inputReportSeeds(SeedWriter& seeds) {
    const struct {
        Model model;
        Region region;
        const char* name;
    } sets[] = {{Model::xvq50, Region::common, "q50_session.bin"},
                {Model::xvq20s, Region::morvith, "q20s_mv_session.bin"}};
    for (const auto& set : sets) {
        const ModelEditionInfo& edition = modelEdition(set.model, set.region);
        // The row is the edition's position in kModelCatalogue, found by pointer difference, so
        // modelEdition must return a reference into that array.
        const auto row = static_cast<char>(&edition - kModelCatalogue.data());
        // A fresh bench for each set, so the two sessions share no device or clock.
        ChainBench bench;
        const auto device = bench.emulator->plugTransmitter(QString::fromLatin1(edition.productString),
                                                            QStringLiteral("TX0001"), edition.productIds[0]);
        device->settings.regionByte = edition.regionByte;
        // The catalogue row and its first product id, as the target reads its first byte.
        QByteArray sent(1, static_cast<char>(row * 2));
        sent += '\x01';
        // Everything the device sends from here on is appended after the two header bytes.
        const auto recorder = device->open();
        recorder->startReading([&sent](const QByteArray& report) { sent += report; }, [](const QString&) {});
        bench.start();
        // Four seconds of virtual time let the start-up exchange run through before the extra
        // notifications are sent.
        bench.clock.advance(std::chrono::seconds(4));
        device->reportBattery(30);
        device->connectNeckspeakers(0x83);
        device->announceUsbBusReset();
        // One more virtual second delivers the battery, neck speaker and bus-reset reports to the
        // recorder.
        bench.clock.advance(std::chrono::seconds(1));
        // Keeps at most the first 16,384 bytes of the session.
        seeds.write("input_reports", set.name, sent.left(16384));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly one argument is taken. A usage error returns 2 and a failed write returns 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    // Keeps the console quiet, so the tool prints nothing but its own errors.
    logger().setConsoleEnabled(false);
    SeedWriter seeds(QString::fromLocal8Bit(argv[1]));
    storedListSeeds(seeds);
    serverDocumentSeeds(seeds);
    // Takes the folder directly, not the SeedWriter, because the store writes this file itself.
    settingsFileSeeds(QString::fromLocal8Bit(argv[1]));
    inputReportSeeds(seeds);
    return seeds.failed() ? 1 : 0;
}
