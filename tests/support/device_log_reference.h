#pragma once

// Plain, slow transcriptions of the device-log rules, to check the fast code against; the tests and the
// fuzz targets share them.

#include "diagnostic/device_log_lines.h"

#include <QString>

#include <vector>

namespace device_log_reference {

// The hot-plug burst search as nested loops over the ascending times (cubic on a storm).
inline int bursts(const std::vector<device_log::Seconds>& t) {
    const std::size_t n = t.size();
    int found = 0;
    std::size_t a = 0;
    while (n >= 3 && a < n - 2 && found < 2) {
        bool burst = false;
        std::size_t k = 0;
        for (std::size_t j = a + 1; j < n - 1 && !burst; ++j) {
            if (t[j] - t[a] > 2) break;
            for (k = j + 1; k < n; ++k) {
                const device_log::Seconds gap = t[k] - t[j];
                if (gap == 0) continue;
                burst = gap <= 6;
                break;
            }
        }
        if (burst) {
            ++found;
            a = k + 1;
        } else {
            ++a;
        }
    }
    return found;
}

// The join tried overlap by overlap, longest first (quadratic).
inline QString join(const QString& old, const QString& next) {
    if (next.isEmpty()) return old;
    if (old.isEmpty()) return next;
    qsizetype firstLineEnd = -1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < next.size(); ++i) {
        if (next[i] != u'\n') continue;
        if (!next.mid(lineStart, i - lineStart).trimmed().isEmpty()) {
            firstLineEnd = i;
            break;
        }
        lineStart = i + 1;
    }
    if (firstLineEnd < 0) return next;
    for (qsizetype n = std::min(old.size(), next.size()); n > firstLineEnd; --n) {
        const qsizetype start = old.size() - n;
        const bool atLineStart = start == 0 || old[start - 1] == u'\n';
        if (atLineStart && old.endsWith(next.left(n))) return old + next.mid(n);
    }
    return next;
}

}  // namespace device_log_reference
