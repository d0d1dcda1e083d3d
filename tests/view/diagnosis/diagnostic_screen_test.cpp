/*
 * Exercises the developer page through DeveloperPageBench. It checks the info rows, buttons and
 * force-update switches each model gets, the copy buttons and their snack-bar messages, and the
 * force flags written to FirmwareDownloadInfo. It also covers the firmware-button and test-server
 * switches, the lamp colour section with the frames it sends, and the device-log download with its
 * loading veil. The helpers serve canned firmware documents, render switch rows as "name=value"
 * text, find a row by target, and collect the colour payloads the emulated transmitter received.
 */
#include "view/diagnosis/diagnostic_screen.h"

#include "canned_http_client.h"
#include "developer_page_bench.h"
#include "fixed_wall_clock.h"
#include "model/managers/device_log_capture.h"
#include "model/managers/tavrion_list_manager.h"
#include "repositories/app_settings_repository.h"
#include "services/app_startup.h"
#include "services/firmware_download_info.h"
#include "services/global_state_manager.h"
#include "signed_firmware_documents.h"
#include "view/common/controls/my_switch.h"
#include "view/consent/test_server_banner.h"
#include "view/diagnosis/led_color_picker.h"
#include "view/setup/usb_game_speaker_check_dialog.h"
#include "view_model/diagnosis/diagnostic_info_rows.h"
#include "view_model/loading_notifier.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The five firmware documents, downloaded as at start-up.
void downloadPublishedFirmware(AppBench& app) {
    using namespace signed_documents;
    // The canned client is provided before the download, so FirmwareDownloadInfo fetches the five
    // documents from it. answerAll then completes every request.
    auto canned = std::make_shared<CannedHttpClient>();
    for (const auto& [path, body] : std::vector<std::pair<QString, QByteArray>>{
             {kQ50Path, kQ50}, {kQ20Path, kQ20}, {kQ20sPath, kQ20s}, {kQ20sMvPath, kQ20sMv}, {kQ20sCnPath, kQ20sCn}})
        canned->serve(path, body);
    app.context.provide<HttpClient>(canned);
    FirmwareDownloadInfo::download(true);
    canned->answerAll();
}

// The transmitter switches' titles and values, then the neck speaker's: "NXP=0 DSP=1 ...".
QString forceSwitches(const DiagnosticScreen& page, bool transmitter) {
    QStringList out;
    // Rows keep the page's order, and only those of the requested side are written, each value as
    // 1 or 0.
    for (const auto& row : page.forceSwitchRows())
        if (row.transmitter == transmitter)
            out << QStringLiteral("%1=%2").arg(enumName(row.target)).arg(row.tile->switchControl()->value() ? 1 : 0);
    return out.join(QLatin1Char(' '));
}

DiagnosticScreen::ForceSwitchRow forceRow(const DiagnosticScreen& page, TargetType target) {
    for (const auto& row : page.forceSwitchRows())
        if (row.target == target) return row;
    // The failure is recorded without stopping the test, and an empty row comes back.
    ADD_FAILURE() << "no switch for " << enumName(target).toStdString();
    return {};
}

// The lamp colours of every 0x66 frame the transmitter received, as six percentages.
std::vector<std::vector<int>> lampFrames(const EmulatedDevice& tx) {
    std::vector<std::vector<int>> frames;
    for (const auto& request : tx.requests()) {
        // Only the colour-setting command's frames are collected, and every other request is
        // skipped.
        if (request.command != commandId(EnmCommand::setPrimaryColorRequest)) continue;
        std::vector<int> colours;
        // Bytes are read as unsigned, and a payload shorter than six gives fewer values.
        for (int i = 0; i < 6 && i < request.payload.size(); ++i)
            colours.push_back(static_cast<std::uint8_t>(request.payload.at(i)));
        frames.push_back(colours);
    }
    return frames;
}

}  // namespace

