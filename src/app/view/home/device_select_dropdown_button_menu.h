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

private:
    void rebuild();
};
