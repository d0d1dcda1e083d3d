#pragma once

#include <QComboBox>

// The drop-down at the top of the sound and settings pages: one item per known set with its link state,
// then a divider and "Register device", which starts the add-a-set guidance. Choosing a set selects it;
// the closed drop-down shows the selected set (nothing when the selected set is not in the list).
class DeviceSelectDropdownButtonMenu : public QComboBox {
    Q_OBJECT
public:
    // The value of the add item; a set's item carries its uuid, the divider the empty text.
    static inline const QString kAddDeviceValue = QStringLiteral("add_device");
    // Item data: whether the item's transmitter counts as linked (the set items only).
    static constexpr int kLinkedRole = Qt::UserRole + 1;

    explicit DeviceSelectDropdownButtonMenu(QWidget* parent = nullptr);

    [[nodiscard]] QString valueAt(int index) const { return itemData(index).toString(); }
    // Acts as a choice of the item at `index` does.
    void choose(int index);
    // How many times the items were made anew, for tests.
    [[nodiscard]] int rebuildCount() const { return rebuildCount_; }

    void hidePopup() override;

private:
    // Makes the items anew when what they show changed; the selection always follows the set shown.
    void rebuild();
    void showSelected();

    // What the items show, in order: equal contents need no new items.
    QStringList shown_;
    // A change that came while the menu was open: its items stay put under the pointer until it closes.
    bool rebuildPending_ = false;
    int rebuildCount_ = 0;
};
