// The TV linkage check, with the output check taken from the first byte.
#include "device_log_fuzz_input.h"
#include "diagnostic/device_log_parsers.h"
#include "fuzz_environment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const HdmiTxStatusResult hdmiTx{device_log_fuzz::firstCheck(data, size)};
    const auto result = detectTvHdmiLinkageStatus(device_log_fuzz::text(data, size), hdmiTx);
    if (hdmiTx.ok != true && result.ok) device_log_fuzz::fail();
    return 0;
}
