// The ARC check, with the logical-address and linkage checks taken from the first byte.
#include "device_log_fuzz_input.h"
#include "diagnostic/device_log_parsers.h"
#include "fuzz_environment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CecLogicalAddressStatusResult logical{device_log_fuzz::firstCheck(data, size)};
    const TvHdmiLinkageStatusResult linkage{device_log_fuzz::secondCheck(data, size)};
    const auto result = detectArcConnectionStatus(device_log_fuzz::text(data, size), logical, linkage);
    if ((logical.ok != true || linkage.ok != true) && (result.ok || result.reason)) device_log_fuzz::fail();
    // A failure always says why, and nothing else does.
    if ((result.ok == false) != result.reason.has_value()) device_log_fuzz::fail();
    return 0;
}
