#pragma once

#include "model/state/device_enums.h"

#include <QLabel>

class MyTooltip;

// The sound page's badge of the audio the set plays: "2ch" or "Multi" in a thin light frame, with a
// hover hint. It hides itself while the channel is unknown.
class AudioChannelBadge : public QLabel {
    Q_OBJECT
public:
    explicit AudioChannelBadge(QWidget* parent = nullptr);

    void setChannel(AudioChannel channel);
    [[nodiscard]] AudioChannel channel() const { return channel_; }
    [[nodiscard]] MyTooltip* tooltip() const { return tooltip_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    AudioChannel channel_ = AudioChannel::unknown;
    MyTooltip* tooltip_ = nullptr;
};
