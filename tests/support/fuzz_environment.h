#pragma once

#include "core/logger.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

// What a fuzz target sets up once, from its LLVMFuzzerInitialize: a Qt application on the offscreen
// platform, for targets whose code posts events or makes widgets, and a logger that writes nothing
// (the fuzzer's own output stays readable and no time goes to formatting lines).
inline void startFuzzEnvironment(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    logger().setConsoleEnabled(false);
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
