#include "host/qt_audio_player.h"
#include "host/qt_scheduler.h"
#include "services/audio_play_service_builder.h"
#include "services/setup/test_tone.h"
#include "services/wav_file_manager.h"

#include "app_context.h"
#include "pulse_audio_server.h"
#include "temp_documents_folder.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

// The test tone through Qt Multimedia into a private sound server's null sink, recorded back from the
// sink's monitor: what the set would receive from the PC.
TEST(TestTonePlayback, TheToneReachesTheDefaultOutputAs440Hertz) {
    PulseAudioServer server(QStringLiteral("unused tone source"));
    if (!server.isRunning())
        GTEST_SKIP() << "No audio server could be started: " << server.failure().toStdString();
    const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
    if (parec.isEmpty()) GTEST_SKIP() << "parec is not installed";

    AppContext context;
    auto documents = std::make_shared<TempDocumentsFolder>();
    context.provide<Scheduler>(std::make_shared<QtScheduler>());
    context.provide<DocumentsFolder>(documents);
    context.provide<AudioPlayerFactory>(std::make_shared<QtAudioPlayerFactory>());
    wavFileManager().init();

    QProcess recorder;
    recorder.start(parec,
                   {QStringLiteral("--device=%1.monitor").arg(QLatin1String(PulseAudioServer::sinkName)),
                    QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                    QStringLiteral("--channels=1")});
    ASSERT_TRUE(recorder.waitForStarted(5000));

    wavFileManager().setRecording(TestTone::buildSineWaveWavBytes());
    auto player = AudioPlayServiceBuilder::build();
    player->startPlaying();
    QByteArray pcm;
    // A second and a half of sound is plenty to count the waves.
    const bool heard = QTest::qWaitFor(
        [&] {
            pcm += recorder.readAllStandardOutput();
            int loud = 0;
            for (qsizetype at = 0; at + 2 <= pcm.size(); at += 2)
                loud += std::abs(qFromLittleEndian<qint16>(pcm.constData() + at)) > 1000 ? 1 : 0;
            return loud > 44100 * 3 / 2;
        },
        15000);
    player->stopPlaying();
    recorder.kill();
    recorder.waitForFinished(5000);
    ASSERT_TRUE(heard) << "the tone never reached the output";

    // The wave's period is the typical distance between upward zero crossings where the tone sounds. A
    // busy machine lets the sound server drop a stretch now and then; such a gap only makes one distance
    // long, which the median passes over.
    std::vector<int> samples;
    for (qsizetype at = 0; at + 2 <= pcm.size(); at += 2)
        samples.push_back(qFromLittleEndian<qint16>(pcm.constData() + at));
    std::size_t first = 0;
    while (first < samples.size() && std::abs(samples[first]) < 1000) ++first;
    const std::size_t span = std::min<std::size_t>(44100, samples.size() - first);
    ASSERT_GT(span, 22050u);
    std::vector<std::size_t> distances;
    std::size_t lastCrossing = 0;
    for (std::size_t i = first + 1; i < first + span; ++i) {
        if (samples[i - 1] >= 0 || samples[i] < 0) continue;
        if (lastCrossing != 0) distances.push_back(i - lastCrossing);
        lastCrossing = i;
    }
    ASSERT_GT(distances.size(), 100u);
    std::nth_element(distances.begin(), distances.begin() + distances.size() / 2, distances.end());
    // A 440-Hz wave at 44.1 kHz crosses every 100.2 samples, so the median distance is 100 or 101.
    const double hertz = 44100.0 / static_cast<double>(distances[distances.size() / 2]);
    EXPECT_NEAR(hertz, 440.0, 5.0);
    EXPECT_FALSE(QFileInfo::exists(documents->filePath(QString::fromLatin1(WavFileManager::fileName))));
}

}  // namespace
