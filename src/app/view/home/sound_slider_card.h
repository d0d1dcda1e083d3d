#pragma once

#include "core/bilingual_text.h"
#include "view/common/controls/card_frame.h"
#include "view/common/controls/my_slider.h"
#include "view_model/home/control_screen_rules.h"

#include <QStringList>

#include <functional>
#include <vector>

class AutoSizeLabel;
class QLabel;

// A card of the sound page with a snapping slider over whole steps and the value's label: Speaker
// Balance, Bass Level, Chat Volume and Volume balance. The phone form shows the current label at the
// right end of its title; the desktop form keeps a row of every label over the slider with only the
// current one visible, each over its thumb position. New values arrive in place, so a drag in progress
// is never disturbed.
class SoundSliderCard : public CardFrame {
    Q_OBJECT
public:
    // How the card shows its value.
    enum class Kind {
        speakerBalance,  // centre track; front and rear pictures at the ends
        bassLevel,
        chatVolume,     // centre track
        volumeBalance,  // centre track; the sound's and the chat's cut under the ends
    };

    SoundSliderCard(Kind kind, double value, MySlider::ValueCallback onChanged, MySlider::ValueCallback onChangeEnd,
                    bool desktopStyle, QWidget* parent = nullptr);

    void setValue(double value);
    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] MySlider* slider() const { return slider_; }
    // The labels that show now, left to right.
    [[nodiscard]] QStringList visibleLabels() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildPhone();
    void buildDesktop();
    QWidget* buildSliderRow();
    QWidget* buildLabelRow();
    [[nodiscard]] QStringList labelTable() const;
    [[nodiscard]] int labelIndex() const;
    void refreshLabels();
    void retranslate();

    Kind kind_;
    bool desktop_;
    SliderRange range_;
    double value_;
    MySlider* slider_ = nullptr;
    AutoSizeLabel* phoneTitle_ = nullptr;
    QLabel* desktopTitle_ = nullptr;
    QLabel* titleValue_ = nullptr;
    std::vector<QLabel*> rowLabels_;
    QLabel* soundCut_ = nullptr;
    QLabel* chatCut_ = nullptr;
    QLabel* front_ = nullptr;
    QLabel* rear_ = nullptr;
    QWidget* info_ = nullptr;
};
