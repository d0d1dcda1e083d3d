/*
 * Starts a private pulseaudio daemon in its own temporary runtime folder, waits for its native
 * socket, then points this process's PulseAudio clients at it. Each setup step that fails records
 * a reason in failure_ and returns, leaving the later steps undone. The destructor stops the
 * daemon if it still runs.
 */
#include "pulse_audio_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>

PulseAudioServer::PulseAudioServer(const QString& sourceDescription) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty()) {
        failure_ = QStringLiteral("pulseaudio is not installed");
        return;
    }
    if (!runtime_.isValid()) {
        failure_ = QStringLiteral("no runtime folder for the audio server");
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    // An inherited server address is dropped so the daemon does not start with it.
    environment.remove(QStringLiteral("PULSE_SERVER"));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(
        program,
        {QStringLiteral("--daemonize=no"), QStringLiteral("-n"), QStringLiteral("--system=false"),
         QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
         QStringLiteral("--log-level=error"), QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix"), QStringLiteral("-L"),
         QStringLiteral("module-null-sink sink_name=%1").arg(QLatin1String(sinkName)), QStringLiteral("-L"),
         QStringLiteral("module-sine-source source_name=tavrion_test_tone rate=44100 frequency=440 "
                        "source_properties='device.description=\"%1\"'")
             .arg(sourceDescription)});
    if (!process_.waitForStarted(5000)) {
        failure_ = QStringLiteral("pulseaudio did not start: ") + process_.errorString();
        return;
    }
    const QString socket = runtime_.filePath(QStringLiteral("pulse/native"));
    QElapsedTimer clock;
    clock.start();
    // Polls every 50 ms for up to 10 s of real time, and stops early if the daemon exits.
    while (!QFileInfo::exists(socket) && process_.state() == QProcess::Running && clock.elapsed() < 10'000) {
        // Used as a short sleep that also returns as soon as the process ends.
        process_.waitForFinished(50);
    }
    if (!QFileInfo::exists(socket)) {
        failure_ =
            QStringLiteral("pulseaudio did not open its socket (exit code %1)").arg(process_.exitCode());
        return;
    }
    // Set only once the socket exists, so a failed start leaves this process's environment as it
    // was.
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
}

PulseAudioServer::~PulseAudioServer() {
    // Covers both a daemon that never started and one that has already exited.
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    // A polite stop first; if the daemon is not gone after 5 s it is killed and waited for again.
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(5000);
}
