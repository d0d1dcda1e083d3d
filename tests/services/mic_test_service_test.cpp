/*
 * Drives the microphone test service through record, stop, playback and dispose on a manual clock,
 * checking its stage and progress, the recorder and player calls and where the take is kept.
 * MicTestBench hands the clock, a temporary documents folder and the scripted recorder and player
 * factories to an AppContext, and the service from micTestServiceProvider reads them from there.
 * Cases advance the clock to fire ticks, then read the scripted counters, the wav path and the
 * bytes held by wavFileManager. The expected states imply that progress moves in 100 ms steps and
 * ends at 10,000 ms, one hundred ticks.
 */
#include "services/mic_test_service.h"
#include "services/audio_play_service_builder.h"
#include "services/audio_record_service_builder.h"
#include "services/wav_file_manager.h"

#include "app_context.h"
#include "fake_audio_player.h"
#include "fake_audio_recorder.h"
#include "manual_scheduler.h"
#include "temp_documents_folder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Its name contains the chat label that deviceLabel gives for the model and link record() uses, so
// the constructor's one-entry device list lets every default start find an input.
const AudioInputDevice kChatMic{QStringLiteral("mic-7"), QStringLiteral("Headset (Corvana XV-Q50 (Chat))")};

// A microphone test on virtual time with fake audio devices and a documents folder of its own.
class MicTestBench : public ::testing::Test {
protected:
    // Every dependency is provided before any case calls service(); the device list defaults to
    // the single matching microphone, and cases that need another list overwrite it.
    MicTestBench() {
        context.provide<Scheduler>(clock);
        context.provide<DocumentsFolder>(documents);
        context.provide<AudioRecorderFactory>(recorders);
        context.provide<AudioPlayerFactory>(players);
        recorders->script->devices = {kChatMic};
        // Initialised before any case runs, since cases read and overwrite the stored take through
        // wavFileManager().
        wavFileManager().init();
    }

    FakeRecorderScript& recorder() { return *recorders->script; }
    FakePlayerScript& player() { return *players->script; }
    // Recording writes and playback reads this one file in the temporary folder; the cases check
    // that it exists only while recording or playing.
    QString wavPath() const { return documents->filePath(QStringLiteral("Velmaro.wav")); }
    MicTestService& service() { return micTestServiceProvider(); }
    // A refused start returns false and several cases depend on that result, so it must not be
    // ignored.
    [[nodiscard]] bool record() {
        return service().startRecording(
            TavrionModel({.model = Model::xvq50, .communicationType = CommunicationType::usb}));
    }
    // One complete take: start, let ticks fire for length, stop by hand. An ASSERT failure here
    // ends only this helper, not the calling test.
    void recordFor(std::chrono::milliseconds length) {
        ASSERT_TRUE(record());
        clock->advance(length);
        service().stop();
    }

    AppContext context;
    // Virtual time: nothing fires until advance, and pendingCount tells whether a tick is still
    // scheduled.
    std::shared_ptr<ManualScheduler> clock = std::make_shared<ManualScheduler>();
    std::shared_ptr<TempDocumentsFolder> documents = std::make_shared<TempDocumentsFolder>();
    std::shared_ptr<FakeAudioRecorderFactory> recorders = std::make_shared<FakeAudioRecorderFactory>();
    std::shared_ptr<FakeAudioPlayerFactory> players = std::make_shared<FakeAudioPlayerFactory>();
};

