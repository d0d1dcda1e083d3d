#pragma once

#include <QWidget>

#include <functional>

class MySwitch;
class QLabel;

// The desktop sound-mode card's title: the card title taking the free width, then a labelled switch.
class SoundModeCardTitleRow : public QWidget {
    Q_OBJECT
public:
    SoundModeCardTitleRow(const QString& title, const QString& label, bool value,
                          std::function<void(bool)> onChanged, QWidget* parent = nullptr);

    [[nodiscard]] MySwitch* switchControl() const { return switch_; }
    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] QLabel* label() const { return label_; }

private:
    QLabel* title_ = nullptr;
    QLabel* label_ = nullptr;
    MySwitch* switch_ = nullptr;
};
