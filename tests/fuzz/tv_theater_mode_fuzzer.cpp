// The TV audio-destination check on any log: nothing found is never a confirmed mode.
#include "device_log_fuzz_input.h"
#include "diagnostic/device_log_parsers.h"
#include "fuzz_environment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TvTheaterModeStatusResult result = detectTvTheaterMode(device_log_fuzz::text(data, size));
    if (!result.isTvMode && result.confirmed) device_log_fuzz::fail();
    return 0;
}
