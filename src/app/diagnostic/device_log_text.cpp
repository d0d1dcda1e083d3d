#include "diagnostic/device_log_text.h"

#include "core/logger.h"

#include <vector>

namespace {

// The shortest overlap that covers the first complete non-blank line of `next`, its LF included; none
// when `next` holds no such line.
[[nodiscard]] qsizetype shortestRealOverlap(const QString& next) {
    qsizetype lineStart = 0;
    for (qsizetype lf = next.indexOf(u'\n'); lf >= 0; lf = next.indexOf(u'\n', lineStart)) {
        if (!QStringView(next).sliced(lineStart, lf - lineStart).trimmed().isEmpty()) return lf + 1;
        lineStart = lf + 1;
    }
    return -1;
}

// prefix[i]: the length of the longest proper border of next[0..i].
[[nodiscard]] std::vector<qsizetype> prefixFunction(const QString& next) {
    std::vector<qsizetype> prefix(static_cast<std::size_t>(next.size()), 0);
    for (qsizetype i = 1; i < next.size(); ++i) {
        qsizetype k = prefix[static_cast<std::size_t>(i - 1)];
        while (k > 0 && next[i] != next[k]) k = prefix[static_cast<std::size_t>(k - 1)];
        if (next[i] == next[k]) ++k;
        prefix[static_cast<std::size_t>(i)] = k;
    }
    return prefix;
}

// The longest suffix of `old` that is a prefix of `next` and counts as an overlap; 0 when none does.
[[nodiscard]] qsizetype overlapOf(const QString& old, const QString& next) {
    const qsizetype shortest = shortestRealOverlap(next);
    if (shortest < 0 || shortest > old.size()) return 0;
    const std::vector<qsizetype> prefix = prefixFunction(next);
    // Run the matcher over the tail of `old` that could hold an overlap; `matched` ends as the longest
    // suffix of `old` that is a prefix of `next`.
    qsizetype matched = 0;
    for (qsizetype i = std::max<qsizetype>(0, old.size() - next.size()); i < old.size(); ++i) {
        if (matched == next.size()) matched = prefix[static_cast<std::size_t>(matched - 1)];
        while (matched > 0 && old[i] != next[matched])
            matched = prefix[static_cast<std::size_t>(matched - 1)];
        if (old[i] == next[matched]) ++matched;
    }
    // Every shorter suffix-prefix is a border of the longest: walk them longest first.
    for (qsizetype n = matched; n >= shortest; n = prefix[static_cast<std::size_t>(n - 1)]) {
        const qsizetype start = old.size() - n;
        if (start == 0 || old[start - 1] == u'\n') return n;
    }
    return 0;
}

}  // namespace

QString sanitizeDiagnosticText(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && text[first].unicode() < 32 && text[first] != u'\n' && text[first] != u'\r')
        ++first;
    return first == 0 ? text : text.sliced(first);
}

QString appendWithoutDuplication(const QString& old, const QString& next) {
    if (next.isEmpty()) return old;
    if (old.isEmpty()) return next;
    const qsizetype overlap = overlapOf(old, next);
    logger().info(QStringLiteral("Log append: detected overlap of %1 characters.").arg(overlap));
    if (overlap == 0) return next;
    QString joined = old;
    joined.append(QStringView(next).sliced(overlap));
    return joined;
}
