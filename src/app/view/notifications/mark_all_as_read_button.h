#pragma once

#include "view/dialogs/my_dialog.h"

#include <QWidget>

class MyTooltip;
class QToolButton;

// The tick-list button that marks every notice read after a confirmation. It follows the unread
// count: enabled (white) while there is something unread, grey with a hint otherwise.
class MarkAllAsReadButton : public QWidget {
    Q_OBJECT
public:
    explicit MarkAllAsReadButton(QWidget* parent = nullptr);

    [[nodiscard]] QToolButton* button() const { return button_; }
    [[nodiscard]] MyTooltip* tooltip() const { return tooltip_; }

private:
    void refresh();
    void confirm();

    QToolButton* button_ = nullptr;
    MyTooltip* tooltip_ = nullptr;
};

// The confirmation: "Mark all as read" writes every read mark, then closes; "Cancel" only closes.
class MarkAllAsReadDialog : public MyDialog {
    Q_OBJECT
public:
    explicit MarkAllAsReadDialog(QWidget* parent = nullptr);

    [[nodiscard]] QAbstractButton* markButton() const { return mark_; }
    [[nodiscard]] QAbstractButton* cancelButton() const { return cancel_; }

private:
    QAbstractButton* mark_ = nullptr;
    QAbstractButton* cancel_ = nullptr;
};

[[nodiscard]] MarkAllAsReadButton* markAllAsReadButton(QWidget* context);
