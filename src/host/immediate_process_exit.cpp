#include "host/immediate_process_exit.h"

#include <cstdio>
#include <cstdlib>

void ImmediateProcessExit::exit(int code) {
    // Only what was already written to the console goes out; nothing of the application runs.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}
