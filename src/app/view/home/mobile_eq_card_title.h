#pragma once

#include <QWidget>

#include <functional>

class AutoSizeLabel;
class MySwitch;
class QLabel;
class QPushButton;

// The phone equalizer card's title: "Equalizer", then the "Show front and rear together" switch of
// the selected set, its label shrinking to stay on one line. On a phone (not a tablet, and never on a
// computer) a key follows that runs `expand`: the enlarged equalizer.
class MobileEqCardTitle : public QWidget {
    Q_OBJECT
public:
    explicit MobileEqCardTitle(QWidget* parent = nullptr, std::function<void()> expand = {});

    [[nodiscard]] MySwitch* switchControl() const { return switch_; }
    // None where the enlarged equalizer is not offered.
    [[nodiscard]] QPushButton* expandButton() const { return expand_; }
    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] AutoSizeLabel* label() const { return label_; }

private:
    QLabel* title_ = nullptr;
    AutoSizeLabel* label_ = nullptr;
    MySwitch* switch_ = nullptr;
    QPushButton* expand_ = nullptr;
};
