// The +5 V input check on any log.
#include "device_log_fuzz_input.h"
#include "diagnostic/device_log_parsers.h"
#include "fuzz_environment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)detectHdmiRxStatus(device_log_fuzz::text(data, size));
    return 0;
}
