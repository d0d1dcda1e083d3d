#pragma once

#include <QStringList>

// Registers the application's typefaces with the font database: Noto Sans and Noto Serif CJK JP from
// the system's font folders and "Special Elite" from the build tree (or the folder in
// TAVRION_FONT_DIR). A missing file is logged and skipped, so the application always starts. The
// families are reachable by the names the theme uses: "Noto Sans JP", "Noto Serif JP", "Special Elite".
// "Special Elite" is registered without its style name, so that the Japanese beside it is drawn by the
// CJK face of the text's weight, and with an ascent and descent that hold all of its ink, so that no box
// measured from the face cuts the top of a glyph.
// A face the system's font database already holds is not added again. Returns the families that are
// reachable through these files.
QStringList registerAppFonts();

// Whether a family name the theme uses resolves to an installed face.
[[nodiscard]] bool isAppFontAvailable(const QString& family);
