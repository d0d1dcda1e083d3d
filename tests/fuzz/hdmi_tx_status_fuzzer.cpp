// The output check on any log: it must end, whatever the log holds.
#include "device_log_fuzz_input.h"
#include "diagnostic/device_log_parsers.h"
#include "fuzz_environment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)detectHdmiTxStatus(device_log_fuzz::text(data, size));
    return 0;
}
