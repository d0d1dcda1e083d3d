#pragma once

#include "platform/scheduler.h"

#include <QLabel>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <chrono>
#include <optional>

class QWidget;

// A hover tooltip on a widget: after the wait the message shows above the widget when there is room
// there, else below it, in the hint style inside a small padded box at most 350 scaled pixels each way.
// The box stays inside the window: a message longer than the room there ends on the last line that fits,
// with an ellipsis. It never stays behind where its widget was: when the widget moves (its page scrolls
// under the pointer) it closes, or follows while the pointer is still on the widget. An empty message
// shows nothing. Every tooltip of the program is one of these, never the toolkit's plain one.
class MyTooltip : public QObject {
    Q_OBJECT
public:
    // Where the message shows: above the widget (below when there is no room above), or beside it for
    // widgets stacked in a column, whose neighbours above and below the message must not cover.
    enum class Placement { aboveOrBelow, beside };

    // The tooltip belongs to `child`.
    MyTooltip(QWidget* child, QString message, std::chrono::milliseconds wait = std::chrono::milliseconds(0));
    ~MyTooltip() override;

    [[nodiscard]] const QString& message() const { return message_; }
    [[nodiscard]] std::chrono::milliseconds wait() const { return wait_; }
    // For a message that follows the state of what it explains.
    void setMessage(const QString& message);
    void setPlacement(Placement placement) { placement_ = placement; }
    // The message also shows while the widget has the focus that Tab brought it, whatever the pointer
    // does, and goes when the focus leaves: what the keyboard reaches explains itself to the keyboard too.
    void setShownWhileFocused(bool shown) { shownWhileFocused_ = shown; }
    [[nodiscard]] QLabel* popup() const { return popup_; }
    [[nodiscard]] bool isShowing() const;
    void showNow();
    void hideNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The box's width for the message and the height the whole message takes at that width.
    [[nodiscard]] QSize boxSize() const;
    [[nodiscard]] bool pointerIsOnChild() const;
    // Shows the message cut to the box's lines that fit in `height`, its last line ending in an ellipsis.
    void fitText(int width, int height);
    // Watches the widget's ancestors while the box shows: a move of any of them moves the widget.
    void watchAnchor(bool watch);
    void anchorMoved();

    QWidget* child_;
    QString message_;
    std::chrono::milliseconds wait_;
    Placement placement_ = Placement::aboveOrBelow;
    bool shownWhileFocused_ = false;
    // The keyboard brought the focus to the widget and holds it there.
    bool heldByKeyboard_ = false;
    QPointer<QLabel> popup_;
    TimerId timer_ = kNoTimer;
    QList<QPointer<QWidget>> watched_;
    // The pointer's last known place on the screen while it is over the widget.
    std::optional<QPoint> pointer_;
};

// The tooltip of `widget`, made at the first call with `wait`; a widget has at most one. For keys whose
// message changes with their state (an empty message shows nothing).
MyTooltip& myTooltipOf(QWidget* widget, std::chrono::milliseconds wait = std::chrono::milliseconds(0));
// The message of `widget`'s tooltip; empty when it has none.
[[nodiscard]] QString myTooltipMessage(const QWidget* widget);

// Makes `widget`, an icon that only explains (an information icon), a stop of Tab with the ring, whose
// tooltip shows while Tab has left the focus on it; Space and Return show it too and act on nothing
// around it.
void explainsToTheKeyboard(QWidget& widget);

// A grey information-outline icon (`wMax`(20), `wMax`(3) of space above) carrying a tooltip that shows
// after the pointer rested on it for `wait`, or while the icon has the focus (see explainsToTheKeyboard).
[[nodiscard]] QWidget* myTooltipInfoIcon(const QString& message, QWidget* parent = nullptr,
                                         std::chrono::milliseconds wait = std::chrono::milliseconds(0));
// A black lamp icon (`wMax`(16), padding 4) carrying a tooltip.
[[nodiscard]] QWidget* myTooltipLedBlinkIcon(const QString& message, QWidget* parent = nullptr);
