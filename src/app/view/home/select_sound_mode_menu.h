#pragma once

#include <QComboBox>

// A drop-down of every sound mode of the set in the user's order, unchecked ones included, showing
// the current one; choosing a mode makes it current on the set.
class SelectSoundModeMenu : public QComboBox {
    Q_OBJECT
public:
    explicit SelectSoundModeMenu(QWidget* parent = nullptr);

    // The mode number of each entry, in order.
    [[nodiscard]] QList<qint64> modeNumbers() const;

private:
    void refresh();
};
