#pragma once

#include "core/logger.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every fuzz target sets up once: a Qt application on the offscreen platform, for targets whose
// code posts events or makes widgets, and a logger that writes nothing (the fuzzer's own output stays
// readable and no time goes to formatting lines). A target includes this header once, in its one
// file, and so defines no LLVMFuzzerInitialize of its own.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    logger().setConsoleEnabled(false);
    return 0;
}

// Writes the input to the file `name` in a folder kept for the run, for targets that read files, and
// gives its path; whatever a previous input left beside it (a file set aside) is removed. The folder is
// in memory where the system offers it: the stores sync their files to disk on every write.
inline QString writeFuzzFile(const QString& name, const uint8_t* data, size_t size) {
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/fuzz-XXXXXX"));
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size)) {
        std::fprintf(stderr, "cannot write the input to %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}

// A check of a fuzz target that failed: reported and ended like a crash, so the fuzzer keeps the input.
[[noreturn]] inline void fuzzCheckFailed(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

#define FUZZ_CHECK(condition)                          \
    do {                                               \
        if (!(condition)) fuzzCheckFailed(#condition); \
    } while (false)
