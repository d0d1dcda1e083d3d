/*
 * One selectable row whose highlight comes from a HoverFade that calls `update()` as its value
 * moves. The enter and leave events drive the fade, and `paintEvent` fills the row with the
 * primary colour weighted by it. A left-button release inside the row, or an activation key
 * registered through `activateByKeys`, goes through `tap()`. The icons are rendered once into
 * QLabels; only the check mark is redrawn, whenever the primary colour changes.
 */
#include "view/common/controls/hoverable_list_item.h"

#include "view/common/input/key_activation.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/hover_fade.h"
#include "view/common/pictures/asset_image.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view_model/color_roles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// White at alpha 179 of 255, used for both the link icon and the neck-speaker icon.
const QColor kDimWhite(255, 255, 255, 179);

QLabel* iconLabel(const QPixmap& pixmap, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    // The label's size is in logical pixels: a 48-pixel pixmap at ratio 2 takes 24.
    label->setFixedSize(pixmap.size() / pixmap.devicePixelRatio());
    return label;
}

QPixmap tinted(const QImage& source, const QColor& color) {
    QImage image = source;
    QPainter painter(&image);
    // SourceIn paints the colour only where the image has alpha and keeps that alpha, so the shape
    // turns one colour and its soft edges remain.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    // The painter must end before the image is converted, since it still has the image open.
    painter.end();
    return QPixmap::fromImage(image);
}

}  // namespace

HoverableListItem::HoverableListItem(Options options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)), hover_(std::make_unique<HoverFade>([this] { update(); })) {
    setObjectName(QStringLiteral("HoverableListItem"));
    setCursor(Qt::PointingHandCursor);
    activateByKeys(*this, [this] { tap(); });
    auto* layout = new QHBoxLayout(this);
    // These margins are fixed pixels and do not follow the scale.
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(0);
    const double icon = wMax(24);
    layout->addWidget(iconLabel(
        paintedIcon(options_.transmitterConnected ? PaintedIconShape::link : PaintedIconShape::linkOff, icon,
                    kDimWhite),
        this));
    if (options_.neckspeakerConnected) {
        layout->addSpacing(wMaxPx(8));
        const int side = wMaxPx(24);
        layout->addWidget(iconLabel(
            tinted(AssetImage::image(QStringLiteral("images/038_settings_rx.svg"), QSize(side, side)),
                   kDimWhite),
            this));
        layout->addSpacing(wMaxPx(16));
    } else {
        // The same width as the picture and its gaps, so every title starts at one place.
        layout->addSpacing(wMaxPx(8) + wMaxPx(24) + wMaxPx(16));
    }
    title_ = new QLabel(options_.title, this);
    (options_.largeText ? MyTextStyles::displayMediumClip() : MyTextStyles::displayHint()).applyTo(*title_);
    // An Ignored horizontal policy lets the title shrink below its text width instead of widening
    // the row. Its stretch of 1 gives it the space left over.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(title_, 1);
    if (options_.selected) {
        // The check is built by a function so that it can be drawn again in whatever the primary
        // colour is at that moment.
        const auto mark = [icon] {
            return paintedIcon(PaintedIconShape::check, icon, QColor::fromRgba(myColorPrimary()));
        };
        QLabel* check = iconLabel(mark(), this);
        // The check is drawn in the primary colour, which a colour dot changes while the list shows.
        followPrimaryColour(check, [check, mark] { check->setPixmap(mark()); });
        layout->addWidget(check);
    }
}

HoverableListItem::~HoverableListItem() = default;

bool HoverableListItem::isHovered() const {
    return hover_->isHovered();
}

double HoverableListItem::highlight() const {
    return hover_->value();
}

void HoverableListItem::enterEvent(QEnterEvent*) {
    hover_->setHovered(true);
}

void HoverableListItem::leaveEvent(QEvent*) {
    hover_->setHovered(false);
}

void HoverableListItem::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the row, after the pointer has left it, is not a tap.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    tap();
}

void HoverableListItem::tap() {
    // The action may rebuild the list: it runs from a copy.
    const std::function<void()> action = options_.onTap;
    if (action) action();
}

void HoverableListItem::paintEvent(QPaintEvent*) {
    // At zero highlight nothing is painted and the row stays transparent.
    if (highlight() <= 0) return;
    QColor color = QColor::fromRgba(myColorPrimary());
    // At full highlight the fill is 6% opaque; a highlight of 0.5 gives 0.03.
    color.setAlphaF(0.06 * highlight());
    QPainter(this).fillRect(rect(), color);
}
