#include "view/notifications/notice_banner_button.h"

#include "view/common/controls/my_tooltip.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/auto_size_label.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

NoticeBannerButton::NoticeBannerButton(QColor accent, QWidget* parent) : QPushButton(parent) {
    setCursor(Qt::PointingHandCursor);
    MyElevatedButtonStyles::newFirmware(accent).applyTo(*this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* row = new QHBoxLayout(this);
    setScaledMargins(row, {16, 4, 10, 4});
    setScaledSpacing(row, 6);
    TextStyle style = MyTextStyles::displayMedium();
    // Black or white, whichever reads better on the accent at half strength.
    style.color = labelColourOn(halfPrimaryGround(accent));
    text_ = new AutoSizeLabel(QString(), style, 3, 8, this);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text_->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(text_, 1);
    linkMark_ = new QLabel(this);
    linkMark_->setAttribute(Qt::WA_TransparentForMouseEvents);
    linkMark_->hide();
    row->addWidget(linkMark_, 0, Qt::AlignVCenter);
    close_ = new QToolButton(this);
    // A click focuses the key, as it does a push button: a dialog it opens gives the focus back to it.
    close_->setFocusPolicy(Qt::StrongFocus);
    close_->setObjectName(QStringLiteral("bannerClose"));
    close_->setCursor(Qt::PointingHandCursor);
    close_->setAutoRaise(true);
    close_->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; padding: 2px; }"));
    row->addWidget(close_, 0, Qt::AlignVCenter);
    // The marks are drawn anew at each scale: the banner outlives a resize of the window.
    followScale(this, [this] {
        linkMark_->setPixmap(
            paintedIcon(PaintedIconShape::openInNew, wMax(16), Qt::white, devicePixelRatioF()));
        close_->setIcon(
            QIcon(paintedIcon(PaintedIconShape::close, wMax(16), Qt::white, devicePixelRatioF())));
        close_->setIconSize(QSize(wMaxPx(16), wMaxPx(16)));
        updateGeometry();
    });
    connect(close_, &QToolButton::clicked, this, &NoticeBannerButton::closeClicked);
    closeHint_ = new MyTooltip(close_, QString());
}

void NoticeBannerButton::setBannerText(const QString& text) {
    text_->setText(text);
    updateGeometry();
}

QString NoticeBannerButton::bannerText() const {
    return text_->text();
}

void NoticeBannerButton::setShowsLinkMark(bool shows) {
    linkMark_->setVisible(shows);
}

bool NoticeBannerButton::showsLinkMark() const {
    return linkMark_->isVisibleTo(this);
}

void NoticeBannerButton::setHint(const QString& hint) {
    // A notice without a message has no hint at all, not an empty box.
    if (hint.isEmpty()) {
        delete hint_;
        hint_ = nullptr;
    } else if (hint_ == nullptr) {
        hint_ = new MyTooltip(this, hint);
    } else {
        hint_->setMessage(hint);
    }
}

void NoticeBannerButton::setCloseHint(const QString& hint) {
    closeHint_->setMessage(hint);
}

int NoticeBannerButton::heightForWidth(int width) const {
    // The row's own measure gives the text the width it is laid out in, beside the marks that show now:
    // a text measured narrower than it is drawn would be fitted larger than the height kept for it.
    return std::max(wMaxPx(32), layout()->totalHeightForWidth(width));
}

QSize NoticeBannerButton::sizeHint() const {
    const int width = std::max(200, QPushButton::sizeHint().width());
    return {width, heightForWidth(width)};
}
