/*
 * A fixed-height bar with a shrinking title and an optional back button, both placed by hand in
 * `layoutChildren` rather than by a layout. `applyScale` redraws the arrow icon and places the
 * children again. It runs at construction and on every scale-change signal, and that signal also
 * reapplies the title's style. The back button runs the given action, or without one pops the
 * nearest Navigator ancestor.
 */
#include "view/common/controls/my_app_bar.h"

#include "view/app/navigator.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/layout/widget_tree.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/auto_size_label.h"
#include "view/common/text/my_text_styles.h"

#include <QToolButton>

MyAppBar::MyAppBar(const QString& title, std::function<void()> onBack, bool showBackButton, QWidget* parent)
    : QWidget(parent), onBack_(std::move(onBack)) {
    setObjectName(QStringLiteral("MyAppBar"));
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The title is held to one line, and its font shrinks down to size 8 to fit.
    title_ = new AutoSizeLabel(title, MyTextStyles::displayScreenTitle(), 1, 8, this);
    title_->setAlignment(Qt::AlignCenter);
    if (showBackButton) {
        back_ = new QToolButton(this);
        // A click focuses the key, as it does a push button: a dialog it opens gives the focus back to it.
        back_->setFocusPolicy(Qt::StrongFocus);
        back_->setObjectName(QStringLiteral("backButton"));
        back_->setAutoRaise(true);
        back_->setCursor(Qt::PointingHandCursor);
        back_->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
        connect(back_, &QToolButton::clicked, this, [this] { goBack(); });
    }
    applyScale();
    connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, this, [this] {
        title_->setStyle(MyTextStyles::displayScreenTitle());
        applyScale();
    });
}

void MyAppBar::applyScale() {
    if (back_ != nullptr) {
        const int icon = wMaxPx(24);
        back_->setIcon(QIcon(paintedIcon(PaintedIconShape::backArrow, icon, Qt::white)));
        back_->setIconSize(QSize(icon, icon));
    }
    layoutChildren();
}

void MyAppBar::setTitle(const QString& title) {
    title_->setText(title);
}

void MyAppBar::setTitleMaxLines(int maxLines) {
    const QString text = title_->text();
    // The line limit is set only through the constructor, so a new label replaces the old one and
    // keeps its text. A child made after its parent is shown stays hidden until `show()` is
    // called.
    delete title_;
    title_ = new AutoSizeLabel(text, MyTextStyles::displayScreenTitle(), maxLines, 8, this);
    title_->setAlignment(Qt::AlignCenter);
    title_->show();
    layoutChildren();
}

void MyAppBar::goBack() {
    if (onBack_) {
        onBack_();
        return;
    }
    // With neither an action nor a Navigator ancestor, the click does nothing.
    if (Navigator* navigator = findAncestor<Navigator>(this)) navigator->pop();
}

void MyAppBar::layoutChildren() {
    const int side = wMaxPx(36);
    // The title keeps `side` free at each end. If `side` is 36 and the bar is 360 wide, the title
    // starts at 36 and is 288 wide. A bar narrower than 72 gives the title a width of 0.
    title_->setGeometry(side, 0, std::max(0, width() - 2 * side), kHeight);
    if (back_ != nullptr) {
        // The square key is `side`, or the icon plus 8 if that is larger, and is centred down the
        // bar. With 36 and 24 it is 36 square at y (56 − 36) / 2 = 10.
        const int button = std::max(side, wMaxPx(24) + 8);
        back_->setGeometry(0, (kHeight - button) / 2, button, button);
    }
}

void MyAppBar::resizeEvent(QResizeEvent*) {
    layoutChildren();
}
