#pragma once

#include "model/state/device_enums.h"
#include "platform/scheduler.h"

#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AnimatedVisibility;
class FrameAnimationController;
class LocalizedSvgAsset;
class QLabel;
class QPushButton;

// The picture of the audio route under the selector bar: the route drawing and the neck speaker side
// by side. Narrower than its design width it shrinks as a whole and keeps to the left; wider, it keeps
// its design size and sits in the middle.
class AudioRouteDiagram : public QWidget {
    Q_OBJECT
public:
    struct Placement {
        double scale = 1;
        double left = 0;
    };

    explicit AudioRouteDiagram(QWidget* parent = nullptr);

    // The design width of the row: the route drawing, a gap and the neck speaker.
    [[nodiscard]] static double designWidth();
    [[nodiscard]] static Placement place(double offeredWidth);

    // The route drawing with the set's inputs written into it.
    void setInputs(Selector selector, ChatSelector chat);
    [[nodiscard]] LocalizedSvgAsset* routePicture() const { return route_; }
    [[nodiscard]] QRect neckSpeakerRect() const;

    [[nodiscard]] QSize sizeHint() const override;
    // Any width: the picture shrinks to fit.
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeChildren();

    // The inputs and the language the picture shows.
    struct Shown {
        Selector selector;
        ChatSelector chat;
        QString language;
    };

    LocalizedSvgAsset* route_ = nullptr;
    std::optional<Shown> shown_;
};

// The slow downward scroll of the chevron that draws the eye to the diagram: it rests for 88/94 of
// every 30-second cycle, then slides two chevrons through in the rest. While it rests it costs no
// frames: one timer waits for the next slide.
class ChevronScroll {
public:
    static constexpr std::chrono::milliseconds kCycle{30'000};
    static constexpr std::chrono::milliseconds kRest{kCycle * 88 / 94};
    static constexpr std::chrono::milliseconds kSlide{kCycle - kRest};
    // The value at rest: two whole scrolls, so the chevron stands where it started.
    static constexpr double kRestValue = 2.0;

    // `onScreen` tells whether the chevron can be seen now; a slide due while it cannot (the window
    // minimised or the page hidden) is left out and the scroll rests on.
    explicit ChevronScroll(std::function<void()> onFrame, std::function<bool()> onScreen = {});
    ~ChevronScroll();
    ChevronScroll(const ChevronScroll&) = delete;
    ChevronScroll& operator=(const ChevronScroll&) = delete;

    // Begins a cycle now: the next slide comes after the rest.
    void start();
    // Stops at rest.
    void stop();
    [[nodiscard]] double value() const { return value_; }
    [[nodiscard]] bool isSliding() const;

private:
    void slide();
    void rest();

    std::function<void()> onFrame_;
    std::function<bool()> onScreen_;
    Scheduler* scheduler_ = nullptr;
    TimerId rest_ = kNoTimer;
    std::unique_ptr<FrameAnimationController> slide_;
    double value_ = kRestValue;
};

// The input selector bar of a set with several inputs: four segments (USB, HDMI, TV, Bluetooth) with
// the set's input highlighted, the voice-chat input below it, and a chevron that opens the picture of
// the audio route. The bar keeps no selection of its own: it shows what the selected set reports.
class ZebSelector : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kTurnDuration{300};

    explicit ZebSelector(QWidget* parent = nullptr);
    ~ZebSelector() override;

    // The label of an input, the same in every language.
    [[nodiscard]] static QString selectorLabel(Selector selector);

    // Shows or hides the audio-route picture, turning the chevron and pausing its scroll meanwhile.
    void toggleAudioRouteDiagram();

    [[nodiscard]] const QList<QPushButton*>& segments() const { return segments_; }
    [[nodiscard]] Selector highlighted() const { return highlighted_; }
    [[nodiscard]] QLabel* chatLine() const { return chatLine_; }
    [[nodiscard]] QWidget* chevronKey() const { return chevron_; }
    [[nodiscard]] bool diagramShown() const { return diagramShown_; }
    [[nodiscard]] AudioRouteDiagram* diagram() const { return diagram_; }
    [[nodiscard]] AnimatedVisibility* diagramVisibility() const { return diagramVisibility_; }
    [[nodiscard]] const ChevronScroll& scroll() const { return *scroll_; }
    // 0 (pointing down) to 0.5 (pointing up) turns.
    [[nodiscard]] double iconTurns() const { return iconTurns_; }

private:
    QWidget* buildSelectorBar();
    QWidget* buildAudioRouteToggle();
    void refresh();
    void turnChevron(double target);

    QList<QPushButton*> segments_;
    Selector highlighted_ = Selector::usb;
    QLabel* chatLine_ = nullptr;
    QWidget* chevron_ = nullptr;
    AudioRouteDiagram* diagram_ = nullptr;
    AnimatedVisibility* diagramVisibility_ = nullptr;
    bool diagramShown_ = false;
    double iconTurns_ = 0;
    std::unique_ptr<FrameAnimationController> iconAnimation_;
    std::unique_ptr<ChevronScroll> scroll_;
};
