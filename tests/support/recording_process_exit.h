#pragma once

#include "platform/process_exit.h"

#include <vector>

// Records the exit codes asked for; the test process goes on.
class RecordingProcessExit final : public ProcessExit {
public:
    void exit(int code) override { codes.push_back(code); }

    std::vector<int> codes;
};
