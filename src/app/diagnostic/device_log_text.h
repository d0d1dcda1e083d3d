#pragma once

#include <QString>

// The transmitter's log as the self-diagnosis keeps it: each capture cleaned, then joined to the text
// that earlier captures of this run brought.

// `text` without the control characters that the device leaves before its first line (NUL fill and the
// like); LF and CR stay, so the line structure is untouched.
[[nodiscard]] QString sanitizeDiagnosticText(const QString& text);

// `next` joined to `old`. The device's log is a ring, so a new capture usually repeats the end of the
// previous one: the longest overlap is written once. An overlap counts only when it starts at a line
// start of `old` and covers at least the first complete non-blank line of `next`, so a shared line break
// or a few shared characters do not glue a restarted log onto the old one. Without an overlap the
// result is `next` alone. An empty side gives the other one back.
[[nodiscard]] QString appendWithoutDuplication(const QString& old, const QString& next);
