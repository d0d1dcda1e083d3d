#pragma once

#include "view/settings/settings_rows.h"

class QLabel;

// One entry of the settings page: its title and a chevron at the right end, the whole row a tap
// target. An entry whose page shows beside the list in the desktop layout can be drawn selected.
class SettingEntryRow : public TapRow {
    Q_OBJECT
public:
    // `leading`, when given, stands before the title (the add icon of "Register device").
    SettingEntryRow(const QString& title, std::function<void()> onTap, QWidget* leading = nullptr,
                    QWidget* parent = nullptr);

    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    void setTitleColor(const QColor& color);
    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return selected_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void centreLeadingOnTitle();

    QWidget* leading_ = nullptr;
    QLabel* title_ = nullptr;
    bool selected_ = false;
};
