#pragma once

#include "view/frames/guidance_base_screen.h"
#include "view/setup/step_progress_header.h"

class ScrolledToEndWatch;

// The four-step header of pairing a second neck speaker: "Preparation", "Neck Speaker", "Transmitter",
// "End" over seven slots (0 to 6).
class PairingGuidanceProgress : public StepProgressHeader {
    Q_OBJECT
public:
    explicit PairingGuidanceProgress(int step, QWidget* parent = nullptr);
};

// The frame every pairing page shares: its title and the header at `step`.
[[nodiscard]] GuidanceBaseScreen* pairingGuidanceFrame(int step, GuidanceBaseScreen::Options options,
                                                       QWidget* parent);
// The flow's title, in the active language.
[[nodiscard]] QString pairingGuidanceTitle();
// Puts `body` and the button's action in `frame`; the body it replaces goes.
void replacePairingBody(GuidanceBaseScreen* frame, QWidget* body, const QString& buttonLabel,
                        std::function<void()> onPressed);
// Fills `page` with the pairing frame at `step` over `body`; its `nextLabel` button explains itself
// until the page was read to its end, and from then on runs `next`. The frame goes to `frame`.
ScrolledToEndWatch* readToTheEndPairingPage(QWidget* page, int step, QWidget* body, const QString& nextLabel,
                                            std::function<void()> next, GuidanceBaseScreen** frame);
