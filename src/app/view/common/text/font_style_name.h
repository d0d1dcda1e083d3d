#pragma once

#include <QByteArray>

#include <optional>

// A TrueType or OpenType font file (one face, not a collection) with its style names (name records 2
// and 17) emptied; everything else as it was. None when the bytes are not such a file or its name
// table lies outside them.
//
// Why: when a text's first family lacks a glyph, Qt looks the glyph up in the fallback families by the
// style name of that first face, before weight. The typewriter face has one face, called "Regular", so
// bold Japanese beside it came from the regular CJK face thickened by the rasteriser, whose hollow
// strokes cut the left side of に. A face without a style name lets every fallback be chosen by weight.
[[nodiscard]] std::optional<QByteArray> withoutStyleName(const QByteArray& font);
