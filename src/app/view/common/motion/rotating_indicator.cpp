#include "view/common/motion/rotating_indicator.h"

#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_image.h"

#include <QPainter>

#include <cmath>

RotatingIndicator::RotatingIndicator(QString asset, double designSize, std::chrono::milliseconds period,
                                     QEasingCurve curve, QWidget* parent)
    : QWidget(parent), asset_(std::move(asset)), curve_(std::move(curve)), animation_(period, false) {
    followScale(this, [this, designSize] {
        const int side = static_cast<int>(std::ceil(wMax(designSize)));
        setFixedSize(side, side);
    });
    animation_.onValue = [this](double) { update(); };
}

// It turns only while it shows: an indicator made ahead of time (a veil kept hidden until it is needed)
// never ticks, as it never gets the hide event that would stop it.
void RotatingIndicator::showEvent(QShowEvent*) {
    animation_.start();
}

// A hidden indicator needs no frames.
void RotatingIndicator::hideEvent(QHideEvent*) {
    animation_.stop();
}

void RotatingIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(angle());
    painter.translate(-width() / 2.0, -height() / 2.0);
    painter.drawImage(QRectF(rect()), AssetImage::image(asset_, size(), devicePixelRatioF()));
}

NeckSpeakerRotatingIndicator::NeckSpeakerRotatingIndicator(double designSize, QWidget* parent)
    : RotatingIndicator(QStringLiteral("images/038_settings_rx.svg"), designSize, std::chrono::seconds(2),
                        QEasingCurve(QEasingCurve::InOutCubic), parent) {}
