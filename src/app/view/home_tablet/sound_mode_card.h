#pragma once

#include "view/common/controls/card_frame.h"

class SoundModeCardTitleRow;
class SoundModeReorderableList;
class TabletEqualizerDisplays;
class ThemedButtonWidget;

namespace home_tablet {

// The desktop sound page's sound-mode card: the title with the combine switch, then the reorderable
// sound-mode list with the custom-registration key and the round sound-mode button in the left third,
// beside a grey line, and the equalizer in the right two thirds.
class SoundModeCard : public CardFrame {
    Q_OBJECT
public:
    // `page`: the page over which the card opens its dialogs.
    SoundModeCard(bool combined, QWidget* page, QWidget* parent = nullptr);

    void setCombined(bool combined);
    [[nodiscard]] SoundModeCardTitleRow* titleRow() const { return title_; }
    [[nodiscard]] SoundModeReorderableList* list() const { return list_; }
    [[nodiscard]] ThemedButtonWidget* customRegistrationButton() const { return customRegistration_; }
    [[nodiscard]] TabletEqualizerDisplays* displays() const { return displays_; }

private:
    SoundModeCardTitleRow* title_ = nullptr;
    SoundModeReorderableList* list_ = nullptr;
    ThemedButtonWidget* customRegistration_ = nullptr;
    TabletEqualizerDisplays* displays_ = nullptr;
};

}  // namespace home_tablet
