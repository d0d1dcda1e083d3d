/*
 * Builds a centred, wrapping label that shows a fixed failure line with `reason` below it; the
 * caller owns the label.
 */
#include "view/app/start_failure_page.h"

#include <QLabel>

QWidget* startFailurePage(const QString& reason) {
    auto* page = new QLabel(QStringLiteral("TAVRION Engine could not start.\n") + reason);
    page->setAlignment(Qt::AlignCenter);
    page->setWordWrap(true);
    page->setStyleSheet(QStringLiteral("background: #ff191919; color: #e6ffffff; padding: 24px;"));
    return page;
}