TEST(DiagnosticScreen, RowsButtonsAndSwitchesFollowTheModel) {
    {
        DeveloperPageBench app(Model::xvq20);
        DiagnosticScreen* page = app.developerPage();
        ASSERT_NE(page, nullptr);
        const QStringList rows = page->shownInfoRows();
        EXPECT_EQ(rows.filter(QStringLiteral("Bluetooth Address")).size(), 0) << "no radio, no address row";
        EXPECT_TRUE(rows.contains(QStringLiteral("Model Number|XV-Q20")));
        EXPECT_TRUE(rows.contains(QStringLiteral("OS|") + RunningSystem::current().name));
        EXPECT_TRUE(rows.contains(QStringLiteral("App Version|") + appVersion()));
        EXPECT_FALSE(page->downloadLogButton()->isVisible()) << "only a set with a device log offers it";
        // The firmware section is opened first, as a developer would, before its switches are
        // read.
        page->firmwareSectionHeader()->click();
        EXPECT_EQ(forceSwitches(*page, true), "txnxp=0 txdsp=0 txskyworks=0");
        EXPECT_EQ(forceSwitches(*page, false), "rxmcu=0 rxintelligo=0 rxskyworks=0");
        EXPECT_EQ(page->transmitterForceTitle(),
                  QStringLiteral("送信機 強制ファームウェア更新(個別)\n    モデル毎に設定(Model.xvq20)"));
        // The copied text still carries the address line.
        app.click(page->copyVersionButton());
        EXPECT_TRUE(app.clipboard->text().contains(QStringLiteral("\nBluetooth Address : ")));
    }
    {
        DeveloperPageBench app(Model::xvq50);
        DiagnosticScreen* page = app.developerPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->shownInfoRows().filter(QStringLiteral("Bluetooth Address|")).size(), 1);
        EXPECT_TRUE(page->downloadLogButton()->isVisible());
        EXPECT_TRUE(page->downloadLogButton()->isEnabled());
        page->firmwareSectionHeader()->click();
        EXPECT_EQ(forceSwitches(*page, true), "txnxp=0 txdsp=0 txskyworks=0 txhdmi=0 txbluetooth=0");
        // mid(1) skips the first row, which names the download server.
        EXPECT_EQ(page->firmwareInfoRows().mid(1),
                  (QStringList{"公開ファームウェアバージョン|", "XV-Q50 送信機|(no data)", "XV-Q50 ネックスピーカー|(no data)"}));
    }
}

TEST(DiagnosticScreen, CopyButtonsConfirmOrSayTheCopyFailed) {
    // With Japanese chosen, the messages are checked in that language, and later in English after
    // the switch.
    DeveloperPageBench app(Model::xvq50, {}, {.language = QStringLiteral("ja")});
    DiagnosticScreen* page = app.developerPage();
    ASSERT_NE(page, nullptr);
    app.click(page->copyVersionButton());
    // The expected text is built by the same functions from the current state, so only the
    // clipboard step is tested.
    const QString version = diagnosticVersionText(diagnosticInfoRows(app.vm.state(), appVersion(), RunningSystem::current()));
    EXPECT_EQ(app.clipboard->text(), version);
    EXPECT_EQ(app.snackBarText(), "バージョン情報をクリップボードにコピーしました。");
    app.click(page->copyDebugButton());
    EXPECT_EQ(app.clipboard->text(), diagnosticDebugText(version, app.vm.state()));
    EXPECT_EQ(app.snackBarText(), "デバッグ情報をクリップボードにコピーしました。");

    app.clipboard->refuse = true;
    app.click(page->copyDebugButton());
    EXPECT_EQ(app.snackBarText(), "コピーに失敗しました");
    // Changing the language rebuilds the page, so the pointer is fetched again.
    app.setLanguage(QStringLiteral("en"));
    page = app.developerPage();
    ASSERT_NE(page, nullptr);
    app.click(page->copyVersionButton());
    EXPECT_EQ(app.snackBarText(), "Copy failed");
}

