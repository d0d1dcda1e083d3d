/*
 * Chooses the layout family and design size for a view size, and turns design pixels into logical
 * pixels. configure stores the view size, picks the design size and emits scaleChanged only when
 * the width factor or the design size moved; the free wMax functions read that instance. The phone
 * answer is kept in a per-context flag that isPhoneLayoutActive reads back.
 */
#include "view/common/layout/screen_scaling.h"

#include "app_context.h"
#include "platform/host_platform.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPhoneWidthLimit = 1024;
constexpr double kTabletSideMinimum = 600;

struct PhoneLayoutFlag {
    bool active = false;
};

}  // namespace

bool isPhoneScreenMain(QSizeF viewSize) {
    // A computer's window is narrow or wide; a phone or tablet is held upright or on its side.
    const bool phone = isDesktopPlatform(hostPlatform()) ? viewSize.width() < kPhoneWidthLimit
                                                         : viewSize.height() >= viewSize.width();
    AppContext::current().single<PhoneLayoutFlag>().active = phone;
    return phone;
}

bool isTablet(QSizeF viewSize) {
    const bool landscape = viewSize.width() > viewSize.height();
    // The shorter side decides: 1000×700 is a tablet by its height of 700, while 500×900 is not.
    return landscape ? viewSize.height() >= kTabletSideMinimum : viewSize.width() >= kTabletSideMinimum;
}

bool isPhoneLayoutActive() {
    return AppContext::current().single<PhoneLayoutFlag>().active;
}

QSizeF designSizeFor(QSizeF viewSize) {
    if (!isPhoneScreenMain(viewSize)) return {1024, 768};
    return isTablet(viewSize) ? QSizeF(700, 1000) : QSizeF(414, 896);
}

ScreenScaling& ScreenScaling::instance() {
    return AppContext::current().single<ScreenScaling>();
}

void ScreenScaling::configure(QSizeF viewSize) {
    const double factorBefore = scaleWidth();
    const QSizeF designBefore = designSize_;
    viewSize_ = viewSize;
    designSize_ = designSizeFor(viewSize);
    if (scaleWidth() != factorBefore || designSize_ != designBefore) emit scaleChanged();
}

double ScreenScaling::scaleWidth() const {
    // A design width of zero or less leaves the factor at 1.
    return designSize_.width() > 0 ? viewSize_.width() / designSize_.width() : 1.0;
}

double ScreenScaling::wMax(double v) const {
    // Design 20 at a factor of 2 gives min(40, 30) = 30; at 0.5 it gives min(10, 30) = 10, which
    // the floor raises back to 20.
    return std::max(v, std::min(v * scaleWidth(), 1.5 * v));
}

double wMax(double designPixels) {
    return ScreenScaling::instance().wMax(designPixels);
}

int wMaxPx(double designPixels) {
    return static_cast<int>(std::lround(wMax(designPixels)));
}

double screensPixelRatio() {
    // Without a GUI application the ratio is 1, and it is never below 1.
    return qGuiApp != nullptr ? std::max(1.0, qGuiApp->devicePixelRatio()) : 1.0;
}
