#pragma once

#include <QObject>
#include <QSizeF>

#include <utility>

// Layout decisions on the logical size of the application's view. The desktop window shows the phone
// layout below a width of 1024; `isPhoneScreenMain` also records its answer in the process-wide
// phone-layout flag that the "/home" route and the splash read.
[[nodiscard]] bool isPhoneScreenMain(QSizeF viewSize);
[[nodiscard]] bool isTablet(QSizeF viewSize);
// The last answer of `isPhoneScreenMain` (false before the first one).
[[nodiscard]] bool isPhoneLayoutActive();

// The design size that lengths are written against: 1024×768 for the desktop layout, 700×1000 for the
// phone layout on a tablet-sized view, else 414×896. Evaluates `isPhoneScreenMain`.
[[nodiscard]] QSizeF designSizeFor(QSizeF viewSize);

// Every length and font size is written in design pixels and grows with the view up to 1.5 times its
// design value, never shrinking below it. The root application configures it for each new size of the
// window before any of its widgets takes that size, so whatever a widget reads while it is laid out is
// already the scale of the size it ends up in.
//
// A widget that takes lengths once, when it is built, re-reads them on `scaleChanged`; one whose lengths
// follow its own size reads them where it lays itself out.
class ScreenScaling : public QObject {
    Q_OBJECT
public:
    static ScreenScaling& instance();

    // Sets the view size and chooses the design size for it; `scaleChanged` follows when the lengths
    // may differ from those of the size before.
    void configure(QSizeF viewSize);
    [[nodiscard]] QSizeF viewSize() const { return viewSize_; }
    [[nodiscard]] QSizeF designSize() const { return designSize_; }
    // View width ÷ design width.
    [[nodiscard]] double scaleWidth() const;
    // The plain width scaling, with neither floor nor cap.
    [[nodiscard]] double w(double designPixels) const { return designPixels * scaleWidth(); }
    [[nodiscard]] double wMax(double designPixels) const;

signals:
    // The view's scale is another: the design size or the width factor changed.
    void scaleChanged();

private:
    QSizeF viewSize_{1024, 768};
    QSizeF designSize_{1024, 768};
};

// `wMax` of the view in force: max(v, min(v × s, 1.5 × v)).
[[nodiscard]] double wMax(double designPixels);
// The same rounded to whole logical pixels, for widget geometry.
[[nodiscard]] int wMaxPx(double designPixels);

// The device pixel ratio of the densest screen: a picture made before its widget shows on a screen is
// drawn at it, so that it is sharp on any screen (a less dense one shrinks it).
[[nodiscard]] double screensPixelRatio();

// Calls `apply` now and again on every new scale while `context` lives: for lengths a widget takes once,
// when it is built.
template <typename Apply>
void followScale(QObject* context, Apply apply) {
    apply();
    QObject::connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, context, std::move(apply));
}
