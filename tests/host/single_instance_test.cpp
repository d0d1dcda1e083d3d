/*
 * Tests the guard that lets only one copy of the program run. A SingleInstance that claims a name
 * emits activationRequested each time a later instance tries the same name and fails. A leftover
 * plain file at that name does not block a new claim. defaultName puts the name inside
 * XDG_RUNTIME_DIR only when that folder exists. A fixture then starts the real program twice as
 * child processes, with an offscreen platform and a private home, and checks standard error and
 * the exit code of each start.
 */
#include "host/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {
// Polls done while running the Qt event loop in slices of at most 20 ms, so queued socket signals
// can be delivered between checks. After the limit it calls done once more, so a condition that
// turned true during the last slice still counts.
bool waitFor(const std::function<bool()>& done, int limitMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}
}  // namespace

// The name lies in a fresh temporary folder, so no other run or test shares it. The count must be
// 1 after the second claim and 2 after the third, which shows the first instance keeps listening
// after it has served one request.
TEST(SingleInstance, SecondClaimFailsAndCallsTheFirstToTheFront) {
    QTemporaryDir folder;
    const QString name = QDir(folder.path()).filePath(QStringLiteral("TAVRION Engine"));
    SingleInstance first(name);
    // The spy is attached before any claim, so every emission is counted.
    QSignalSpy raised(&first, &SingleInstance::activationRequested);
    ASSERT_TRUE(first.claim());

    SingleInstance second(name);
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(waitFor([&] { return raised.count() == 1; }));

    SingleInstance third(name);
    EXPECT_FALSE(third.claim());
    EXPECT_TRUE(waitFor([&] { return raised.count() == 2; }));
}

// An empty file at the name stands for what a crashed run leaves behind. The claim must still
// succeed, and the claim after it must still fail, so the name really holds a live listener again.
TEST(SingleInstance, LeftoverSocketFileOfACrashedRunIsReplaced) {
    QTemporaryDir folder;
    const QString name = QDir(folder.path()).filePath(QStringLiteral("TAVRION Engine"));
    {
        // The inner scope closes the file before the claim, so only its presence on disk matters.
        QFile leftover(name);
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    }
    SingleInstance first(name);
    EXPECT_TRUE(first.claim());
    SingleInstance second(name);
    EXPECT_FALSE(second.claim());
}

// defaultName reads the variable at call time. An existing folder yields the folder joined with
// the bare name, and a path that does not exist yields the bare name alone. The saved value is put
// back at the end, and EXPECT lets the test run on to that point even after a failure.
TEST(SingleInstance, DefaultNameIsThePerUserRuntimeFolderWhenThereIsOne) {
    QTemporaryDir folder;
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8());
    EXPECT_EQ(SingleInstance::defaultName(), QDir(folder.path()).filePath(QStringLiteral("TAVRION Engine")));
    qputenv("XDG_RUNTIME_DIR", QDir(folder.path()).filePath(QStringLiteral("missing")).toUtf8());
    EXPECT_EQ(SingleInstance::defaultName(), QStringLiteral("TAVRION Engine"));
    qputenv("XDG_RUNTIME_DIR", saved);
}

// Two real starts of the program, as a user would make them.
class ZebProgram : public ::testing::Test {
protected:
    // Both processes get the same environment, so both compute the same instance name, and every
    // home, temp and XDG folder points into the one temporary directory.
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const char* variable :
             {"XDG_RUNTIME_DIR", "TMPDIR", "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            environment.insert(QString::fromLatin1(variable), home_.path());
        // No session bus: the program's secure store keeps to its file in the private home.
        environment.insert(
            QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
            QStringLiteral("unix:path=") + QDir(home_.path()).filePath(QStringLiteral("no-bus")));
        for (QProcess* process : {&first_, &second_}) {
            process->setProcessEnvironment(environment);
            // The program path comes from the ZEB_PROGRAM build definition.
            process->setProgram(QStringLiteral(ZEB_PROGRAM));
        }
    }
    // Any child still running is killed and waited for up to 5 s, so a failed test leaves no
    // process behind.
    void TearDown() override {
        for (QProcess* process : {&first_, &second_}) {
            if (process->state() == QProcess::NotRunning) continue;
            process->kill();
            process->waitForFinished(5000);
        }
    }
    // Reads the process's log (standard error) until it holds `line`.
    static bool waitForLog(QProcess& process, QByteArray& log, const QByteArray& line) {
        QElapsedTimer clock;
        clock.start();
        // The loop ends when the line appears, after 20 s, or when the process has ended. The read
        // after the loop picks up output written just before exit. The log is kept in the caller's
        // buffer, so a later call also searches text an earlier call already read.
        while (!log.contains(line) && clock.elapsed() < 20000 && process.state() != QProcess::NotRunning) {
            process.waitForReadyRead(200);
            log += process.readAllStandardError();
        }
        log += process.readAllStandardError();
        return log.contains(line);
    }

    QTemporaryDir home_;
    QProcess first_;
    QProcess second_;
};

// The argument "two words" contains a space, and the count of 2 shows it stayed one argument. The
// second start gets no arguments, must exit normally with code 1 and name the running instance.
// Only after that may the first log the raise, and it must still be running.
TEST_F(ZebProgram, SecondStartExitsWithOneAndBringsTheFirstToTheFront) {
    QByteArray firstLog;
    first_.setArguments({QStringLiteral("--mode"), QStringLiteral("two words")});
    first_.start();
    ASSERT_TRUE(waitForLog(first_, firstLog, "Watching for a second start")) << firstLog.toStdString();
    // The program name is not handed on.
    EXPECT_TRUE(waitForLog(first_, firstLog, "starting with 2 argument(s)")) << firstLog.toStdString();
    EXPECT_FALSE(firstLog.contains("Brought the window to the front"));

    second_.start();
    ASSERT_TRUE(second_.waitForFinished(20000));
    EXPECT_EQ(second_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second_.exitCode(), 1);
    EXPECT_TRUE(second_.readAllStandardError().contains("Another instance is running"));

    EXPECT_TRUE(waitForLog(first_, firstLog, "Brought the window to the front")) << firstLog.toStdString();
    EXPECT_EQ(first_.state(), QProcess::Running);
}
