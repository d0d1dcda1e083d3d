/*
 * Checks in a death test that ImmediateProcessExit ends the child with the given code, 0 or 3,
 * without running a handler registered with atexit.
 */
#include "host/immediate_process_exit.h"

#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {
void sayGoodbye() {
    std::fputs("exit handler ran\n", stderr);
}
}  // namespace

TEST(ImmediateProcessExit, EndsWithTheCodeAndRunsNothingFirst) {
    // The threadsafe style runs each death test in a freshly started copy of the test binary.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int code : {0, 3}) {
        SCOPED_TRACE(code);
        EXPECT_EXIT(
            {
                std::atexit(sayGoodbye);
                ImmediateProcessExit().exit(code);
            },
            ::testing::ExitedWithCode(code), ::testing::Not(::testing::HasSubstr("exit handler ran")));
    }
}
