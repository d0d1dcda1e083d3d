#pragma once

// Ends the application process. Used where the user chooses to close the application after a firmware
// update, when the devices restart on their own and nothing of this run is worth keeping.
class ProcessExit {
public:
    virtual ~ProcessExit() = default;
    // Ends the process at once with `code`: nothing is saved, closed or run first.
    virtual void exit(int code) = 0;
};
