/*
 * Tests the desktop record service built by AudioRecordServiceBuilder against a fake recorder
 * factory and a temporary documents folder. The static findDevice picks an input device by label.
 * Starting a recording logs the device list, empties the WAV manager's file and hands the recorder
 * the matched device. Stopping waits for the recorder's own finish before moving the file into
 * memory and calling done, and a finish that arrives after the service is destroyed does nothing.
 */
#include "services/audio_record_service_builder.h"
#include "services/wav_file_manager.h"

#include "app_context.h"
#include "fake_audio_recorder.h"
#include "log_capture.h"
#include "temp_documents_folder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Matching is case-insensitive containment of the wanted text in the label, and the first device
// in list order wins, not the closest label.
TEST(WindowsMacAudioRecordService, InputDeviceLabelMatchesByContainmentIgnoringCaseFirstWins) {
    const QList<AudioInputDevice> devices = {
        {"1", "Microphone (Realtek Audio)"},
        {"2", "Mikrofon (corvana xv-q20s (chat))"},
        {"3", "Corvana XV-Q20S (Chat)"},
        {"4", "Corvana XV-Q20 (Chat)"},
        {"5", "Corvana XV-Q50"},
    };
    struct Case {
        const char* wanted;
        const char* id;  // "" when nothing matches
    };
    // "xv-q" is contained in labels 2 to 5, and 2 comes first. The fourth wanted text is longer
    // than label 5, so no label contains it.
    const Case cases[] = {
        {"Corvana XV-Q20S (Chat)", "2"},  // other case, inside a longer label, listed before the exact one
        {"CORVANA XV-Q20 (CHAT)", "4"},   // "XV-Q20S (Chat)" does not contain "XV-Q20 (Chat)"
        {"XV-Q50", "5"},
        {"Corvana XV-Q50 (Chat)", ""},
        {"xv-q", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        const auto found = WindowsMacAudioRecordService::findDevice(devices, QString::fromLatin1(c.wanted));
        // An empty id in the table stands for no match and is compared with the empty string used
        // when findDevice returns nothing.
        EXPECT_EQ(found ? found->id : QString(), QString::fromLatin1(c.id));
    }
}

class RecordServiceBench : public ::testing::Test {
protected:
    RecordServiceBench() {
        context.provide<DocumentsFolder>(documents);
        context.provide<AudioRecorderFactory>(recorders);
        // init must come after the folder is provided, because init looks the folder up in the
        // context and without it leaves no path.
        wavFileManager().init();
    }
    FakeRecorderScript& recorder() { return *recorders->script; }
    QString wavPath() const { return documents->filePath(QStringLiteral("Velmaro.wav")); }

    AppContext context;
    std::shared_ptr<TempDocumentsFolder> documents = std::make_shared<TempDocumentsFolder>();
    std::shared_ptr<FakeAudioRecorderFactory> recorders = std::make_shared<FakeAudioRecorderFactory>();
};

// With holdStop the recorder keeps running. A size of zero then shows the stale bytes were gone
// before it started. The wanted label is written in lower case, yet in-2 is still chosen.
TEST_F(RecordServiceBench, LeftoverFileIsRemovedBeforeRecordingAndDevicesAreLogged) {
    recorder().devices = {{"in-1", "Line In"}, {"in-2", "Corvana XV-Q50 (Chat)"}};
    recorder().holdStop = true;
    {
        QFile leftover(wavPath());
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        leftover.write("stale recording from before");
    }
    LogCapture log;
    auto service = AudioRecordServiceBuilder::build();
    ASSERT_TRUE(service->startRecording(QStringLiteral("corvana xv-q50 (chat)")));
    EXPECT_EQ(QFile(wavPath()).size(), 0) << "the recorder starts on a fresh file";
    EXPECT_TRUE(log.lines().contains(QStringLiteral("wav supported: true")));
    // Each device is logged as an indented id line followed by a label line; this check matches
    // only the first entry's block.
    EXPECT_TRUE(log.lines().contains(QStringLiteral("      id: in-1\n      label: Line In\n      ")));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("#### startRecord ") + wavPath()));
    EXPECT_EQ(recorder().lastConfig->device->id, QStringLiteral("in-2"));
}

// With no matching label, startRecording returns false, logs the wanted text and never asks the
// fake to start.
TEST_F(RecordServiceBench, MissingDeviceIsLoggedAndNothingStarts) {
    recorder().devices = {{"in-1", "Line In"}};
    LogCapture log;
    auto service = AudioRecordServiceBuilder::build();
    EXPECT_FALSE(service->startRecording(QStringLiteral("Corvana XV-Q20 (Chat)")));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("Not found: Corvana XV-Q20 (Chat)")));
    EXPECT_EQ(recorder().starts, 0);
}

// Until completeStop, done stays false and nothing is in memory. So the file is moved only on the
// recorder's finish, and done is reported after that move.
TEST_F(RecordServiceBench, StopTakesTheFinishedFileIntoMemoryBeforeReportingDone) {
    recorder().devices = {{"in-2", "Corvana XV-Q50 (Chat)"}};
    recorder().holdStop = true;
    recorder().fileBytes = QByteArrayLiteral("RIFF finished");
    auto service = AudioRecordServiceBuilder::build();
    ASSERT_TRUE(service->startRecording(QStringLiteral("Corvana XV-Q50 (Chat)")));
    bool done = false;
    service->stopRecording([&] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_FALSE(wavFileManager().recording().has_value());
    recorder().completeStop();
    EXPECT_TRUE(done);
    EXPECT_EQ(wavFileManager().recording(), std::optional(QByteArrayLiteral("RIFF finished")));
    EXPECT_FALSE(QFile::exists(wavPath()));
}

// The finish callback is taken from the fake before the service is destroyed. Destruction disposes
// the recorder, and running the finish afterwards must not reach the caller's done.
TEST_F(RecordServiceBench, StopFinishingAfterDisposalTouchesNothing) {
    recorder().devices = {{"in-2", "Corvana XV-Q50 (Chat)"}};
    recorder().holdStop = true;
    auto service = AudioRecordServiceBuilder::build();
    ASSERT_TRUE(service->startRecording(QStringLiteral("Corvana XV-Q50 (Chat)")));
    bool done = false;
    service->stopRecording([&] { done = true; });
    auto finish = recorder().pendingFinish;
    service.reset();
    EXPECT_TRUE(recorder().disposed);
    ASSERT_TRUE(finish);
    finish();
    EXPECT_FALSE(done);
}

}  // namespace
