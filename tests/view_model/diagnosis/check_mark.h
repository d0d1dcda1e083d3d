#pragma once

#include "diagnostic/device_log_results.h"

// A check result as one letter for compact expectations: T passed, F failed, ? not known.
inline char mark(const CheckResult& r) {
    return r ? (*r ? 'T' : 'F') : '?';
}
