#pragma once

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;
class QWidget;

// What lies beneath an animated widget, taken once while it moves, so that its frames are painted
// opaque: a frame then repaints the widget alone, not every transparent page and wallpaper under it.
// The picture is taken again when the widget or one of its ancestors moves or changes size, and when
// something other than a frame repaints the widget (the picture beneath may have changed); it is
// dropped, and the widget painted transparent again, when the animation comes to rest.
class StillBackdrop : public QObject {
public:
    explicit StillBackdrop(QWidget& owner);
    ~StillBackdrop() override;
    StillBackdrop(const StillBackdrop&) = delete;
    StillBackdrop& operator=(const StillBackdrop&) = delete;

    // Asks for the next frame of the animation: the picture beneath is taken if none is held for
    // where the widget stands now, then the widget is painted at once.
    void updateFrame();
    // The same for a frame that differs from the last one only inside `changed` (the widget's
    // coordinates): only that part is repainted, unless the picture beneath had to be taken anew.
    void updateFrame(const QRect& changed);
    // At the start of the owner's paint event: draws the picture beneath and tells whether the owner
    // paints its content; while the picture is being taken the owner draws nothing.
    [[nodiscard]] bool paintBeneath(QPainter& painter);
    // The animation rests: the picture is dropped and the widget repainted transparent once.
    void release();

    [[nodiscard]] bool isHeld() const { return !picture_.isNull(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void capture();
    void drop();
    void watchAncestors(bool watch);
    [[nodiscard]] QPoint positionInWindow() const;

    QWidget& owner_;
    QPixmap picture_;
    QPoint position_;
    QSize size_;
    double ratio_ = 0;
    bool capturing_ = false;
    bool frameAsked_ = false;
};