TEST_F(MicTestBench, RecordingStopsByHandOrAfterOneHundredTicks) {
    struct Case {
        const char* name;
        std::chrono::milliseconds run;
        bool stopByHand;
        MicTestState expected;
    };
    // Progress moves in whole ticks, so 99 ms reads 0 and 3,500 ms reads 3,500. Without a hand
    // stop the hundredth tick at 10,000 ms ends the take, and 15,000 ms still reads 10,000 because
    // no tick remains after the end.
    const Case cases[] = {
        {"stop at the 35th tick", 3'500ms, true, {ProcessingState::stop, 3'500}},
        {"stop before the first tick", 99ms, true, {ProcessingState::stop, 0}},
        {"stop at the 99th tick", 9'900ms, true, {ProcessingState::stop, 9'900}},
        {"runs out after ten seconds", 10'000ms, false, {ProcessingState::stop, 10'000}},
        {"nothing ticks after the end", 15'000ms, false, {ProcessingState::stop, 10'000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A different body per case proves that the store holds the latest take, not one from an
        // earlier case.
        recorder().fileBytes = QByteArray("take ") + c.name;
        // The counter runs across cases, so only the step from this baseline is checked.
        const int stopsBefore = recorder().stops;
        ASSERT_TRUE(record());
        EXPECT_EQ(service().state(), MicTestState(ProcessingState::recording, 0));
        // While recording, the take goes to the wav file in the documents folder.
        EXPECT_TRUE(QFile::exists(wavPath()));
        clock->advance(c.run);
        if (c.stopByHand) service().stop();
        EXPECT_EQ(service().state(), c.expected);
        // Exactly one recorder stop, whether the hand stop or the hundredth tick ended the take.
        EXPECT_EQ(recorder().stops, stopsBefore + 1);
        EXPECT_EQ(clock->pendingCount(), 0u);
        // The recording is kept in memory only.
        EXPECT_FALSE(QFile::exists(wavPath()));
        // The stored bytes equal what the recorder wrote, so the take outlives the removal of its
        // file.
        EXPECT_EQ(wavFileManager().recording(), std::optional(recorder().fileBytes));
    }
}

TEST_F(MicTestBench, RecordingUsesTheChatMicrophoneWithVoiceProcessingOff) {
    // The third name also contains the chat label, so this pins that the earlier match, kChatMic,
    // is the one taken; the first entry does not match at all.
    recorder().devices = {{"a", "Speakers"}, kChatMic, {"c", "Corvana XV-Q50 (Chat) #2"}};
    ASSERT_TRUE(record());
    ASSERT_TRUE(recorder().lastConfig.has_value());
    const RecordConfig& config = *recorder().lastConfig;
    // The recorder writes straight into the path that playback later reads.
    EXPECT_EQ(recorder().lastPath, wavPath());
    EXPECT_EQ(config.encoder, AudioEncoder::wav);
    // Fixed WAV settings: 44,100 Hz, two channels, 128,000 bit/s.
    EXPECT_EQ(config.bitRate, 128000);
    EXPECT_EQ(config.sampleRate, 44100);
    EXPECT_EQ(config.numChannels, 2);
    EXPECT_EQ(config.device, std::optional(kChatMic));
    // All three voice-processing options are requested off.
    EXPECT_FALSE(config.autoGain);
    EXPECT_FALSE(config.echoCancel);
    EXPECT_FALSE(config.noiseSuppress);
}

