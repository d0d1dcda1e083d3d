#pragma once

#include "platform/process_exit.h"

// Ends the process on the spot: no exit handlers, no destructors, no pending writes.
class ImmediateProcessExit final : public ProcessExit {
public:
    void exit(int code) override;
};
