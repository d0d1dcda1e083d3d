/*
 * Paints a rounded card in the theme's card colour over `cardRect()`, the widget's rect less the
 * outer margin at top and bottom. It also supplies the one title inset that every card uses, so
 * titles line up across a page.
 */
#include "view/common/controls/card_frame.h"

#include "view/common/layout/screen_scaling.h"
#include "view_model/color_roles.h"

#include <QPainter>

namespace {

constexpr double kCornerRadius = 8;

}  // namespace

CardFrame::CardFrame(int outerMargin, QWidget* parent) : QWidget(parent), outerMargin_(outerMargin) {}

// The phone layout gives 7.5 scaled units and any other layout 16, both passed through wMaxPx, so
// the inset follows the screen scale.
int CardFrame::titleInset() {
    return wMaxPx(isPhoneLayoutActive() ? 7.5 : 16);
}

void CardFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(myColorCardBackground()));
    // With the pen off only the fill shows. The corner radius stays a fixed 8 whatever the scale.
    painter.drawRoundedRect(QRectF(cardRect()), kCornerRadius, kCornerRadius);
}
