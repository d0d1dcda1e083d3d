#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A private PulseAudio server for the tests that use real audio: a null sink to play to and a tone
// source whose description is given, so recording finds it by label. The server runs in a runtime
// folder of its own, and this process talks to it alone. Qt lists no monitor sources as inputs, so
// the tone source stands in for a microphone. Make it before anything touches Qt Multimedia.
class PulseAudioServer {
public:
    explicit PulseAudioServer(const QString& sourceDescription);
    ~PulseAudioServer();
    PulseAudioServer(const PulseAudioServer&) = delete;
    PulseAudioServer& operator=(const PulseAudioServer&) = delete;

    [[nodiscard]] bool isRunning() const { return failure_.isEmpty(); }
    // Why no server could be started, for the skip message.
    [[nodiscard]] const QString& failure() const { return failure_; }

    static constexpr const char* sinkName = "tavrion_test_sink";

private:
    QTemporaryDir runtime_;
    QProcess process_;
    QString failure_;
};
