/*
 * Exercises the program's own WAV file manager against a temporary documents folder provided
 * through the test's context. The manager keeps one file path in that folder. init removes any
 * leftover file there. stopRecord moves a finished file into memory and deletes it. startPlayback
 * writes the in-memory recording back to the file, and stopPlayback removes it again. Before init,
 * or without a documents folder, there is no path, so the start calls return an empty string and
 * nothing is written.
 */
#include "services/wav_file_manager.h"

#include "app_main.h"

#include "app_context.h"
#include "log_capture.h"
#include "temp_documents_folder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Each test gets its own context and temporary folder, and tests that need a path call init
// themselves.
class WavFileBench : public ::testing::Test {
protected:
    // The body runs after every member is built, so `documents` already exists when it is handed
    // to the context.
    WavFileBench() { context.provide<DocumentsFolder>(documents); }
    QString wavPath() const { return documents->filePath(QStringLiteral("Velmaro.wav")); }
    void writeFile(const QByteArray& bytes) const {
        QFile file(wavPath());
        // Truncate means a shorter write leaves no tail of an earlier file; a failing ASSERT here
        // returns only from this helper, not from the test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray readFile() const {
        QFile file(wavPath());
        // A missing or unreadable file reads as an empty array, so pair this with QFile::exists
        // wherever absence matters.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    AppContext context;
    std::shared_ptr<TempDocumentsFolder> documents = std::make_shared<TempDocumentsFolder>();
    WavFileManager& files = wavFileManager();
};

// Without init, setRecording is accepted, but both starts return an empty string and neither stop
// creates a file.
TEST_F(WavFileBench, BeforeInitNothingHasAPathAndNothingIsWritten) {
    files.setRecording(QByteArrayLiteral("RIFF"));
    EXPECT_EQ(files.startRecord(), QString());
    EXPECT_EQ(files.startPlayback(), QString());
    files.stopRecord();
    files.stopPlayback();
    EXPECT_FALSE(QFile::exists(wavPath()));
}

// init deletes the leftover without loading it, so the recording stays unset.
TEST_F(WavFileBench, LeftoverFileOfAnEarlierRunIsRemovedAtInit) {
    writeFile("left by the last run");
    files.init();
    EXPECT_EQ(files.path(), std::optional(wavPath()));
    EXPECT_FALSE(QFile::exists(wavPath()));
    EXPECT_FALSE(files.recording().has_value());
}

// The test writes the file the way a recorder would. "RIFF 12 bytes" is 13 characters, which is
// why the log line says 13 byte.
TEST_F(WavFileBench, FinishedRecordingMovesFromFileToMemory) {
    files.init();
    LogCapture log;
    EXPECT_EQ(files.startRecord(), wavPath());
    writeFile("RIFF 12 bytes");
    files.stopRecord();
    EXPECT_EQ(files.recording(), std::optional(QByteArrayLiteral("RIFF 12 bytes")));
    EXPECT_FALSE(QFile::exists(wavPath()));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("#### startRecord ") + wavPath()));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("file size: 13 byte")));
}

// When there is no file on disk, stopRecord leaves the recording already in memory as it was.
TEST_F(WavFileBench, MissingRecordingFileKeepsTheEarlierRecording) {
    files.init();
    files.setRecording(QByteArrayLiteral("earlier"));
    files.stopRecord();
    EXPECT_EQ(files.recording(), std::optional(QByteArrayLiteral("earlier")));
}

// The cases share one manager, and their order matters. A recording can be set but never unset, so
// "no recording yet" only holds as the first case. An empty recording still yields the path but
// writes no file.
TEST_F(WavFileBench, PlaybackFileExistsOnlyBetweenStartAndStop) {
    struct Case {
        const char* name;
        std::optional<QByteArray> recording;
        QString expectedPath;
        bool fileWritten;
    };
    files.init();
    const Case cases[] = {
        {"no recording yet", std::nullopt, QString(), false},
        {"empty recording", QByteArray(), wavPath(), false},
        {"a recording", QByteArrayLiteral("RIFF sound"), wavPath(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears any file the previous case left before this case sets its state.
        files.stopPlayback();
        if (c.recording) files.setRecording(*c.recording);
        EXPECT_EQ(files.startPlayback(), c.expectedPath);
        EXPECT_EQ(QFile::exists(wavPath()), c.fileWritten);
        if (c.fileWritten) {
            EXPECT_EQ(readFile(), *c.recording);
        }
        files.stopPlayback();
        EXPECT_FALSE(QFile::exists(wavPath()));
    }
}

// A longer stale file must be replaced entirely, so exactly the five bytes of "short" are read
// back.
TEST_F(WavFileBench, PlaybackReplacesALongerFileCompletely) {
    files.init();
    writeFile("a much longer stale file than the recording");
    files.setRecording(QByteArrayLiteral("short"));
    ASSERT_EQ(files.startPlayback(), wavPath());
    EXPECT_EQ(readFile(), QByteArrayLiteral("short"));
}

// The start-up step runs init and calls its completion before returning, since `done` is checked
// straight after; startRecord then has a path.
TEST_F(WavFileBench, StartUpStepRemovesTheLeftoverFileBeforeGoingOn) {
    writeFile("left by the last run");
    bool done = false;
    const StartupSteps steps = defaultStartupSteps();
    ASSERT_TRUE(steps.initWavFiles);
    steps.initWavFiles([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(QFile::exists(wavPath()));
    EXPECT_EQ(files.startRecord(), wavPath());
}

// No DocumentsFolder is provided here, so init only logs and leaves the path unset.
TEST(WavFileManager, WithoutADocumentsFolderNothingCanBeRecorded) {
    AppContext context;
    LogCapture log;
    wavFileManager().init();
    EXPECT_FALSE(wavFileManager().path().has_value());
    EXPECT_EQ(wavFileManager().startRecord(), QString());
    EXPECT_TRUE(log.contains(QStringLiteral("No documents folder")));
}

}  // namespace
