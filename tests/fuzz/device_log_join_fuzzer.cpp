// Cleaning and joining captures: the input is cut in two at a place chosen by its first byte, the
// earlier log and the new capture. The joined log ends with the cleaned capture, joining it again
// changes nothing, and on short texts the join equals the overlap-by-overlap search.
#include "../support/device_log_reference.h"
#include "device_log_fuzz_input.h"
#include "diagnostic/device_log_text.h"
#include "fuzz_environment.h"

namespace {

constexpr qsizetype kCompareUpTo = 600;

[[nodiscard]] bool isSkippedControl(QChar c) {
    return c.unicode() < 32 && c != u'\n' && c != u'\r';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString all = device_log_fuzz::text(data, size);
    const qsizetype cut = size == 0 ? 0 : all.size() * data[0] / 256;
    const QString old = all.left(cut);
    const QString capture = all.mid(cut);

    const QString cleaned = sanitizeDiagnosticText(capture);
    if (!capture.endsWith(cleaned)) device_log_fuzz::fail();
    if (!cleaned.isEmpty() && isSkippedControl(cleaned.front())) device_log_fuzz::fail();
    if (sanitizeDiagnosticText(cleaned) != cleaned) device_log_fuzz::fail();

    const QString joined = appendWithoutDuplication(old, cleaned);
    if (cleaned.isEmpty() ? joined != old : !joined.endsWith(cleaned)) device_log_fuzz::fail();
    if (appendWithoutDuplication(joined, cleaned) != joined) device_log_fuzz::fail();
    if (old.size() + cleaned.size() <= kCompareUpTo && joined != device_log_reference::join(old, cleaned))
        device_log_fuzz::fail();
    return 0;
}
