#pragma once

#include "platform/scheduler.h"

#include <QObject>
#include <QPointer>

#include <functional>

class GuidanceBaseScreen;
class QScrollArea;
class QString;
class QWidget;

// What a guidance page's disabled button says until the page was read to its end.
[[nodiscard]] QString scrollDownHint();

// Tells once that a guidance page was read to its end: the first time its scroll area, shown, stands
// at the bottom of its range. A page that needs no scrolling is read as soon as it is first shown.
// Nothing ever takes that back.
class ScrolledToEndWatch : public QObject {
    Q_OBJECT
public:
    // Belongs to `page`; `reached` runs once.
    ScrolledToEndWatch(QWidget* page, QScrollArea* area, std::function<void()> reached);
    ~ScrolledToEndWatch() override;

    [[nodiscard]] bool reached() const { return reached_; }
    // Looks again now; the watch also looks whenever the range or the position changes.
    void check();

private:
    QWidget* page_;
    QPointer<QScrollArea> area_;
    std::function<void()> onReached_;
    Scheduler* scheduler_ = nullptr;
    TimerId firstFrame_ = kNoTimer;
    bool reached_ = false;
};

// Fills `page` with the pairing frame at `step` over `body`; its `nextLabel` button explains itself
// until the page was read to its end, and from then on runs `next`. The frame goes to `frame`.
ScrolledToEndWatch* readToTheEndPairingPage(QWidget* page, int step, QWidget* body, const QString& nextLabel,
                                            std::function<void()> next, GuidanceBaseScreen** frame);
