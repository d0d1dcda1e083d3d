// The ARC stream-format check, with the ARC check taken from the first byte.
#include "device_log_fuzz_input.h"
#include "diagnostic/device_log_parsers.h"
#include "fuzz_environment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ArcConnectionStatusResult arc{device_log_fuzz::firstCheck(data, size), std::nullopt};
    const auto result = detectArcPcmStatus(device_log_fuzz::text(data, size), arc);
    if (arc.ok != true && result.ok) device_log_fuzz::fail();
    return 0;
}
