#include "view/common/text/scrolled_text_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <optional>

namespace {

// What a reader's key does to the text's scroll bar; none for any other key.
std::optional<QAbstractSlider::SliderAction> scrollingBy(const QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
    switch (key.key()) {
        case Qt::Key_Up:
            return QAbstractSlider::SliderSingleStepSub;
        case Qt::Key_Down:
            return QAbstractSlider::SliderSingleStepAdd;
        case Qt::Key_PageUp:
            return QAbstractSlider::SliderPageStepSub;
        case Qt::Key_PageDown:
            return QAbstractSlider::SliderPageStepAdd;
        case Qt::Key_Home:
            return QAbstractSlider::SliderToMinimum;
        case Qt::Key_End:
            return QAbstractSlider::SliderToMaximum;
        default:
            return std::nullopt;
    }
}

}  // namespace

ScrolledTextKeys::ScrolledTextKeys(QScrollArea& area) : QObject(&area), area_(area) {
    // The visible part passes its focus to the area, which Tab passes over as a page that only scrolls:
    // here it keeps the focus itself.
    area.viewport()->setFocusProxy(nullptr);
    area.viewport()->installEventFilter(this);
    // A text the area shows whole has nothing for the keys to do: it is no stop until it grows past it.
    const auto followRange = [&area] {
        area.viewport()->setFocusPolicy(area.verticalScrollBar()->maximum() > 0 ? Qt::StrongFocus
                                                                                : Qt::NoFocus);
    };
    connect(area.verticalScrollBar(), &QScrollBar::rangeChanged, this, followRange);
    followRange();
}

bool ScrolledTextKeys::eventFilter(QObject* watched, QEvent* event) {
    // The type first: the area's own destruction sends the viewport events after the area stopped being
    // a scroll area.
    if (event->type() != QEvent::KeyPress || watched != area_.viewport()) return false;
    // The text's own stop, or a text in it that a click gave the focus to and that leaves these keys
    // alone; a key or link inside the area keeps its keys, as Tab reaches it.
    const QWidget* focused = QApplication::focusWidget();
    const bool reading =
        focused == area_.viewport() || (focused != nullptr && area_.viewport()->isAncestorOf(focused) &&
                                        (focused->focusPolicy() & Qt::TabFocus) == 0);
    const std::optional<QAbstractSlider::SliderAction> action = scrollingBy(*static_cast<QKeyEvent*>(event));
    if (!reading || !action) return false;
    area_.verticalScrollBar()->triggerAction(*action);
    return true;
}

void scrollTextByKeys(QScrollArea& area) {
    new ScrolledTextKeys(area);
}
