/*
 * Lets the user pick an opaque colour with three painted PickArea parts and a hex field, keeping
 * the colour both as exact RGB and as the hue, saturation and value that place the markers. Drags
 * in the area or on the hue slider go through pick, which rebuilds the colour from HSV, repaints
 * and emits colorChanged. A full six-digit entry goes through setColor, which keeps the typed RGB,
 * derives HSV from it and then emits. A setColor call from outside only updates the display.
 * showState is where the hex field is synced and all three parts are repainted.
 */
#include "view/diagnosis/led_color_picker.h"

#include "view/common/layout/screen_scaling.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

// Truncates toward zero, then clamps into 0..high; callers add 0.5 first to round, so 0.5 × 255 +
// 0.5 = 128.0 gives 128.
int clampTo(double value, int high) {
    return std::clamp(static_cast<int>(value), 0, high);
}

// A painted part that turns a press or drag at a point into a pick.
class PickArea : public QWidget {
public:
    using Paint = std::function<void(QPainter&, const QRectF&)>;
    using Pick = std::function<void(QPointF fraction)>;

    PickArea(Paint paint, Pick pick, QWidget* parent) : QWidget(parent), paint_(std::move(paint)), pick_(std::move(pick)) {
        setCursor(Qt::CrossCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { pickAt(event->position()); }
    // Moves count only while the left button is held, so a drag keeps picking; a press picks with
    // any button.
    void mouseMoveEvent(QMouseEvent* event) override {
        if (event->buttons() & Qt::LeftButton) pickAt(event->position());
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paint_(painter, QRectF(rect()));
    }

private:
    void pickAt(QPointF position) {
        // Dividing by size − 1 maps the last pixel to exactly 1: at width 101, x = 100 gives 1.0.
        // A size of 0 or 1 gives 0 and avoids a division by zero, and the clamp keeps drags past
        // the edges inside 0..1.
        const double x = width() > 1 ? position.x() / (width() - 1) : 0;
        const double y = height() > 1 ? position.y() / (height() - 1) : 0;
        pick_({std::clamp(x, 0.0, 1.0), std::clamp(y, 0.0, 1.0)});
    }

    Paint paint_;
    Pick pick_;
};

// A black ring under a thinner white one, so the marker shows on light and dark ground alike.
void drawMarker(QPainter& painter, QPointF centre, double radius) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.drawEllipse(centre, radius, radius);
}

}  // namespace

