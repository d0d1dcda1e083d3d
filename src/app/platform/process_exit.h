#pragma once

// Ends the application process. Used where the user chooses to close the application after a firmware
// update, when the devices restart on their own and nothing of this run is worth keeping, and at the
// end of the application reset, when nothing of this run may be written any more.
class ProcessExit {
public:
    virtual ~ProcessExit() = default;
    // Ends the process at once with `code`: nothing is saved, closed or run first.
    virtual void exit(int code) = 0;
};

// Ends the process through the registered service; without one it logs that the application stays
// open and returns.
void exitProcess(int code);
