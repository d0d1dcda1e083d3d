#pragma once

class QFont;
class QString;

// How far, in whole logical pixels, the middle of the letters of `text` lies below the middle of its line
// in `font` (negative: above). A typewriter face with a deep descent draws its letters high in their
// line, so an icon centred on the line box would stand below such a word; moved by this much, it stands
// on the word's line. The letters are measured on the first one as a capital, so that descenders do not
// count; Japanese letters come from a Japanese face, which keeps them in the middle (0).
[[nodiscard]] int capitalsOffset(const QFont& font, const QString& text);
