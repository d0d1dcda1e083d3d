/*
 * Builds the window's own title bar and hands its buttons, drags and double-clicks to a
 * WindowController, which does the actual minimising, maximising, closing and moving. The bar
 * paints its own background from the theme colour, and refreshColors must be called again after
 * that colour changes. The icon and title let mouse presses through, so pressing on them drags the
 * window just as the empty space does, while the three buttons keep their clicks for themselves.
 */
#include "view/app/title_bar.h"

#include "platform/window_controller.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/common/pictures/asset_image.h"
#include "view/common/text/my_text_styles.h"
#include "view_model/color_roles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace {

enum class WindowGlyph { minimize, maximize, close };

// The three window-button glyphs, drawn white at 12 logical pixels.
QIcon windowGlyph(WindowGlyph glyph) {
    // The pixmap is 24 device pixels at ratio 2, so it shows as 12 logical pixels. Coordinates
    // ending in .5 put the 1.2-wide pen on the centres of logical pixels.
    constexpr int kSize = 12;
    QPixmap pixmap(kSize * 2, kSize * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::SquareCap));
    switch (glyph) {
        case WindowGlyph::minimize:
            painter.drawLine(QPointF(1.5, 6.5), QPointF(10.5, 6.5));
            break;
        case WindowGlyph::maximize:
            painter.drawRect(QRectF(1.5, 1.5, 9, 9));
            break;
        case WindowGlyph::close:
            painter.drawLine(QPointF(1.5, 1.5), QPointF(10.5, 10.5));
            painter.drawLine(QPointF(10.5, 1.5), QPointF(1.5, 10.5));
            break;
    }
    painter.end();
    return QIcon(pixmap);
}

QToolButton* windowButton(WindowGlyph glyph, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(windowGlyph(glyph));
    button->setIconSize(QSize(12, 12));
    // Each button is 46 pixels wide and as tall as the bar.
    button->setFixedSize(46, TitleBar::kHeight);
    button->setAutoRaise(true);
    // NoFocus keeps a click on a window button from taking keyboard focus away from the page.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

TitleBar::TitleBar(WindowController& window, QWidget* parent) : QWidget(parent), window_(window) {
    setObjectName(QStringLiteral("TitleBar"));
    setFixedHeight(kHeight);
    // One sheet for the three buttons: a sheet of each button's own was parsed and matched three times
    // before the first frame.
    setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; }"
                       "QToolButton:hover { background: #26ffffff; }"
                       "QToolButton#close:hover { background: #ffc42b1c; }"));
    // Sets the opaque-paint attribute before the bar is first painted.
    refreshColors();
    auto* layout = new QHBoxLayout(this);
    // Leaves 16 logical pixels before the icon and none after the close button, so the buttons
    // reach the right edge.
    layout->setContentsMargins(16, 0, 0, 0);
    layout->setSpacing(0);

    auto* icon = new QLabel(this);
    icon->setFixedSize(16, 16);
    icon->setPixmap(
        AssetImage::pixmap(AssetImages::a036TitleIcon.path(), QSize(16, 16), devicePixelRatioF()));
    // Presses fall through to the bar's mousePressEvent, which starts the drag.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(icon);
    layout->addSpacing(8);

    title_ = new QLabel(QStringLiteral("TAVRION Engine"), this);
    MyTextStyles::titleBarTitle().applyTo(*title_);
    // Same as the icon: pressing on the title drags the window.
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(title_);
    layout->addStretch(1);

    minimize_ = windowButton(WindowGlyph::minimize, QStringLiteral("minimize"), this);
    maximize_ = windowButton(WindowGlyph::maximize, QStringLiteral("maximize"), this);
    close_ = windowButton(WindowGlyph::close, QStringLiteral("close"), this);
    layout->addWidget(minimize_);
    layout->addWidget(maximize_);
    layout->addWidget(close_);
    connect(minimize_, &QToolButton::clicked, this, [this] { window_.minimize(); });
    connect(maximize_, &QToolButton::clicked, this, [this] { toggleMaximized(); });
    // While a firmware update runs the controller keeps the window open and tells the update page.
    connect(close_, &QToolButton::clicked, this, [this] { window_.close(); });
}

void TitleBar::toggleMaximized() {
    // Chooses by the controller's current state, so the button and a double-click stay in step
    // with maximising done any other way.
    if (window_.isMaximized())
        window_.unmaximize();
    else
        window_.maximize();
}

void TitleBar::refreshColors() {
    // An opaque bar hides what lies beneath it, which then needs no painting of its own.
    setAttribute(Qt::WA_OpaquePaintEvent, qAlpha(myColorTitleBarBackground()) == 255);
    update();
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(myColorTitleBarBackground()));
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    // Only the left button drags; other buttons get QWidget's default handling. Accepting keeps
    // the press from reaching the parents.
    if (event->button() == Qt::LeftButton) {
        window_.startDragging();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent* event) {
    // A left double-click toggles maximising the same way as the maximise button does.
    if (event->button() == Qt::LeftButton) {
        toggleMaximized();
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}