TEST_F(MicTestBench, RecordingThatCannotStartLeavesTheStageAlone) {
    struct Case {
        const char* name;
        bool permission;
        QList<AudioInputDevice> devices;
        bool startSucceeds;
    };
    // Each case breaks one condition of a start: microphone permission, a device whose name
    // matches the label, or the recorder accepting the start.
    const Case cases[] = {
        {"no microphone permission", false, {kChatMic}, true},
        {"no matching input device", true, {{"x", "Corvana XV-Q20 (Chat)"}}, true},
        {"recorder refuses", true, {kChatMic}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder().permission = c.permission;
        recorder().devices = c.devices;
        recorder().startSucceeds = c.startSucceeds;
        // A refused start returns false, keeps the initial stage with zero progress and schedules
        // no tick; the fixture is reused, so each case sets all three script fields.
        EXPECT_FALSE(record());
        EXPECT_EQ(service().state(), MicTestState(ProcessingState::initial, 0));
        EXPECT_EQ(clock->pendingCount(), 0u);
    }
}

TEST_F(MicTestBench, SecondStartWhileRecordingIsRefusedAndTheTickRunsOn) {
    // The second start is refused without a second recorder start, and the first take keeps
    // counting: 1,000 ms plus 500 ms reads 1,500.
    ASSERT_TRUE(record());
    clock->advance(1'000ms);
    EXPECT_FALSE(record());
    EXPECT_EQ(recorder().starts, 1);
    clock->advance(500ms);
    EXPECT_EQ(service().state(), MicTestState(ProcessingState::recording, 1'500));
}

// With nothing recorded yet, playback neither starts the player nor schedules a tick.
TEST_F(MicTestBench, PlaybackBeforeAnyRecordingDoesNothing) {
    service().startPlayback();
    EXPECT_EQ(service().state(), MicTestState(ProcessingState::initial, 0));
    EXPECT_EQ(player().plays, 0);
    EXPECT_EQ(clock->pendingCount(), 0u);
}

TEST_F(MicTestBench, PlaybackEndsAtTheLimitAtPlayerCompletionOrByHand) {
    struct Case {
        const char* name;
        std::chrono::milliseconds run;
        enum { limit, completion, byHand } end;
        MicTestState expected;
    };
    // Every case replays the same four-second take. The player ends only through complete(), never
    // through the clock, so the limit case still runs 100 ticks to 10,000 ms, and a completion
    // right after the start leaves progress at 0.
    const Case cases[] = {
        {"a four-second recording completes early",
         4'000ms,
         Case::completion,
         {ProcessingState::stop, 4'000}},
        {"completion right after the start", 0ms, Case::completion, {ProcessingState::stop, 0}},
        {"stopped at the 35th tick", 3'500ms, Case::byHand, {ProcessingState::stop, 3'500}},
        {"runs out after ten seconds", 10'000ms, Case::limit, {ProcessingState::stop, 10'000}},
    };
    // One recognisable take serves all cases, so the bytes the player reads can be compared with
    // it.
    recorder().fileBytes = QByteArrayLiteral("RIFF four seconds");
    recordFor(4'000ms);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int stopsBefore = player().stops;
        // Each playback restarts at progress 0 and writes the stored take back to the wav path for
        // the player.
        service().startPlayback();
        EXPECT_EQ(service().state(), MicTestState(ProcessingState::playing, 0));
        // The player is given the wav path, and the bytes it read there are the stored take.
        EXPECT_EQ(player().filePath, wavPath());
        EXPECT_EQ(player().playedBytes, recorder().fileBytes);
        EXPECT_TRUE(QFile::exists(wavPath()));
        clock->advance(c.run);
        if (c.end == Case::completion) player().complete();
        if (c.end == Case::byHand) service().stop();
        EXPECT_EQ(service().state(), c.expected);
        // At least one player stop per case; more than one also passes.
        EXPECT_GT(player().stops, stopsBefore);
        // As with recording, the file exists only while playback runs.
        EXPECT_FALSE(QFile::exists(wavPath()));
        EXPECT_EQ(clock->pendingCount(), 0u);
    }
}

// A player completion that arrives during recording, even with playing set, leaves the recording
// stage and its tick alone: 300 ms, then 500 ms.
TEST_F(MicTestBench, PlayerCompletionOutsidePlaybackChangesNothing) {
    recordFor(2'000ms);
    ASSERT_TRUE(record());
    clock->advance(300ms);
    player().playing = true;
    player().complete();
    EXPECT_EQ(service().state(), MicTestState(ProcessingState::recording, 300));
    clock->advance(200ms);
    EXPECT_EQ(service().state(), MicTestState(ProcessingState::recording, 500));
}

// With holdStop the recorder's stop stays open until completeStop, so the service sits between a
// stop request and a finished take.
TEST_F(MicTestBench, PlaybackWaitsUntilTheRecordingIsComplete) {
    recorder().fileBytes = QByteArrayLiteral("first take");
    recordFor(2'000ms);
    recorder().holdStop = true;
    recorder().fileBytes = QByteArrayLiteral("second take");
    ASSERT_TRUE(record());
    clock->advance(3'500ms);
    service().stop();
    EXPECT_TRUE(service().isFinishingRecording());

    // The playback request is held, not dropped: the wav file is still being written and the store
    // holds only the first take.
    service().startPlayback();
    EXPECT_EQ(player().plays, 0) << "must not play the first take or a half-written file";
    EXPECT_EQ(service().state(), MicTestState(ProcessingState::stop, 3'500));
    EXPECT_FALSE(record()) << "the file still holds the unfinished take";

    // Finishing the stop releases the held request, which plays the second take from progress 0.
    recorder().completeStop();
    EXPECT_EQ(player().plays, 1);
    EXPECT_EQ(player().playedBytes, QByteArrayLiteral("second take"));
    EXPECT_EQ(service().state(), MicTestState(ProcessingState::playing, 0));
}

// A stop given while playback waits on an unfinished recording cancels the wait, yet the finished
// take is still stored.
TEST_F(MicTestBench, StopCancelsAPlaybackThatWaitsForTheRecording) {
    recorder().holdStop = true;
    recordFor(1'000ms);
    service().startPlayback();
    service().stop();
    recorder().completeStop();
    EXPECT_EQ(player().plays, 0);
    EXPECT_EQ(service().state(), MicTestState(ProcessingState::stop, 1'000));
    EXPECT_EQ(wavFileManager().recording(), std::optional(recorder().fileBytes));
}

// setRecording replaces the stored take for playback, and the next finished recording replaces it
// in turn.
TEST_F(MicTestBench, ToneStoredByAnotherFeaturePlaysUntilTheNextRecording) {
    recordFor(1'000ms);
    wavFileManager().setRecording(QByteArrayLiteral("RIFF test tone"));
    service().startPlayback();
    EXPECT_EQ(player().playedBytes, QByteArrayLiteral("RIFF test tone"));
    service().stop();
    recordFor(1'000ms);
    service().startPlayback();
    EXPECT_EQ(player().playedBytes, recorder().fileBytes);
}

// Dispose releases both recorder and player, though only the recorder was in use, and leaves no
// tick scheduled.
TEST_F(MicTestBench, DisposeReleasesRecorderAndPlayerAndStopsTheTick) {
    ASSERT_TRUE(record());
    clock->advance(500ms);
    service().dispose();
    EXPECT_TRUE(recorder().disposed);
    EXPECT_TRUE(player().disposed);
    EXPECT_EQ(clock->pendingCount(), 0u);
}

// Over USB each model gets its own chat label and the region changes nothing; over Bluetooth both
// models read the same label.
TEST(MicTestService, DeviceLabelFollowsModelAndLinkForEveryEdition) {
    struct Case {
        Model model;
        Region region;
        CommunicationType link;
        const char* label;
    };
    const Case cases[] = {
        {Model::xvq50, Region::common, CommunicationType::usb, "Corvana XV-Q50 (Chat)"},
        {Model::xvq20, Region::common, CommunicationType::usb, "Corvana XV-Q20 (Chat)"},
        {Model::xvq20s, Region::common, CommunicationType::usb, "Corvana XV-Q20S (Chat)"},
        {Model::xvq20s, Region::morvith, CommunicationType::usb, "Corvana XV-Q20S (Chat)"},
        {Model::xvq20s, Region::cindral, CommunicationType::usb, "Corvana XV-Q20S (Chat)"},
        {Model::xvq20, Region::common, CommunicationType::bluetooth, "XV-Q50"},
        {Model::xvq50, Region::common, CommunicationType::bluetooth, "XV-Q50"},
    };
    for (const auto& c : cases) {
        // The trace names all three enum values so that a failing row can be found.
        SCOPED_TRACE(
            (enumText(c.model) + QLatin1Char(' ') + enumText(c.region) + QLatin1Char(' ') + enumText(c.link))
                .toStdString());
        // Region is set only here; record() in the bench leaves it unset.
        const TavrionModel set({.model = c.model, .communicationType = c.link, .region = c.region});
        EXPECT_EQ(MicTestService::deviceLabel(set), QString::fromLatin1(c.label));
    }
}

// The text form names both fields, equality and the hash use stage and progress, and copyWith
// swaps the stage while keeping the progress.
TEST(MicTestState, TextFormEqualityAndHashCoverBothFields) {
    const MicTestState a(ProcessingState::recording, 3'500);
    EXPECT_EQ(a.toString(),
              QStringLiteral("MicTestState(stage: ProcessingState.recording, progressMiliseconds: 3500)"));
    EXPECT_EQ(a, MicTestState(ProcessingState::recording, 3'500));
    EXPECT_NE(a, MicTestState(ProcessingState::playing, 3'500));
    EXPECT_NE(a, MicTestState(ProcessingState::recording, 3'600));
    EXPECT_EQ(qHash(a), qHash(MicTestState(ProcessingState::recording, 3'500)));
    EXPECT_EQ(a.copyWith(ProcessingState::stop), MicTestState(ProcessingState::stop, 3'500));
}

}  // namespace
