/*
 * Builds push buttons whose look follows a record's edition. When DeviceFeatureConfig reports the
 * cindralTheme feature, the factories give ThemedButtonWidget a picture path. paintEvent then
 * draws that picture, the icon and the text by hand instead of the normal button painting. Sizes
 * go through the scaling helpers (wMaxPx, setScaledFixedHeight/Width). Text styles and icon
 * colours are chosen by getCurrentTheme being AppTheme::cn, which is a different test from the one
 * that picks the picture.
 */
#include "view/common/controls/themed_buttons.h"

#include "model/state/device_feature_config.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/common/pictures/asset_image.h"
#include "view/common/text/one_line_font.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view_model/app_theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

ThemedButtonWidget::ThemedButtonWidget(Shape shape, QString backgroundAsset, QWidget* parent)
    : QPushButton(parent), shape_(shape), backgroundAsset_(std::move(backgroundAsset)) {}

void ThemedButtonWidget::paintEvent(QPaintEvent* event) {
    // With no picture, the stock button painting runs, style sheet included.
    if (backgroundAsset_.isEmpty()) {
        QPushButton::paintEvent(event);
        return;
    }
    // The edition picture fills the button; the label or icon lies centred above it.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    if (shape_ == Shape::circle) {
        QPainterPath circle;
        circle.addEllipse(box);
        // A circle clips the picture to the ellipse. Clipping is then turned off, so the icon and
        // text are not clipped.
        painter.setClipPath(circle);
    }
    // The image is requested at the widget's size and device pixel ratio, so it is not scaled
    // again on high-density screens.
    painter.drawImage(box, AssetImage::image(backgroundAsset_, size(), devicePixelRatioF()));
    painter.setClipping(false);
    if (!icon().isNull()) {
        const QSize iconBox = iconSize();
        // The icon is centred at iconSize(). For example, a 38×38 key with a 25×25 icon starts at
        // (6, 6).
        const QRect iconRect(QPoint((width() - iconBox.width()) / 2, (height() - iconBox.height()) / 2),
                             iconBox);
        icon().paint(&painter, iconRect);
    }
    if (!text().isEmpty()) {
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
    // Pressed, a dark veil covers the whole rectangle. It is drawn last and unclipped, so it lies
    // over the picture, the icon and the text.
    if (isDown()) painter.fillRect(rect(), QColor(0, 0, 0, 40));
}

namespace {

// The label inset per side, in unscaled units; wMaxPx converts it where it is used.
constexpr double kLabelInset = 8;

bool hasCindralLook(const TavrionModel& record) {
    return DeviceFeatureConfig::isFeatureSupported(record, DeviceFeatureKind::cindralTheme);
}

}  // namespace

ThemedButtonWidget* ThemedButtons::circularSoundModeButton(const QIcon& icon, std::function<void()> onPressed,
                                                           const TavrionModel& record, QWidget* parent) {
    // Only the Cindral feature gets a picture. Otherwise the empty path makes paintEvent fall back
    // to the stock painting.
    const QString background = hasCindralLook(record) ? AssetImages::a902004CnButton004.path() : QString();
    auto* button = new ThemedButtonWidget(ThemedButtonWidget::Shape::circle, background, parent);
    button->setIcon(icon);
    followScale(button, [button] {
        // Side, icon size and radius are all computed inside the followScale callback from
        // wMaxPx(38). For example, a side of 38 gives an icon of 76/3 = 25.
        const int side = wMaxPx(38);
        button->setFixedSize(side, side);
        button->setIconSize(QSize(side * 2 / 3, side * 2 / 3));
        ButtonStyle style = MyElevatedButtonStyles::normal();
        // A whole radius: the toolkit draws a style's corners square when the radius is a half pixel, as
        // half an odd side is.
        style.cornerRadius = side / 2;
        style.applyTo(*button);
    });
    // An empty callback connects nothing. Using the button as the context ends the connection with
    // the button.
    if (onPressed) QObject::connect(button, &QPushButton::clicked, button, std::move(onPressed));
    return button;
}

ThemedButtonWidget* ThemedButtons::themedButton(const QString& label, std::function<void()> onPressed,
                                                const TavrionModel& record, std::optional<double> width,
                                                QWidget* parent) {
    const QString background = hasCindralLook(record) ? AssetImages::a902003CnButton003.path() : QString();
    auto* button = new ThemedButtonWidget(ThemedButtonWidget::Shape::rounded, background, parent);
    button->setText(label);
    setScaledFixedHeight(button, 38);
    // Without a width, only the height is fixed, and the width is left to the layout.
    if (width) setScaledFixedWidth(button, *width);
    MyElevatedButtonStyles::normal().applyTo(*button);
    if (onPressed) QObject::connect(button, &QPushButton::clicked, button, std::move(onPressed));
    return button;
}

void ThemedButtons::keepThemedLabelInside(ThemedButtonWidget* button, const TavrionModel& record,
                                          std::function<TextStyle()> normal,
                                          std::function<TextStyle()> cindral) {
    // The style is chosen once, here. The function that keepTextOnOneLine keeps calls only that
    // branch.
    std::function<TextStyle()> style =
        getCurrentTheme(record) == AppTheme::cn ? std::move(cindral) : std::move(normal);
    // The full-size style is applied before keepTextOnOneLine runs, so the button starts from it.
    style().applyTo(*button);
    // The key draws no padding of its own: without an inset a label that just fits touches both edges.
    keepTextOnOneLine(
        button, style, [button] { return button->text(); }, [] { return 2 * wMaxPx(kLabelInset); },
        kSmallestReadablePixels);
}

TextStyle ThemedButtons::getThemedTextStyle(const TavrionModel& record, const TextStyle& normal,
                                            const TextStyle& cindral) {
    // Returns a copy of one of the two styles, chosen by the current theme.
    return getCurrentTheme(record) == AppTheme::cn ? cindral : normal;
}

QColor ThemedButtons::getThemedIconColor(const TavrionModel& record) {
    return getCurrentTheme(record) == AppTheme::cn ? QColor(Qt::black) : QColor::fromRgba(0xE6FFFFFF);
}
