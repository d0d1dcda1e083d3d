#pragma once

#include <chrono>
#include <functional>
#include <memory>

class FrameAnimationController;

// How lit a control is under the pointer: it runs to 1 when the pointer comes and back to 0 when it
// goes, over 120 ms on the screens' clock (at once where there is no clock).
class HoverFade {
public:
    static constexpr std::chrono::milliseconds kDuration{120};

    // `onChange` runs on every new value, so the owner repaints.
    explicit HoverFade(std::function<void()> onChange);
    ~HoverFade();
    HoverFade(const HoverFade&) = delete;
    HoverFade& operator=(const HoverFade&) = delete;

    void setHovered(bool hovered);
    [[nodiscard]] bool isHovered() const { return hovered_; }
    [[nodiscard]] double value() const { return value_; }

private:
    std::function<void()> onChange_;
    bool hovered_ = false;
    double value_ = 0;
    std::unique_ptr<FrameAnimationController> animation_;
};
