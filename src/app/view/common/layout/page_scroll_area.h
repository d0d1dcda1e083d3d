#pragma once

#include <QScrollArea>

// A vertical scrolling area that lets the page's background show through, with a slim scroll bar
// that suits the dark pages.
[[nodiscard]] QScrollArea* pageScrollArea(QWidget* parent = nullptr);
