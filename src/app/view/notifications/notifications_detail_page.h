#pragma once

#include "services/push_notify_service.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class MyAppBar;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QPushButton;
class SelectableBreakingText;

// One notice in full, on its own page of the narrow layout, with steps to the previous and next row
// of the list it was opened from. `positions` holds, per row of that list, the notice's position in
// the active list (-1 when it is not there).
class NotificationsDetailPage : public QWidget {
    Q_OBJECT
public:
    NotificationsDetailPage(int start, QList<int> positions, QWidget* parent = nullptr);

    [[nodiscard]] int position() const { return pos_; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString noticeTitle() const;
    [[nodiscard]] QString noticeMessage() const;
    [[nodiscard]] QPushButton* previousButton() const { return previous_; }
    [[nodiscard]] QPushButton* nextButton() const { return next_; }
    // "Details here"; none when the notice has no link.
    [[nodiscard]] QPushButton* detailsButton() const { return details_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    // The title above the scrolling message, or at the top of what scrolls when it is too tall for that.
    void placeTitle();
    void step(int by);
    void markCurrentAsSeen();
    [[nodiscard]] std::optional<DisplayedNotification> currentNotice() const;

    int pos_;
    QList<int> positions_;
    MyAppBar* appBar_ = nullptr;
    QPointer<QWidget> body_;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* details_ = nullptr;
    QHBoxLayout* steps_ = nullptr;
    QWidget* divider_ = nullptr;
    QWidget* titleBox_ = nullptr;
    QVBoxLayout* scrolled_ = nullptr;
    bool titleScrolls_ = false;
    QLabel* noticeTitle_ = nullptr;
    SelectableBreakingText* message_ = nullptr;
};