LedColorPicker::LedColorPicker(QColor color, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(wMaxPx(12));

    area_ = new PickArea(
        [this](QPainter& painter, const QRectF& r) {
            // Hue −1, which pick accepts, is drawn as hue 0.
            const int hue = std::max(hueValue_, 0);
            // White to the full hue across gives saturation from left to right; the
            // transparent-to-black overlay gives value falling downwards.
            QLinearGradient across(r.topLeft(), r.topRight());
            across.setColorAt(0, Qt::white);
            across.setColorAt(1, QColor::fromHsv(hue, 255, 255));
            painter.fillRect(r, across);
            QLinearGradient down(r.topLeft(), r.bottomLeft());
            down.setColorAt(0, QColor(0, 0, 0, 0));
            down.setColorAt(1, Qt::black);
            painter.fillRect(r, down);
            // The marker sits at saturation/255 across and (255 − value)/255 down, so saturation
            // 255 and value 255 put it at the top-right corner.
            const QPointF at(r.left() + r.width() * saturation_ / 255.0, r.top() + r.height() * (255 - value_) / 255.0);
            drawMarker(painter, at, wMax(6));
        },
        [this](QPointF f) { pick(hueValue_, clampTo(f.x() * 255 + 0.5, 255), clampTo((1 - f.y()) * 255 + 0.5, 255)); },
        this);
    area_->setMinimumHeight(wMaxPx(160));
    column->addWidget(area_);

    auto* row = new QHBoxLayout;
    row->setSpacing(wMaxPx(12));
    indicator_ = new PickArea(
        [this](QPainter& painter, const QRectF& r) {
            // A circle 2 px smaller than the shorter side, with a faint white rim.
            const double d = std::min(r.width(), r.height()) - 2;
            painter.setPen(QPen(QColor(255, 255, 255, 120), 1));
            painter.setBrush(color_);
            painter.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
        },
        [](QPointF) {}, this);
    indicator_->setCursor(Qt::ArrowCursor);
    indicator_->setFixedSize(wMaxPx(32), wMaxPx(32));
    row->addWidget(indicator_);

    hue_ = new PickArea(
        [this](QPainter& painter, const QRectF& r) {
            // The track is inset 6 scaled px at each side and is 10 scaled px tall around the
            // middle.
            const QRectF track = r.adjusted(wMax(6), r.height() / 2 - wMax(5), -wMax(6), -(r.height() / 2 - wMax(5)));
            QLinearGradient hues(track.topLeft(), track.topRight());
            // Seven stops 60° apart; the last wraps 360 to 0, so the track ends on the red it
            // starts with.
            for (int step = 0; step <= 6; ++step) hues.setColorAt(step / 6.0, QColor::fromHsv((step * 60) % 360, 255, 255));
            painter.setPen(Qt::NoPen);
            painter.setBrush(hues);
            painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
            // Hue 0 sits at the track's left end and 359 at its right end.
            const double x = track.left() + track.width() * std::max(hueValue_, 0) / 359.0;
            painter.setBrush(QColor::fromHsv(std::max(hueValue_, 0), 255, 255));
            drawMarker(painter, {x, track.center().y()}, wMax(8));
        },
        [this](QPointF f) { pick(clampTo(f.x() * 359 + 0.5, 359), saturation_, value_); }, this);
    hue_->setFixedHeight(wMaxPx(32));
    row->addWidget(hue_, 1);

    hex_ = new QLineEdit(this);
    hex_->setMaxLength(6);
    // Only zero to six hex digits can be entered, without '#'.
    hex_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,6}")), hex_));
    hex_->setFixedWidth(wMaxPx(84));
    hex_->setAlignment(Qt::AlignCenter);
    hex_->setStyleSheet(QStringLiteral("QLineEdit { color: white; background: rgba(255,255,255,20); "
                                       "border: 1px solid rgba(255,255,255,90); border-radius: 4px; padding: 2px; }"));
    // textEdited fires on user edits only, not on showState's setText, so the two do not feed each
    // other.
    connect(hex_, &QLineEdit::textEdited, this, [this] { onHexEdited(); });
    row->addWidget(hex_);
    column->addLayout(row);

    setColor(color);
}

void LedColorPicker::setColor(const QColor& color) {
    color_ = color.toRgb();
    const QColor hsv = color.toHsv();
    // A grey has no hue of its own: keep the slider where it was.
    if (hsv.hsvHue() >= 0) hueValue_ = hsv.hsvHue();
    saturation_ = hsv.hsvSaturation();
    value_ = hsv.value();
    showState();
}

void LedColorPicker::pick(int hue, int saturation, int value) {
    hueValue_ = hue;
    saturation_ = saturation;
    value_ = value;
    // The colour is rebuilt from HSV, so it can differ slightly from a colour given earlier to
    // setColor.
    color_ = QColor::fromHsv(std::max(hue, 0), saturation, value).toRgb();
    showState();
    emit colorChanged(color_);
}

void LedColorPicker::showState() {
    // Six upper-case digits without '#', e.g. FF8000.
    const QString digits = color().name(QColor::HexRgb).mid(1).toUpper();
    // A partial entry is left alone while the user is typing in the field; otherwise the field
    // follows the colour.
    if (!hex_->hasFocus() || hex_->text().size() == 6) hex_->setText(digits);
    area_->update();
    hue_->update();
    indicator_->update();
}

void LedColorPicker::onHexEdited() {
    // Only a whole colour is taken; the field may hold a part while the user types.
    if (hex_->text().size() != 6) return;
    const QColor typed(QLatin1Char('#') + hex_->text());
    if (!typed.isValid()) return;
    // The typed digits are the colour, exactly; the markers follow them.
    setColor(typed);
    emit colorChanged(color_);
}