TEST(DiagnosticScreen, TransmitterForceSwitchesWriteTheSetsOwnDocument) {
    DeveloperPageBench app(Model::xvq50);
    downloadPublishedFirmware(app);
    DiagnosticScreen* page = app.developerPage();
    page->firmwareSectionHeader()->click();
    EXPECT_EQ(page->firmwareInfoRows().mid(1, 3),
              (QStringList{"公開ファームウェアバージョン|", "XV-Q50 送信機|215-310-120-20240101-105",
                           "XV-Q50 ネックスピーカー|230-20240202-140"}));
    // The click sets the flag for the shown set's model only, as the Model::xvq20s check shows.
    app.click(forceRow(*page, TargetType::txhdmi).tile);
    EXPECT_EQ(forceSwitches(*page, true), "txnxp=0 txdsp=0 txskyworks=0 txhdmi=1 txbluetooth=0");
    EXPECT_TRUE(FirmwareDownloadInfo::getUpdateForceFlag(Model::xvq50, Region::common, TargetType::txhdmi));
    EXPECT_FALSE(FirmwareDownloadInfo::getUpdateForceFlag(Model::xvq20s, Region::common, TargetType::txhdmi));
    app.click(forceRow(*page, TargetType::txhdmi).tile);
    EXPECT_FALSE(FirmwareDownloadInfo::getUpdateForceFlag(Model::xvq50, Region::common, TargetType::txhdmi));
}

TEST(DiagnosticScreen, ANeckSpeakerSwitchOfACindralSetStaysOnForTheNextSet) {
    DeveloperPageBench app(Model::xvq50);
    downloadPublishedFirmware(app);
    const QString q50 = app.vm.state().uuid();
    // A second set is plugged in, and the 4 s give it time to appear in the list.
    app.emulator->plugSet(Model::xvq20s, Region::cindral, QStringLiteral("TX-CN"));
    app.advance(4s);
    QString cindral;
    for (const TavrionModel& set : tavrionListManager().list())
        if (set.region() == Region::cindral) cindral = set.uuid();
    ASSERT_FALSE(cindral.isEmpty());
    app.vm.selectTavrion(cindral);
    app.advance(100ms);
    DiagnosticScreen* page = app.developerPage();
    page->firmwareSectionHeader()->click();
    EXPECT_EQ(forceSwitches(*page, true), "txnxp=0 txdsp=0 txskyworks=0");
    app.click(forceRow(*page, TargetType::rxmcu).tile);
    EXPECT_EQ(forceSwitches(*page, false), "rxmcu=1 rxintelligo=0 rxskyworks=0");

    app.vm.selectTavrion(q50);
    app.advance(100ms);
    ASSERT_EQ(app.vm.state().model(), Model::xvq50);
    EXPECT_EQ(forceSwitches(*page, false), "rxmcu=1 rxintelligo=0 rxskyworks=0");
    // The neck speaker switch of the cindral set is kept under Model::xvq20 and the common region,
    // which is why it still shows on for the other set.
    EXPECT_TRUE(FirmwareDownloadInfo::getUpdateForceFlag(Model::xvq20, Region::common, TargetType::rxmcu));
}

TEST(DiagnosticScreen, FirmwareButtonSwitchShowsTheUpdateButtonAndAgreesToThePrivacyPolicy) {
    DeveloperPageBench app(Model::xvq50, {}, {.consented = true});
    DiagnosticScreen* page = app.developerPage();
    page->firmwareSectionHeader()->click();
    app.click(page->firmwareButtonSwitch());
    EXPECT_TRUE(app.vm.state().isNewFirmwareAvailable());
    EXPECT_TRUE(app.vm.state().isNewFirmwareAvailableButtonVisible());
    EXPECT_TRUE(page->firmwareButtonSwitch()->switchControl()->value());
    app.click(page->firmwareButtonSwitch());
    EXPECT_FALSE(app.vm.state().isNewFirmwareAvailableButtonVisible());
}

