#pragma once

#include "core/snack_bar_host.h"
#include "platform/scheduler.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QHBoxLayout;
class QLabel;

// The window's message area: one bar along the bottom of the pages, over whichever page is up and over
// the dialogs open on the window (a message told while a busy dialog turns is read at once). A new
// bar takes the place of the one shown (messages are never queued), and each bar closes itself when
// its time on the scheduler runs out. A button on a bar runs its action and leaves the bar up: the
// action decides whether the bar goes.
class SnackBarArea : public QWidget, public SnackBarHost {
    Q_OBJECT
public:
    // Without a scheduler a bar stays until it is replaced or hidden. `parent` is the widget whose
    // pages the bar lies over; the area lives as long as it.
    explicit SnackBarArea(Scheduler* scheduler, QWidget* parent = nullptr);
    ~SnackBarArea() override;

    void showSnackBar(const SnackBarContent& content, std::chrono::seconds duration) override;
    void hideCurrentSnackBar() override;

    // Lays the area over the bottom of `rect` (in the coordinates of the widget it was made for): the
    // bar's height, the full width.
    void placeOver(const QRect& rect);

    [[nodiscard]] bool isShowing() const { return bar_ != nullptr; }
    // The message of the bar shown now; empty without one.
    [[nodiscard]] QString text() const;
    // The button of the bar shown now, when it has one.
    [[nodiscard]] QAbstractButton* actionButton() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Dialogs open on the window, beside the widget the area was made for: the area moves to the window
    // to lie above them.
    void liftOverDialogs();

    Scheduler* scheduler_;
    QPointer<QWidget> pages_;
    QRect over_;
    QWidget* bar_ = nullptr;
    TimerId timeout_ = kNoTimer;
};

// Hands calls on to the window's message area while that exists, and drops them once it is gone: the
// application context outlives the window that registered the area.
class SnackBarAreaLink final : public SnackBarHost {
public:
    explicit SnackBarAreaLink(SnackBarArea* area) : area_(area) {}

    void showSnackBar(const SnackBarContent& content, std::chrono::seconds duration) override {
        if (area_) area_->showSnackBar(content, duration);
    }
    void hideCurrentSnackBar() override {
        if (area_) area_->hideCurrentSnackBar();
    }
    [[nodiscard]] SnackBarArea* area() const { return area_; }

private:
    QPointer<SnackBarArea> area_;
};
