/*
 * A window veil shown while the loading flag is set: translucent black over the window and, while
 * progress is known, a bar across the middle. Only the loading flag changes visibility, through
 * refresh. Progress and colour changes only repaint. barFill decides whether there is a bar, and
 * both barRect and paintEvent follow it.
 */
#include "view/common/pictures/loading_overlay.h"

#include "view_model/loading_notifier.h"
#include "view_model/loading_progress_notifier.h"
#include "view_model/my_color_primary_notifier.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kBarHeight = 3;

}  // namespace

LoadingOverlay::LoadingOverlay(QWidget* parent) : WindowVeil(parent) {
    setObjectName(QStringLiteral("LoadingOverlay"));
    connect(&loadingProvider(), &StateNotifierBase::changed, this, [this] { refresh(); });
    connect(&loadingProgressProvider(), &StateNotifierBase::changed, this, [this] { update(); });
    connect(&myColorPrimaryProvider(), &StateNotifierBase::changed, this, [this] { update(); });
    refresh();
}

void LoadingOverlay::refresh() {
    setShown(loadingProvider().state());
    update();
}

std::optional<double> LoadingOverlay::barFill() const {
    const double progress = loadingProgressProvider().state();
    // Progress is in percent, and a negative value means unknown, so no bar: -1 gives none, 40
    // gives 0.4, and 250 clamps to 1.
    if (!loadingProvider().state() || progress < 0) return std::nullopt;
    return std::clamp(progress / 100.0, 0.0, 1.0);
}

QRect LoadingOverlay::barRect() const {
    if (!barFill()) return {};
    // Centred vertically: in a 600-high overlay the bar's top is (600 - 3) / 2 = 298, integer
    // division.
    return {0, (height() - kBarHeight) / 2, width(), kBarHeight};
}

void LoadingOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 102));
    const auto fill = barFill();
    if (!fill) return;
    const QRect bar = barRect();
    painter.fillRect(bar, QColor(255, 255, 255, 128));
    // A QRectF so the filled width keeps its fraction: fill 0.25 on an 801-wide bar gives 200.25
    // rather than a rounded width.
    QRectF done(bar);
    done.setWidth(bar.width() * *fill);
    painter.fillRect(done, QColor::fromRgba(myColorPrimaryProvider().state()));
}
