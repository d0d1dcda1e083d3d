#pragma once

#include "view/common/motion/looping_animation.h"

#include <QEasingCurve>
#include <QWidget>

#include <chrono>

// An SVG picture turning about its centre, one turn per period, with the curve applied within each
// turn. The page's busy indicator. Its side is given in design pixels and follows every change of the
// window's scale.
class RotatingIndicator : public QWidget {
    Q_OBJECT
public:
    RotatingIndicator(QString asset, double designSize,
                      std::chrono::milliseconds period = std::chrono::seconds(2),
                      QEasingCurve curve = QEasingCurve(QEasingCurve::InOutCubic), QWidget* parent = nullptr);

    // The present angle in degrees, 0 to 360.
    [[nodiscard]] double angle() const { return curve_.valueForProgress(animation_.value()) * 360.0; }
    [[nodiscard]] const QString& asset() const { return asset_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString asset_;
    QEasingCurve curve_;
    LoopingAnimation animation_;
};

// The neck-speaker picture turning every 2 seconds with an ease-in-out curve.
class NeckSpeakerRotatingIndicator : public RotatingIndicator {
    Q_OBJECT
public:
    explicit NeckSpeakerRotatingIndicator(double designSize, QWidget* parent = nullptr);
};
