#pragma once

#include "view_model/home/disconnected_screen_choice.h"

#include <QList>
#include <QWidget>

class HoverableListItem;
class QPushButton;
class QVBoxLayout;

// What the sound page shows instead of its controls while the selected set is not ready: why (no
// transmitter, still connecting, no neck speaker, or control taken by another device), what to check,
// and the other known sets to switch to. The desktop layout uses larger texts and gaps.
class DisconnectedScreen : public QWidget {
    Q_OBJECT
public:
    explicit DisconnectedScreen(bool desktopLayout, QWidget* parent = nullptr);

    [[nodiscard]] DisconnectedView currentView() const { return view_; }
    // The rows of the other-sets section, empty when it is not shown.
    [[nodiscard]] QList<HoverableListItem*> otherSetRows() const;
    // The "Reconnect" key of the control-taken view, else null.
    [[nodiscard]] QPushButton* reconnectButton() const;

private:
    void rebuild();
    QWidget* buildCheckingView();
    QWidget* buildControlTakenView();
    QWidget* buildNoConnectView();
    QWidget* buildDisconnectedView();
    QWidget* buildDeviceListSection(QWidget* parent);

    bool desktop_;
    DisconnectedView view_ = DisconnectedView::disconnected;
    QVBoxLayout* column_ = nullptr;
    QWidget* body_ = nullptr;
};
