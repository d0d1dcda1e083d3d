#pragma once

#include <QWidget>

class AutoSizeLabel;
class MySwitch;
class QLabel;

// The phone equalizer card's title: "Equalizer", then the "Show front and rear together" switch of
// the selected set, its label shrinking to stay on one line.
class MobileEqCardTitle : public QWidget {
    Q_OBJECT
public:
    explicit MobileEqCardTitle(QWidget* parent = nullptr);

    [[nodiscard]] MySwitch* switchControl() const { return switch_; }
    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] AutoSizeLabel* label() const { return label_; }

private:
    QLabel* title_ = nullptr;
    AutoSizeLabel* label_ = nullptr;
    MySwitch* switch_ = nullptr;
};