TEST(DiagnosticScreen, LampSectionAsksForTheColoursAndMovesTheSelectedLamps) {
    DeveloperPageBench app(Model::xvq50, [](EmulatedDevice& tx) {
        // Colours are in percent, so 100 shows as FF in the hex fields.
        tx.settings.leftColor = {100, 0, 0};
        tx.settings.rightColor = {0, 0, 100};
    });
    DiagnosticScreen* page = app.developerPage();
    ASSERT_NE(page, nullptr);
    const int asked = app.tx->requestCount(EnmCommand::getPrimaryColorRequest);
    app.click(page->ledSectionHeader());
    app.advance(100ms);
    EXPECT_EQ(app.tx->requestCount(EnmCommand::getPrimaryColorRequest), asked + 1) << "opening sends 0x68";
    EXPECT_EQ(page->leftLedHex()->text(), "FF0000");
    EXPECT_EQ(page->rightLedHex()->text(), "0000FF");
    EXPECT_EQ(page->colorPicker()->color(), QColor(255, 0, 0)) << "the picker follows the left lamp";

    // Both lamps selected: one colour goes to both.
    page->colorPicker()->pick(120, 255, 255);
    app.advance(100ms);
    ASSERT_FALSE(lampFrames(*app.tx).empty());
    EXPECT_EQ(lampFrames(*app.tx).back(), (std::vector<int>{0, 100, 0, 0, 100, 0}));

    // Right off, then left off: the right lamp comes back on and the picker shows its colour.
    app.tx->settings.leftColor = {100, 0, 0};
    app.tx->settings.rightColor = {0, 0, 100};
    // The view model is given the set's colours again, so both lamps start from known values.
    app.vm.updatePrimaryColor(ArgbColor(0xFFFF0000u), ArgbColor(0xFF0000FFu), app.vm.state().ledIndex(), true);
    app.advance(100ms);
    app.click(page->rightLedSwitch());
    EXPECT_FALSE(page->rightLedSelected());
    // Turning off the last selected lamp turns the other back on, so one lamp always stays
    // selected.
    app.click(page->leftLedSwitch());
    EXPECT_FALSE(page->leftLedSelected());
    EXPECT_TRUE(page->rightLedSelected());
    EXPECT_TRUE(page->rightLedSwitch()->switchControl()->value());
    EXPECT_EQ(page->colorPicker()->color(), QColor(0, 0, 255));
    app.advance(100ms);
    EXPECT_EQ(page->colorPicker()->color(), QColor(0, 0, 255)) << "the sync keeps the right lamp's colour";

    const auto before = lampFrames(*app.tx).size();
    // Hue 60 gives yellow, and only the right lamp's half of the frame changes.
    page->colorPicker()->pick(60, 255, 255);
    app.advance(100ms);
    ASSERT_EQ(lampFrames(*app.tx).size(), before + 1);
    EXPECT_EQ(lampFrames(*app.tx).back(), (std::vector<int>{100, 0, 0, 100, 100, 0})) << "only the right lamp moves";
    EXPECT_EQ(page->rightLedHex()->text(), "FFFF00");
    EXPECT_EQ(page->leftLedHex()->text(), "FF0000");
}

TEST(DiagnosticScreen, DeviceLogGoesIntoTheChosenFileAndTheVeilGoesWithIt) {
    DeveloperPageBench app(Model::xvq50, [](EmulatedDevice& tx) { tx.deviceLog.bytes = QByteArray(3000, 'L') + "end"; });
    // A fixed clock makes the proposed file name predictable.
    app.context.provide<WallClock>(std::make_shared<FixedWallClock>(
        QDateTime(QDate(2025, 1, 14), QTime(9, 30, 5), QTimeZone(QByteArrayLiteral("UTC"))),
        QTimeZone(QByteArrayLiteral("UTC"))));
    DiagnosticScreen* page = app.developerPage();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("device.txt"));

    app.click(page->downloadLogButton());
    ASSERT_EQ(app.files->saveRequests.size(), 1u);
    EXPECT_EQ(app.files->saveRequests.front().title, "Save your file");
    EXPECT_EQ(app.files->saveRequests.front().proposedName, "q50_log20250114093005.txt");
    // The veil stays up while the save dialog is open.
    EXPECT_TRUE(loadingProvider().state()) << "the veil is up while the dialog is";
    app.files->answer(path);
    // The 3 s are given for the whole log to arrive and be written.
    app.advance(3s);
    EXPECT_FALSE(loadingProvider().state());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), app.tx->deviceLog.bytes);
    EXPECT_NE(app.snackBarText(), "The device log could not be saved");
}

