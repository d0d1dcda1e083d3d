#include "view/common/input/keyboard_focus_ring.h"

#include "view/common/layout/screen_scaling.h"
#include "view/common/theme/app_theme_data.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>

namespace {

// A rounded line around the whole of its rectangle, in the theme's primary colour.
class RingMark : public QWidget {
public:
    explicit RingMark(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("keyboardFocusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        // A holder's style sheet rule for every widget must not fill the ring over its key.
        setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    }

    void setLine(int line) {
        if (line == line_) return;
        line_ = line;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(AppThemeData::active().primary, line_));
        painter.setBrush(Qt::NoBrush);
        const double half = line_ / 2.0;
        const QRectF path = QRectF(rect()).adjusted(half, half, -half, -half);
        const double radius = std::min(path.height() / 2.0, static_cast<double>(wMaxPx(8)) + line_);
        painter.drawRoundedRect(path, radius, radius);
    }

    void changeEvent(QEvent* event) override {
        // The theme of another set takes effect at once.
        if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)
            update();
        QWidget::changeEvent(event);
    }

private:
    int line_ = 2;
};

// Whether `widget` is the view of a scroll area: what lies in it is clipped to it.
bool isScrollView(const QWidget* widget) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area != nullptr && area->viewport() == widget;
}

// A control that Tab stops at and that shows nothing of its own when it has the keyboard: a key, a
// dropdown, a slider. A text field shows its own frame and caret, and a scrolled page is no control.
QWidget* controlToMark(QWidget* widget) {
    if (widget == nullptr || (widget->focusPolicy() & Qt::TabFocus) == 0) return nullptr;
    if (qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QAbstractSpinBox*>(widget) != nullptr ||
        qobject_cast<QAbstractScrollArea*>(widget) != nullptr)
        return nullptr;
    return widget;
}

bool isTab(const QKeyEvent& key) {
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    return tab && (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

int lineWidth() {
    return std::max(1, wMaxPx(2));
}

// The ring of the application: one serves every window.
QPointer<KeyboardFocusRing>& current() {
    static QPointer<KeyboardFocusRing> ring;
    return ring;
}

}  // namespace

KeyboardFocusRing::KeyboardFocusRing(QObject* parent) : QObject(parent) {
    current() = this;
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
    // The ring's lengths are scaled: a new scale places it anew.
    connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, this, [this] { follow(); });
}

KeyboardFocusRing::~KeyboardFocusRing() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
    delete ring_;
}

QWidget* KeyboardFocusRing::ring() const {
    return ring_;
}

bool KeyboardFocusRing::rings(const QWidget& control) {
    const KeyboardFocusRing* ring = current();
    return ring != nullptr && (ring->byKeyboard_ || ring->offered_ == &control);
}

int KeyboardFocusRing::outset() {
    return lineWidth() + std::max(1, wMaxPx(2));
}

void KeyboardFocusRing::offer(QWidget& control) {
    KeyboardFocusRing* ring = current();
    if (ring != nullptr) ring->offered_ = &control;
    control.setFocus(Qt::OtherFocusReason);
    // Focus already there moves nothing: the ring comes all the same.
    if (ring != nullptr && control.hasFocus()) {
        ring->key_ = controlToMark(&control);
        ring->follow();
        ring->reveal();
    }
}

void KeyboardFocusRing::reveal() {
    if (!ring_ || !ring_->isVisible() || !key_) return;
    // Innermost first: a page scrolled inside another shows the ring to the outer one where it will stay.
    for (QWidget* view = ring_->parentWidget(); view != nullptr && !view->isWindow();
         view = view->parentWidget()) {
        auto* page = qobject_cast<QScrollArea*>(view->parentWidget());
        if (page == nullptr || page->viewport() != view || page->widget() == nullptr) continue;
        const QRect key(key_->mapTo(view, QPoint(0, 0)), key_->size());
        const QRect around(ring_->mapTo(view, QPoint(0, 0)), ring_->size());
        // A key not wholly in view is left to what brings it into view, with room to spare around it.
        if (!view->rect().contains(key) || view->rect().contains(around)) continue;
        const QRect inPage(ring_->mapTo(page->widget(), QPoint(0, 0)), ring_->size());
        page->ensureVisible(inPage.center().x(), inPage.center().y(), inPage.width() / 2 + 1,
                            inPage.height() / 2 + 1);
    }
}

bool KeyboardFocusRing::concernsKey(QObject* watched) const {
    if (!key_ || !ring_ || !watched->isWidgetType()) return false;
    const auto* widget = static_cast<QWidget*>(watched);
    return widget == key_ || widget->isAncestorOf(key_);
}

void KeyboardFocusRing::follow() {
    QWidget* key = key_;
    QWidget* holder = key != nullptr ? key->parentWidget() : nullptr;
    const bool shown = byKeyboard_ || (key != nullptr && key == offered_);
    if (!shown || holder == nullptr || !key->hasFocus() || !key->isVisible()) {
        if (ring_) ring_->hide();
        return;
    }
    const int line = lineWidth();
    const int out = outset();
    QRect around = key->geometry().adjusted(-out, -out, out, out);
    // Up to the first holder with room for the whole ring, but never into the window itself, where the
    // ring would lie beside the veils of dialogs rather than with its key, nor out of a scrolled view.
    while (!holder->rect().contains(around) && !isScrollView(holder) && !holder->isWindow() &&
           holder->parentWidget() != nullptr && !holder->parentWidget()->isWindow()) {
        around.translate(holder->pos());
        holder = holder->parentWidget();
    }
    // A key flush with the edge of a scrolled view or of the window leaves no room outside it there: the
    // ring closes in on that side rather than be cut.
    around = around.intersected(holder->rect());
    if (!ring_) {
        ring_ = new RingMark(holder);
    } else if (ring_->parentWidget() != holder) {
        ring_->setParent(holder);
    }
    auto* mark = static_cast<RingMark*>(ring_.data());
    mark->setLine(line);
    mark->setGeometry(around);
    // Above the key and its neighbours; raised only when something went over it, so that a ring left in
    // place paints nothing.
    const QObjectList& siblings = holder->children();
    const auto top =
        std::find_if(siblings.rbegin(), siblings.rend(), [](const QObject* o) { return o->isWidgetType(); });
    if (top != siblings.rend() && *top != mark) mark->raise();
    mark->show();
}

bool KeyboardFocusRing::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            // The user took the mouse: no key needs showing until the keyboard moves the focus again.
            if (byKeyboard_ || offered_) {
                byKeyboard_ = false;
                offered_ = nullptr;
                follow();
            }
            break;
        case QEvent::KeyPress:
            // Tab on the only key of a dialog leaves the focus where it is: it shows the key all the same.
            if (isTab(*static_cast<QKeyEvent*>(event)) && !byKeyboard_) {
                byKeyboard_ = true;
                key_ = controlToMark(QApplication::focusWidget());
                follow();
                reveal();
            }
            break;
        case QEvent::FocusIn: {
            if (!watched->isWidgetType()) break;
            // Only the user's own Tab counts: the toolkit also moves the focus "by Tab" from a key that
            // hides, after a click as after a key press.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) byKeyboard_ = false;
            key_ = controlToMark(static_cast<QWidget*>(watched));
            if (watched != offered_) offered_ = nullptr;
            // A key deleted while it holds the focus takes its ring with it.
            if (key_)
                connect(key_, &QObject::destroyed, this, &KeyboardFocusRing::follow, Qt::UniqueConnection);
            follow();
            reveal();
            break;
        }
        case QEvent::FocusOut:
            if (watched == key_) follow();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
            if (concernsKey(watched)) follow();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
