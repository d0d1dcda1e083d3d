/*
 * Checks that a dialog is really visible in the test window by grabbing the screen and comparing
 * it, pixel by pixel, with the dialog's backdrop rendered alone over the same area. A dialog
 * holding a rotating indicator is then watched over time: the bench's clock is advanced, and both
 * the indicator's angle and the grabbed pixels over it must change. The helpers share no state and
 * all work in host-window coordinates. Each grab follows settleWidgets, so whatever settling that
 * does is in the picture.
 */
#include "dialog_seen.h"

#include "view/common/motion/rotating_indicator.h"
#include "view/dialogs/dialog_backdrop.h"

#include <QPainter>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// What the screen holds now: the window's backing store, as painted.
QImage onScreen(AppBench& app) {
    settleWidgets();
    // Converting to RGB32 gives the same pixel format as veilAlone's result, which differingPixels
    // compares one 32-bit word at a time.
    return app.host.screen()->grabWindow(app.host.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QRect placeInWindow(AppBench& app, const QWidget* widget) {
    // The widget's top-left is mapped into host coordinates and kept with the widget's own size. A
    // widget at 10,20 inside a parent placed at 100,50 gives a rectangle starting at 110,70.
    return {widget->mapTo(&app.host, QPoint(0, 0)), widget->size()};
}

// The veil alone over `area` of the window: the backdrop drawn without the dialog on it.
QImage veilAlone(AppBench& app, QWidget* backdrop, const QRect& area) {
    QImage veil(app.host.size(), QImage::Format_ARGB32_Premultiplied);
    // The black fill gives pixels outside the rendered region a fixed value; only pixels inside
    // `area` are compared later.
    veil.fill(Qt::black);
    const QPoint offset = backdrop->mapTo(&app.host, QPoint(0, 0));
    // The source region is shifted into the backdrop's own coordinates, while `offset` places the
    // result in window coordinates. DrawWindowBackground without DrawChildren paints the backdrop
    // but not its children, so the dialog, a descendant, is left out.
    backdrop->render(&veil, offset, QRegion(area.translated(-offset)), QWidget::DrawWindowBackground);
    return veil.convertToFormat(QImage::Format_RGB32);
}

// Both pictures are RGB32 of the window's size.
int differingPixels(const QImage& a, const QImage& b, const QRect& area) {
    int differing = 0;
    // Both bounds are inclusive, because QRect::bottom() is top + height - 1; a 20x10 area
    // compares exactly 200 pixels. The area must lie inside both images.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) differing += rowA[x] != rowB[x];
    }
    return differing;
}

QWidget* backdropOf(QWidget* widget) {
    // The walk starts at the widget itself, so a widget that is itself a DialogBackdrop is
    // returned as its own veil.
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (qobject_cast<DialogBackdrop*>(w) != nullptr) return w;
    return nullptr;
}

}  // namespace

void expectSeen(AppBench& app, MyDialog* dialog) {
    ASSERT_NE(dialog, nullptr);
    // Settling before reading geometry keeps the placement below in step with the grab taken
    // later.
    settleWidgets();
    const QRect place = placeInWindow(app, dialog);
    const std::string where = QStringLiteral("%1x%2 at %3,%4 in a window of %5x%6")
                                  .arg(place.width())
                                  .arg(place.height())
                                  .arg(place.x())
                                  .arg(place.y())
                                  .arg(app.host.width())
                                  .arg(app.host.height())
                                  .toStdString();
    ASSERT_TRUE(dialog->isVisible()) << "the dialog is hidden";
    ASSERT_FALSE(place.isEmpty()) << "the dialog is shown at " << where;
    // This is an EXPECT, so a dialog that sticks out of the window is still checked over the part
    // that `seen` keeps inside it.
    EXPECT_TRUE(app.host.rect().contains(place)) << "the dialog is shown at " << where;
    QWidget* backdrop = backdropOf(dialog);
    ASSERT_NE(backdrop, nullptr) << "the dialog lies on no veil";
    // A 400x300 dialog fully inside the window must differ from the veil in more than 12000 of its
    // pixels to pass the check below.
    const QRect seen = place & app.host.rect();
    // This grab is also the earlier picture that the indicator check compares against after time
    // has passed.
    const QImage screen = onScreen(app);
    // differingPixels indexes both pictures by window coordinates, so the grab must have exactly
    // the window's size.
    ASSERT_EQ(screen.size(), app.host.size()) << "the screen is compared pixel for pixel";
    // A card differs from the veil nearly everywhere; a busy indicator's picture covers a good part of
    // its square.
    EXPECT_GT(differingPixels(screen, veilAlone(app, backdrop, seen), seen),
              seen.width() * seen.height() / 10)
        << "the screen shows little but the veil where the dialog is, " << where;

    const auto indicators = dialog->findChildren<RotatingIndicator*>();
    if (indicators.isEmpty()) return;
    // A QPointer turns null if the indicator is deleted while time is advanced, which the check
    // after the advance detects.
    const QPointer<RotatingIndicator> indicator = indicators.front();
    const QRect turning = placeInWindow(app, indicator) & app.host.rect();
    ASSERT_FALSE(turning.isEmpty()) << "the indicator is shown at no size";
    const double angle = indicator->angle();
    // Time moves on the bench's clock rather than the wall clock.
    app.advance(300ms);
    ASSERT_TRUE(indicator) << "the indicator went while it was watched";
    EXPECT_NE(indicator->angle(), angle) << "the indicator stands still";
    EXPECT_GT(differingPixels(screen, onScreen(app), turning), 0) << "the screen shows the indicator still";
}
