#pragma once

#include "platform/scheduler.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QScrollArea;
class QString;
class QWidget;

// What a guidance page's disabled button says until the page was read to its end.
[[nodiscard]] QString scrollDownHint();

// Tells once that a guidance page was read to its end: the first time its scroll area, shown, stands
// at the bottom of its range. A page that needs no scrolling is read once it is first drawn, the first
// frame after it is shown. Nothing ever takes that back.
class ScrolledToEndWatch : public QObject {
    Q_OBJECT
public:
    // Belongs to `page`; `reached` runs once.
    ScrolledToEndWatch(QWidget* page, QScrollArea* area, std::function<void()> reached);
    ~ScrolledToEndWatch() override;

    [[nodiscard]] bool reached() const { return reached_; }
    // Looks again now; the watch also looks whenever the range or the position changes.
    void check();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkAfterTheFrame();

    QWidget* page_;
    QPointer<QScrollArea> area_;
    std::function<void()> onReached_;
    Scheduler* scheduler_ = nullptr;
    TimerId firstFrame_ = kNoTimer;
    bool reached_ = false;
};
