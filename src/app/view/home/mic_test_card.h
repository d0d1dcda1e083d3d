#pragma once

#include "view/common/controls/card_frame.h"

class HoverableMicTestButton;
class MicTestProgress;

// The sound page's microphone test card: the title with its hint, the progress of the recording or
// playback and the record and play/stop keys. The record key rests while a recording or playback
// runs; the play/stop key until something was recorded. It follows the test's state by itself.
class MicTestCard : public CardFrame {
    Q_OBJECT
public:
    // `height` in design pixels.
    MicTestCard(bool desktopStyle, double height, QWidget* parent = nullptr);

    [[nodiscard]] HoverableMicTestButton* recordButton() const { return record_; }
    [[nodiscard]] HoverableMicTestButton* playStopButton() const { return playStop_; }
    [[nodiscard]] MicTestProgress* progress() const { return progress_; }

private:
    void refresh();

    QWidget* title_ = nullptr;
    MicTestProgress* progress_ = nullptr;
    HoverableMicTestButton* record_ = nullptr;
    HoverableMicTestButton* playStop_ = nullptr;
    QString keysFor_;
};
