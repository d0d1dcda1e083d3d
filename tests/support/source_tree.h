#pragma once

#include <QString>

// A path inside the source tree, for tests that read files shipped with the sources. The tree's
// location is compiled into one file only, so the other sources compile alike in any checkout and a
// compiler cache serves a clone in another folder.
QString sourceTreePath(const QString& relative);