TEST(DiagnosticScreen, CancelOrAStalledDeviceTakesTheVeilAway) {
    DeveloperPageBench app(Model::xvq50, [](EmulatedDevice& tx) {
        tx.deviceLog.bytes = QByteArray(3000, 'L');
        // The set stops answering after three replies, so the download stalls.
        tx.deviceLog.repliesBeforeStall = 3;
    });
    DiagnosticScreen* page = app.developerPage();
    app.click(page->downloadLogButton());
    app.files->answer(std::nullopt);
    EXPECT_FALSE(loadingProvider().state()) << "a cancel takes the veil away at once";

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("device.txt"));
    app.click(page->downloadLogButton());
    app.files->answer(path);
    // Just short of the stall timeout, the veil is still up.
    app.advance(DeviceLogCapture::kFileDownloadStallTimeout - 1s);
    EXPECT_TRUE(loadingProvider().state());
    // The last request went out a few milliseconds after the start, with the last reply.
    app.advance(1s + 20ms);
    EXPECT_FALSE(loadingProvider().state()) << "the stalled download gives up 15 s after its last request";
    EXPECT_EQ(app.snackBarText(), "The device log could not be saved");
    // The stalled download leaves no file behind.
    EXPECT_FALSE(QFile::exists(path));

    // A file that cannot be created is refused at once, with the same message.
    app.click(page->downloadLogButton());
    ASSERT_TRUE(app.files->open());
    // The folder does not exist, so the file cannot be created.
    app.files->answer(dir.filePath(QStringLiteral("missing/folder/device.txt")));
    EXPECT_FALSE(loadingProvider().state());
    EXPECT_EQ(app.snackBarText(), "The device log could not be saved");
}

TEST(DiagnosticScreen, DownloadButtonWaitsForAReadyTransmitter) {
    DeveloperPageBench app(Model::xvq50);
    DiagnosticScreen* page = app.developerPage();
    ASSERT_NE(page, nullptr);
    // Out of sight (as in the phone layout's other sections) the page catches up when it shows again.
    page->hide();
    // While the page is hidden it does not update the button, so the button keeps its old enabled
    // state.
    app.vm.updateTransmitterConnectionState(ZebConnectionState::connected);
    app.advance(50ms);
    EXPECT_TRUE(page->downloadLogButton()->isEnabled());
    page->show();
    EXPECT_TRUE(page->downloadLogButton()->isVisible());
    // Shown again, the page catches up: a merely connected transmitter is not ready, so the button
    // is disabled.
    EXPECT_FALSE(page->downloadLogButton()->isEnabled());
}

TEST(DiagnosticScreen, TestServerSwitchIsStoredAndBringsTheBanner) {
    DeveloperPageBench app(Model::xvq50);
    DiagnosticScreen* page = app.developerPage();
    EXPECT_FALSE(page->banner()->isVisibleTo(page));
    app.click(page->testServerSwitch());
    EXPECT_TRUE(AppSettingsRepository::instance().getTestServerMode());
    // The switch writes the named key to the settings store.
    EXPECT_TRUE(app.settings->keys().contains(QStringLiteral("test_server_mode")));
    EXPECT_TRUE(page->banner()->isVisibleTo(page));
    EXPECT_TRUE(page->testServerSwitch()->switchControl()->value());
    page->firmwareSectionHeader()->click();
    // With test mode on, the download server row shows an http address.
    EXPECT_TRUE(page->firmwareInfoRows().front().startsWith(QStringLiteral("ダウンロードサーバー|http://")));
}

TEST(DiagnosticScreen, DebugSwitchAndMonitorDialog) {
    DeveloperPageBench app(Model::xvq50);
    DiagnosticScreen* page = app.developerPage();
    app.click(page->debugSwitch());
    // The debug switch sets the global display flag.
    EXPECT_TRUE(globalState().diagnosticDebugDisplay);
    EXPECT_TRUE(page->debugSwitch()->switchControl()->value());
    app.click(page->gameSpeakerMonitorRow());
    // The monitor row opens exactly one check dialog.
    EXPECT_EQ(app.dialogs<UsbGameSpeakerCheckDialog>().size(), 1u);
}
