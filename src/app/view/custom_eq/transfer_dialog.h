#pragma once

#include "platform/scheduler.h"
#include "view_model/custom_eq/action_type.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FrameAnimationController;
class QAbstractButton;
class QPainter;

// The travelling dots of the transfer panel at one moment: every circle worked out as data first, so
// the picture can be checked without pixels, then drawn in order.
class EqPainter {
public:
    struct Circle {
        QPointF centre;
        double radius = 0;
        QColor color;
        friend bool operator==(const Circle&, const Circle&) = default;
    };

    EqPainter(double progress, ActionType action) : progress_(progress), action_(action) {}

    [[nodiscard]] double progress() const { return progress_; }
    [[nodiscard]] ActionType action() const { return action_; }
    [[nodiscard]] bool shouldRepaint(const EqPainter& old) const {
        return old.progress_ != progress_ || old.action_ != action_;
    }

    // The anchors over a painted area of `size`: the unit's on the left, the application's on the right.
    [[nodiscard]] static QPointF _defaultLeft(QSizeF size);
    [[nodiscard]] static QPointF _defaultRight(QSizeF size);
    // Where a dot is at `x` of its way: it arrives at 0.8 and rests there, above or below the line.
    [[nodiscard]] static QPointF _posAlongArc(QPointF from, QPointF to, bool upper, double x, double height);

    // Every circle, bottom to top, in `base` colour.
    [[nodiscard]] std::vector<Circle> circles(QSizeF size, const QColor& base) const;
    void paint(QPainter& painter, QSizeF size) const;

private:
    void _drawOrigins(std::vector<Circle>& out, QSizeF size, const QColor& base) const;
    void _drawCopy(std::vector<Circle>& out, QSizeF size, const QColor& base) const;
    void _drawSwap(std::vector<Circle>& out, QSizeF size, const QColor& base) const;
    void _drawTrailSingle(std::vector<Circle>& out, QPointF from, QPointF to, double height,
                          const QColor& base) const;
    void _drawTrailForPair(std::vector<Circle>& out, QSizeF size, const QColor& base) const;
    // Both anchors unless `singleDestinationRight` names one: true the right, false the left.
    void _drawOverwritePulse(std::vector<Circle>& out, QSizeF size, const QColor& base,
                             std::optional<bool> singleDestinationRight = std::nullopt) const;

    double progress_;
    ActionType action_;
};

// The small panel shown after a copy or a swap: the unit, the application and the dots between them.
// It waits 500 ms, runs the dots for 2 s and closes its own dialog 3 s after it opened; Cancel runs
// `onCancel` first and closes at once.
class TransferDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kStartDelay{500};
    static constexpr std::chrono::milliseconds kRunTime{2000};
    static constexpr std::chrono::milliseconds kCloseAfter{3000};

    TransferDialog(ActionType action, std::function<void()> onCancel, bool isQ50, QWidget* parent = nullptr);
    ~TransferDialog() override;

    [[nodiscard]] ActionType action() const { return action_; }
    [[nodiscard]] bool isQ50() const { return isQ50_; }
    [[nodiscard]] double progress() const;
    [[nodiscard]] QAbstractButton* cancelButton() const { return cancel_; }
    // The painter of the moment and the area it paints.
    [[nodiscard]] EqPainter painter() const { return EqPainter(progress(), action_); }
    [[nodiscard]] QWidget* animationLayer() const { return layer_; }
    [[nodiscard]] QString pictureName() const;

    // 320 by 180, or as much of it as the window leaves: the parts lie inside whatever it is given.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void closeSelf();
    // The set's picture at the most its half holds, the animation over the inner area and Cancel in
    // its corner, for the panel's size now.
    void placeParts();

    ActionType action_;
    std::function<void()> onCancel_;
    bool isQ50_;
    Scheduler* scheduler_ = nullptr;
    std::unique_ptr<FrameAnimationController> _ctrl;
    TimerId startTimer_ = kNoTimer;
    TimerId _closeTimer = kNoTimer;
    QWidget* layer_ = nullptr;
    QAbstractButton* cancel_ = nullptr;
    class QLabel* picture_ = nullptr;
};

// Opens the panel over `context`'s window as a plain modal dialog (a tap beside it does nothing) and
// tells `closed` once it has closed, whichever way. The picture follows the selected set's model.
void showTransferDialog(QWidget* context, ActionType action, std::function<void()> onCancel,
                        std::function<void()> closed = {});
