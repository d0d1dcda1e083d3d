#pragma once

#include <QWidget>

#include <array>
#include <chrono>

class GuidanceBaseScreen;
class QWidget;
class ScrolledToEndWatch;

// Pairing, step 2 on a phone: the additional neck speaker is put into pairing mode by its own keys.
// Two lamps show what the user is to see: the one of step 2 blinks evenly, the one of step 4 flashes
// twice and rests, as the neck speaker's lamp does once it waits to pair. "Next" leads on once the
// page was read to its end.
class PairingGuidanceNeckSpeakerScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kTick{200};
    // The step-4 lamp over nine ticks: two short flashes, then a rest.
    static constexpr std::array<bool, 9> kLampPattern{true,  false, true,  false, false,
                                                      false, false, false, false};

    explicit PairingGuidanceNeckSpeakerScreen(QWidget* parent = nullptr);

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }
    [[nodiscard]] bool scrolledToEnd() const;
    // The step-2 lamp.
    [[nodiscard]] bool blink() const { return blink_; }
    // The step-4 lamp.
    [[nodiscard]] bool lamp() const { return lamp_; }

private:
    void tick();

    GuidanceBaseScreen* frame_ = nullptr;
    ScrolledToEndWatch* scrolled_ = nullptr;
    QWidget* blinkLight_ = nullptr;
    QWidget* lampLight_ = nullptr;
    bool blink_ = false;
    bool lamp_ = false;
    std::size_t position_ = 0;
};
