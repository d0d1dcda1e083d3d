/*
 * Paints a navigation section's icon centred in the widget. Notifications and diagnostic get a
 * painted bell or medical cross in the current colour; the other sections get a picture tinted to
 * that colour. The edition picture, when shown, is stretched over the whole widget first, under
 * the icon. Each setter stores its value and repaints only when it differs, and the widget lets
 * mouse events through to what lies beneath.
 */
#include "view/home/navigation_icon.h"

#include "view/common/pictures/asset_image.h"
#include "view/common/pictures/painted_icon.h"

#include <QPainter>

#include <cmath>

NavigationIcon::NavigationIcon(NavigationSection section, double iconSize, QWidget* parent)
    : QWidget(parent), section_(section), iconSize_(iconSize) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString NavigationIcon::sectionImage(NavigationSection section) {
    switch (section) {
    case NavigationSection::control: return QStringLiteral("images/002_001_navigation_sound_no_selected.png");
    case NavigationSection::settings: return QStringLiteral("images/004_002_navigation_settings_no_selected.png");
    case NavigationSection::firmwareUpdate:
        return QStringLiteral("images/006_003_navigation_firmwareupdate_no_selected.png");
    case NavigationSection::notifications:
    // These two have no picture because paintEvent draws them itself, so the empty name is never
    // loaded.
    case NavigationSection::diagnostic: break;
    }
    return {};
}

void NavigationIcon::setIconSize(double iconSize) {
    // An exact comparison: the same size again causes no repaint.
    if (iconSize_ == iconSize) return;
    iconSize_ = iconSize;
    update();
}

void NavigationIcon::setColor(QColor color) {
    if (color_ == color) return;
    color_ = color;
    update();
}

void NavigationIcon::setEditionPicture(bool shown) {
    if (editionPicture_ == shown) return;
    editionPicture_ = shown;
    update();
}

void NavigationIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double ratio = devicePixelRatioF();
    if (editionPicture_) painter.drawPixmap(rect(), AssetImage::pixmap(QString::fromLatin1(kEditionButtonPicture), size(), ratio));
    const int side = static_cast<int>(std::round(iconSize_));
    // The box is centred even when it is larger than the widget. A 40 px side in a 36 px widget
    // starts at -2 and overflows equally on both sides.
    const QRect box((width() - side) / 2, (height() - side) / 2, side, side);
    QPixmap icon;
    switch (section_) {
    case NavigationSection::notifications:
        icon = paintedIcon(PaintedIconShape::bell, side, color_, ratio);
        break;
    case NavigationSection::diagnostic:
        icon = paintedIcon(PaintedIconShape::medicalCross, side, color_, ratio);
        break;
    default: {
        // The pictures are drawn light; the colour takes their shape.
        QImage image = AssetImage::image(sectionImage(section_), box.size(), ratio);
        QPainter tint(&image);
        // SourceIn keeps each pixel's alpha and replaces its colour, so the picture's shape and
        // soft edges survive in color_.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(image.rect(), color_);
        tint.end();
        icon = QPixmap::fromImage(image);
        break;
    }
    }
    painter.drawPixmap(box.topLeft(), icon);
}
