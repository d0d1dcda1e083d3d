#pragma once

#include "view/common/pictures/window_veil.h"

// What the home window shows instead of its own layout on a phone: the Bluetooth activation page while
// the Bluetooth adapter is off, else the Bluetooth add-a-set page while the pairing guidance is asked
// for. On a computer neither holds, and the branch stays hidden.
class HomeBluetoothBranch : public WindowVeil {
    Q_OBJECT
public:
    enum class Kind { none, activation, addDevice };

    explicit HomeBluetoothBranch(QWidget* shell);

    [[nodiscard]] int level() const override { return 2; }
    [[nodiscard]] Kind kind() const { return kind_; }
    // The page shown; none while the branch is hidden.
    [[nodiscard]] QWidget* page() const { return page_; }

private:
    void refresh();

    Kind kind_ = Kind::none;
    QWidget* page_ = nullptr;
};
