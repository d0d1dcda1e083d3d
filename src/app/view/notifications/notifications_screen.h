#pragma once

#include "view/notifications/notifications_section.h"

class QPushButton;

// The notification section of the wide layout: the list on the left and the selected notice in full
// on the right. A tap on a row marks its notice read and selects it.
class NotificationsScreen : public NotificationsSection {
    Q_OBJECT
public:
    explicit NotificationsScreen(QWidget* parent = nullptr);

    // The pane beside the list: the selected notice, the hint to select one, or nothing.
    enum class Pane { notice, placeholder, empty };
    [[nodiscard]] Pane pane() const { return pane_; }
    [[nodiscard]] QString paneTitle() const { return paneTitle_; }
    [[nodiscard]] QString paneMessage() const { return paneMessage_; }
    [[nodiscard]] QPushButton* detailsButton() const { return details_; }

protected:
    void buildList(QVBoxLayout& column, const QList<DisplayedNotification>& active,
                   const QStringList& seenIds) override;
    [[nodiscard]] int headerMaxWidth() const override;

private:
    [[nodiscard]] QWidget* detailPane(QWidget* parent);
    void select(int row);

    Pane pane_ = Pane::empty;
    QString paneTitle_;
    QString paneMessage_;
    QPushButton* details_ = nullptr;
};
