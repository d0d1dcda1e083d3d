#pragma once

#include "view/common/controls/card_frame.h"
#include "view/common/motion/frame_animation_controller.h"

#include <memory>

class MobileEqCardTitle;
class MobileEqualizerDisplays;
class QScrollArea;
class SelectSoundModeMenu;
class SoundModeButtonWidget;
class ThemedButtonWidget;

namespace home {

// The phone sound page's sound-mode card: the equalizer title with the combine switch, the equalizer
// rows scrolling sideways, and laid over them a row with the "Edit" key, the sound-mode menu and the
// round sound-mode button. The row stands lower while front and rear show apart and slides to its new
// place in 200 ms when that changes.
class SoundModeCard : public CardFrame {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kSlideDuration{200};
    static constexpr double kRowTopCombined = 175;
    static constexpr double kRowTopSeparate = 310;

    // `page`: the page over which the key opens the sound-mode page.
    SoundModeCard(bool combined, QWidget* page, QWidget* parent = nullptr);
    ~SoundModeCard() override;

    void setCombined(bool combined);
    // The row's top edge below the card's top, as laid out now.
    [[nodiscard]] int rowTop() const;
    [[nodiscard]] QWidget* row() const { return row_; }
    [[nodiscard]] ThemedButtonWidget* editButton() const { return edit_; }
    [[nodiscard]] MobileEqualizerDisplays* displays() const { return displays_; }
    [[nodiscard]] QScrollArea* scrollArea() const { return scroll_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    bool combined_;
    double rowTop_;
    double slideFrom_ = 0;
    double slideTo_ = 0;
    std::unique_ptr<FrameAnimationController> slide_;
    MobileEqCardTitle* title_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    MobileEqualizerDisplays* displays_ = nullptr;
    QWidget* row_ = nullptr;
    ThemedButtonWidget* edit_ = nullptr;
};

}  // namespace home
