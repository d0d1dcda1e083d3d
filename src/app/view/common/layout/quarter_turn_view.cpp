/*
 * Shows a widget turned a quarter turn inside a graphics view. The widget goes into a scene of the
 * view's own through a proxy rotated by 90 degrees, and the scene rect is the proxy's turned
 * bounds. The view filters the widget's layout requests and resizes, so each change resizes the
 * widget to its preferred size and fits the scene again; the view's own resizes only fit it again.
 */
#include "view/common/layout/quarter_turn_view.h"

#include <QEvent>
#include <QResizeEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>

QuarterTurnView::QuarterTurnView(QWidget* content, QWidget* parent)
    : QGraphicsView(parent), content_(content) {
    setObjectName(QStringLiteral("QuarterTurnView"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("background: transparent;"));
    viewport()->setAutoFillBackground(false);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    auto* scene = new QGraphicsScene(this);
    setScene(scene);
    content_->setAttribute(Qt::WA_TranslucentBackground);
    proxy_ = scene->addWidget(content_);
    proxy_->setRotation(90);
    content_->installEventFilter(this);
    fit();
}

QSize QuarterTurnView::sizeHint() const {
    // The widget's preferred size, at least its minimum, with the sides swapped: a 300×100 widget
    // asks for 100×300.
    return content_->sizeHint().expandedTo(content_->minimumSize()).transposed();
}

bool QuarterTurnView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize))
        fit();
    return QGraphicsView::eventFilter(watched, event);
}

void QuarterTurnView::fit() {
    content_->resize(content_->sizeHint().expandedTo(content_->minimumSize()));
    // Turned clockwise about its corner, the widget lies left of the origin: the scene starts there.
    const QRectF turned = proxy_->sceneBoundingRect();
    scene()->setSceneRect(turned);
    // This tells the holder's layout that the swapped size hint may have changed.
    updateGeometry();
    fitInView(turned, Qt::KeepAspectRatio);
}

void QuarterTurnView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    // A window too small for the turned widget shows all of it, smaller.
    fitInView(sceneRect(), Qt::KeepAspectRatio);
}

// The parent widget comes first; a widget with no parent that is shown in a scene through a proxy
// is held by that scene's first view, and otherwise by nothing.
QWidget* holderOf(const QWidget* widget) {
    if (widget == nullptr) return nullptr;
    if (QWidget* parent = widget->parentWidget()) return parent;
    if (const QGraphicsProxyWidget* proxy = widget->graphicsProxyWidget()) {
        if (const QGraphicsScene* scene = proxy->scene(); scene && !scene->views().isEmpty())
            return scene->views().constFirst();
    }
    return nullptr;
}
