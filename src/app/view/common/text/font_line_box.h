#pragma once

#include <QByteArray>

#include <optional>

// A TrueType or OpenType font file (one face, not a collection) whose ascent and descent (in its hhea
// and OS/2 tables) reach at least as far as the highest and the lowest ink of its glyphs (the bounds
// in its head table); everything else as it was. None when the bytes are not such a file or lack the
// head or hhea table.
//
// Why: every box a text is laid out in is measured from its face's ascent and descent. The typewriter
// face declares an ascent no higher than its capitals, while its brackets, digits and accents reach
// well above it, so a box that fits the line exactly cut their tops.
[[nodiscard]] std::optional<QByteArray> withLineBoxOverInk(const QByteArray& font);
