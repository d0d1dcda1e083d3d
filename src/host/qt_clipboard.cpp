#include "host/qt_clipboard.h"

#include "core/logger.h"

#include <QClipboard>
#include <QGuiApplication>

bool QtClipboard::setText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        logger().warning(QStringLiteral("Clipboard: the system offers none"));
        return false;
    }
    clipboard->setText(text);
    // A write the system refused leaves the old contents in place; only a read-back tells.
    if (clipboard->text() != text) {
        logger().warning(QStringLiteral("Clipboard: the text did not arrive"));
        return false;
    }
    return true;
}
