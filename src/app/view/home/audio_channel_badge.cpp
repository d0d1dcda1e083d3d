/*
 * Shows the playing audio channel as "2ch" or "Multi", with a hover hint that appears after a
 * one-second wait, and hides itself while the channel is unknown. setChannel calls refresh only
 * when there is something new to show. refresh restyles the label, resets its text and replaces
 * the tooltip. A language change runs refresh again so the hint takes its text in the new
 * language.
 */
#include "view/home/audio_channel_badge.h"

#include "core/bilingual_text.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"

#include <QEvent>

namespace {

constexpr BilingualText kTwoChannelHint{"Playing 2 channel audio.", "2チャンネルの音源を再生しています。"};
constexpr BilingualText kMultiChannelHint{"A multi-channel audio source is being played.",
                                          "マルチチャンネルの音源を再生しています。"};
constexpr std::chrono::milliseconds kTooltipWait{1000};

}  // namespace

AudioChannelBadge::AudioChannelBadge(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("audioChannelBadge"));
    setAlignment(Qt::AlignCenter);
    hide();
}

void AudioChannelBadge::setChannel(AudioChannel channel) {
    // Skips a repeat of the same channel if a tooltip already exists, or if the channel is unknown
    // and there is nothing to show. For example, setChannel(two) twice builds the badge only once.
    if (channel == channel_ && (tooltip_ != nullptr || channel == AudioChannel::unknown)) return;
    channel_ = channel;
    refresh();
}

void AudioChannelBadge::refresh() {
    // The tooltip keeps the text it was made with, so it is deleted and made again at every
    // refresh; deleting a null pointer does nothing.
    delete tooltip_;
    tooltip_ = nullptr;
    if (channel_ == AudioChannel::unknown) {
        hide();
        return;
    }
    const bool two = channel_ == AudioChannel::two;
    // Padding is given in scaled pixels, so the frame follows the screen scale.
    setStyleSheet(QStringLiteral("QLabel { border: 1px solid rgba(255, 255, 255, 230); border-radius: 3px; "
                                 "padding: %1px %2px; color: white; }")
                      .arg(wMaxPx(1))
                      .arg(wMaxPx(4)));
    // After the style sheet, which would otherwise bring back the inherited font.
    MyTextStyles::displayTinyClip().applyTo(*this);
    setText(two ? QStringLiteral("2ch") : QStringLiteral("Multi"));
    tooltip_ = new MyTooltip(this, (two ? kTwoChannelHint : kMultiChannelHint).text(), kTooltipWait);
    show();
}

void AudioChannelBadge::changeEvent(QEvent* event) {
    // While unknown the badge is hidden, so a language change has nothing to redraw.
    if (event->type() == QEvent::LanguageChange && channel_ != AudioChannel::unknown) refresh();
    QLabel::changeEvent(event);
}
