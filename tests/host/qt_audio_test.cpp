/*
 * Records and plays real audio through a private sound server. A suite-wide server offers a tone
 * source whose name wraps the set's chat microphone label, plus a null sink; each test skips when
 * the server is down or this process cannot see the source, and otherwise supplies Qt recorders,
 * players, a scheduler and a temporary documents folder before the WAV file manager is
 * initialised. One test records by the microphone's name and checks the WAV header, frame
 * alignment and loudness; the other runs the mic test from recording through playback to its
 * natural end.
 */
#include "host/qt_audio_player.h"
#include "host/qt_audio_recorder.h"
#include "host/qt_scheduler.h"
#include "host/wav_header.h"
#include "services/audio_record_service_builder.h"
#include "services/mic_test_service.h"
#include "services/wav_file_manager.h"

#include "app_context.h"
#include "pulse_audio_server.h"
#include "temp_documents_folder.h"

#include <QFileInfo>
#include <QMediaDevices>
#include <QTest>
#include <QtEndian>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// The tone source's label holds the set's chat microphone in other letter case.
constexpr const char* kToneLabel = "corvana xv-q50 (chat)";

// Real audio end to end: a private sound server with a tone source labelled like the set's chat
// microphone inside a longer name, and a null sink to play to.
class RealAudioBench : public ::testing::Test {
protected:
    // One server serves every test in the suite; it is made once and torn down after the last
    // test.
    static void SetUpTestSuite() {
        server = std::make_unique<PulseAudioServer>(
            QStringLiteral("USB Audio (%1)").arg(QLatin1String(kToneLabel)));
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        if (!server->isRunning())
            GTEST_SKIP() << "No audio server could be started: " << server->failure().toStdString();
        if (!toneSourceVisible())
            GTEST_SKIP()
                << "This process's audio backend connected before the test's sound server "
                   "started and does not see it; run the test in a process of its own, as ctest does";
        context.provide<Scheduler>(std::make_shared<QtScheduler>());
        context.provide<DocumentsFolder>(documents);
        context.provide<AudioRecorderFactory>(std::make_shared<QtAudioRecorderFactory>());
        context.provide<AudioPlayerFactory>(std::make_shared<QtAudioPlayerFactory>());
        wavFileManager().init();
    }

    static bool toneSourceVisible() {
        for (const QAudioDevice& input : QMediaDevices::audioInputs())
            if (input.description().contains(QLatin1String(kToneLabel), Qt::CaseInsensitive)) return true;
        return false;
    }
    QString wavPath() const { return documents->filePath(QStringLiteral("Velmaro.wav")); }
    // Waits until the tone source has delivered at least a tenth of a second into the file.
    static bool waitForSamples(const QString& path) {
        // At 44100 frames per second, 2 channels and 2 bytes a sample, a second is 176400 bytes,
        // so 17640 bytes past the header is a tenth of a second.
        return QTest::qWaitFor([&] { return QFileInfo(path).size() > kWavHeaderSize + 17640; }, 15000);
    }

    static std::unique_ptr<PulseAudioServer> server;
    AppContext context;
    std::shared_ptr<TempDocumentsFolder> documents = std::make_shared<TempDocumentsFolder>();
};

std::unique_ptr<PulseAudioServer> RealAudioBench::server;

TEST_F(RealAudioBench, RecordingFromTheChatMicrophoneIsAValidWavOfTheTone) {
    auto service = AudioRecordServiceBuilder::build();
    // The requested name differs in letter case from the source and is only part of its full
    // description, so the lookup has to match case-insensitively within the name.
    ASSERT_TRUE(service->startRecording(QStringLiteral("Corvana XV-Q50 (Chat)")));
    ASSERT_TRUE(waitForSamples(wavPath()));
    bool done = false;
    service->stopRecording([&] { done = true; });
    // The completion callback has already run when stopRecording returns, and the working file is
    // gone, leaving the take in the manager.
    EXPECT_TRUE(done);
    EXPECT_FALSE(QFileInfo::exists(wavPath()));

    ASSERT_TRUE(wavFileManager().recording().has_value());
    const QByteArray wav = *wavFileManager().recording();
    ASSERT_GT(wav.size(), kWavHeaderSize);
    const auto dataBytes = static_cast<quint64>(wav.size() - kWavHeaderSize);
    EXPECT_EQ(wav.left(kWavHeaderSize), wavHeader(WavFormat{44100, 2, 16, false}, dataBytes));
    // A 16-bit stereo frame is 4 bytes.
    EXPECT_EQ(dataBytes % 4, 0u) << "whole stereo frames only";

    int peak = 0;
    // Every 16-bit little-endian sample of both channels is read; the bound keeps the last read
    // inside the data when an odd byte trails.
    for (qsizetype at = kWavHeaderSize; at + 2 <= wav.size(); at += 2) {
        peak = std::max(peak, std::abs(static_cast<int>(qFromLittleEndian<qint16>(wav.constData() + at))));
    }
    EXPECT_GT(peak, 1000) << "the tone must be in the recording, not silence";
}

TEST_F(RealAudioBench, RecordedTakePlaysBackAndTheEndOfPlaybackStopsTheTest) {
    MicTestService& test = micTestServiceProvider();
    ASSERT_TRUE(test.startRecording(TavrionModel({.model = Model::xvq50})));
    ASSERT_TRUE(waitForSamples(wavPath()));
    test.stop();
    ASSERT_EQ(test.state().stage(), ProcessingState::stop);
    ASSERT_TRUE(wavFileManager().recording().has_value());
    const qint64 takeBytes = wavFileManager().recording()->size();

    test.startPlayback();
    EXPECT_EQ(test.state().stage(), ProcessingState::playing);
    // Playback writes the take back to the working path, byte for byte the same size.
    EXPECT_EQ(QFileInfo(wavPath()).size(), takeBytes);
    // The take is far shorter than ten seconds, so the player's end finishes the test.
    ASSERT_TRUE(QTest::qWaitFor([&] { return test.state().stage() == ProcessingState::stop; }, 15000));
    EXPECT_LT(test.state().progressMiliseconds(), MicTestService::limitMilliseconds);
    EXPECT_FALSE(QFileInfo::exists(wavPath()));
}

}  // namespace
