#pragma once

#include "model/state/tavrion_model.h"

#include <QWidget>

class ThemedButtonWidget;
class MyTooltip;

// The round button that steps to the next checked sound mode, as the set's own button does. It
// follows the selected set: its icon colour follows the edition, and a press works on the latest state.
class SoundModeButtonWidget : public QWidget {
    Q_OBJECT
public:
    explicit SoundModeButtonWidget(QWidget* parent = nullptr);

    [[nodiscard]] ThemedButtonWidget* button() const { return button_; }
    [[nodiscard]] MyTooltip* tooltip() const { return tooltip_; }

private:
    void build();

    TavrionModel state_;
    ThemedButtonWidget* button_ = nullptr;
    MyTooltip* tooltip_ = nullptr;
};
