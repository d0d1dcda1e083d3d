#pragma once

#include "view/dialogs/my_dialog.h"

class MyConsumerState;
class MySwitch;
class QLabel;
class QPushButton;
class QuarterTurnView;
class SoundModeButtonWidget;
class TabletEqualizerDisplays;

// The enlarged equalizer of a phone: the bands as the desktop shows them, laid on their side so that
// a phone held upright gives them its whole height. Beside them a key back to the page, the "Show
// front and rear together" switch and the sound-mode key. It closes once the set is no longer ready.
class EqDialog : public MyDialog {
    Q_OBJECT
public:
    // Before the first band, wider than on the desktop: the thumb comes from the edge of the phone.
    static constexpr double kLeftMargin = 45;

    explicit EqDialog(QWidget* parent = nullptr);

    [[nodiscard]] QuarterTurnView* turnedView() const { return view_; }
    [[nodiscard]] QLabel* modeName() const { return modeName_; }
    [[nodiscard]] TabletEqualizerDisplays* displays() const { return displays_; }
    [[nodiscard]] QPushButton* returnButton() const { return return_; }
    [[nodiscard]] MySwitch* switchControl() const { return switch_; }
    [[nodiscard]] SoundModeButtonWidget* soundModeButton() const { return soundMode_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QWidget* buildContent();
    [[nodiscard]] QWidget* buildSideColumn(QWidget* parent);
    void applyState();

    QuarterTurnView* view_ = nullptr;
    QLabel* modeName_ = nullptr;
    TabletEqualizerDisplays* displays_ = nullptr;
    QPushButton* return_ = nullptr;
    MySwitch* switch_ = nullptr;
    SoundModeButtonWidget* soundMode_ = nullptr;
    MyConsumerState* consumer_ = nullptr;
};

// Opens the enlarged equalizer over `context`'s page.
void showEqDialog(QWidget* context);
