#pragma once

#include "model/state/device_enums.h"
#include "model/state/tavrion_model.h"
#include "services/mic_test_state.h"
#include "view/common/motion/looping_animation.h"
#include "view/common/text/my_text_styles.h"

#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class HoverFade;
class QLabel;

// The two keys of the microphone test.
enum class MicTestButtonType { record, playStop };

template <>
struct EnumInfo<MicTestButtonType> {
    static constexpr std::string_view typeName = "MicTestButtonType";
    static constexpr auto names = std::to_array<std::string_view>({"record", "playStop"});
};

// A text that fades in and out without pause, 700 ms each way, for as long as it exists.
class BlinkingText : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kPeriod{700};

    BlinkingText(QString text, TextStyle style, QWidget* parent = nullptr);

    [[nodiscard]] const QString& text() const { return text_; }
    [[nodiscard]] const TextStyle& textStyle() const { return style_; }
    // 0 (gone) to 1 (fully there).
    [[nodiscard]] double opacity() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    TextStyle style_;
    LoopingAnimation animation_{kPeriod, true};
};

// One key of the microphone test: its picture follows the test stage and the set's edition look, the
// record key says "Recording" or "Playing" while either runs, and a faint primary-coloured box lights up
// under the pointer, even while the key is disabled. Without an action the key is disabled.
class HoverableMicTestButton : public QWidget {
    Q_OBJECT
public:
    HoverableMicTestButton(MicTestButtonType type, ProcessingState stage, std::function<void()> onPressed,
                           const TavrionModel& set, QWidget* parent = nullptr);
    ~HoverableMicTestButton() override;

    // Shows another stage of the test (or another set) in place.
    void setState(ProcessingState stage, std::function<void()> onPressed, const TavrionModel& set);

    [[nodiscard]] MicTestButtonType type() const { return type_; }
    [[nodiscard]] QPushButton* key() const { return key_; }
    [[nodiscard]] bool isHovered() const;
    // 0 (transparent) to 1 (the primary colour at opacity 0.18).
    [[nodiscard]] double highlight() const;
    // What the key draws: its icon, whether the icon is tinted black, whether the edition's key plate
    // lies under it, and the blinking text over it (null when none).
    [[nodiscard]] const QString& iconAsset() const { return icon_; }
    [[nodiscard]] bool iconTinted() const { return tinted_; }
    [[nodiscard]] bool showsPlate() const { return plate_; }
    [[nodiscard]] BlinkingText* blinkingText() const { return blinking_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildContent(ProcessingState stage, const TavrionModel& set);

    MicTestButtonType type_;
    std::function<void()> onPressed_;
    QPushButton* key_ = nullptr;
    BlinkingText* blinking_ = nullptr;
    QString icon_;
    bool tinted_ = false;
    bool plate_ = false;
    std::unique_ptr<HoverFade> hoverFade_;
};

// The progress of the running or last recording or playback: a thin track, the bar over it and the
// elapsed whole seconds below ("0:00" to "0:10").
class MicTestProgress : public QWidget {
    Q_OBJECT
public:
    MicTestProgress(int progressMiliseconds, std::optional<TextStyle> textStyle, QWidget* parent = nullptr);

    void setProgress(int progressMiliseconds);
    [[nodiscard]] int progress() const { return progress_; }
    [[nodiscard]] QLabel* label() const { return label_; }
    [[nodiscard]] static QString labelText(int progressMiliseconds);

private:
    class Bar;
    Bar* bar_ = nullptr;
    QLabel* label_ = nullptr;
    int progress_ = 0;
};

// The builders the sound page places in its microphone test card.
class MicTestWidgets {
public:
    [[nodiscard]] static HoverableMicTestButton* micTestButton(MicTestButtonType type, QWidget* context,
                                                               ProcessingState stage,
                                                               std::function<void()> onPressed,
                                                               const TavrionModel& set);
    [[nodiscard]] static MicTestProgress* progressIndicator(int progressMiliseconds,
                                                            std::optional<TextStyle> textStyle = std::nullopt);
};

// The record key: records ten seconds from the selected set's chat microphone; tells the user when
// no microphone could be opened.
void onMicRecordPressed(QWidget* context);
// The play/stop key: stops a recording or a playback, or plays the recording back on the input it
// must be heard on.
void onMicPlayStopPressed(QWidget* context);
// Plays the recording when the selected set's input is `target`; otherwise asks to switch the input,
// switches it, and plays once the set reports the new input (checked every second, 11 times at most,
// and only while `context` still exists).
void ensureTargetSelectorAndPlay(QWidget* context, Selector target);
