#pragma once

#include <QWidget>

#include <functional>

class MyCheckBox;
class QLabel;

// A stored on/off setting as a row: a leading check box, a title and an optional subtitle. A click
// anywhere on the row asks `onToggle` with the negation of what `current` reads; the box shows only
// what `current` reads after `refresh`, so box and store never disagree. Space or Return on the row, which
// takes the focus, does what a click does.
class SettingCheckRow : public QWidget {
    Q_OBJECT
public:
    SettingCheckRow(QString title, QString subtitle, std::function<bool()> current,
                    std::function<void(bool)> onToggle, QWidget* parent = nullptr);

    [[nodiscard]] MyCheckBox* box() const { return box_; }
    [[nodiscard]] QLabel* title() const { return title_; }
    void refresh();
    // Puts `widget` (an information icon, say) after the texts.
    void addTrailing(QWidget* widget);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void toggle();

    std::function<bool()> current_;
    std::function<void(bool)> onToggle_;
    MyCheckBox* box_ = nullptr;
    QLabel* title_ = nullptr;
};
