/*
 * Prefixes a relative path with the source directory fixed at compile time.
 */
#include "source_tree.h"

QString sourceTreePath(const QString& relative) {
    return QStringLiteral(TAVRION_SOURCE_DIR "/") + relative;
}
