#pragma once

#include "core/bilingual_text.h"
#include "model/state/tavrion_model.h"

#include <QString>
#include <QStringList>

// What the sound page decides without pixels: the value labels of its cards, the hint of the
// surround card and whether the edition licensor's line shows.

// The slider ranges of the sound page's cards.
struct SliderRange {
    double min;
    double max;
};
inline constexpr SliderRange kSpeakerBalanceRange{0, 6};
inline constexpr SliderRange kBassLevelRange{1, 5};
inline constexpr SliderRange kChatVolumeRange{0, 6};
inline constexpr SliderRange kVolumeBalanceRange{0, 10};

// The whole position a slider draws a value at: the rounded value (halves away from zero), or the
// rounded middle of the range for a value the range does not hold. A card's label is read at this
// position, so the label always matches the thumb and never reads outside its table.
[[nodiscard]] int drawnSliderPosition(double value, SliderRange range);

// The seven labels of the speaker balance positions 0-6: the distance from the middle, towards the
// front on the left and the rear on the right.
[[nodiscard]] const QStringList& speakerBalanceLabels();
// The seven labels of the chat volume positions 0-6: -3 to +3.
[[nodiscard]] const QStringList& chatVolumeLabels();
// The five labels of the bass levels 1-5.
[[nodiscard]] const QStringList& bassLevelLabels();

[[nodiscard]] QString speakerBalanceLabel(double value);
[[nodiscard]] QString chatVolumeLabel(double value);
[[nodiscard]] QString bassLevelLabel(double value);

// The volume balance shown as two cuts: the sound's at the left end and the chat's at the right end,
// both zero or negative. Position 5 cuts neither.
struct VolumeBalanceCuts {
    int sound;
    int chat;
};
[[nodiscard]] VolumeBalanceCuts volumeBalanceCuts(double value);
// "Sound -2" / "サウンド -2" and "Chat 0" / "チャット 0" in the active language.
[[nodiscard]] QString volumeBalanceSoundLabel(double value);
[[nodiscard]] QString volumeBalanceChatLabel(double value);

// The surround card's hint in the active language, naming the set's mode in which the rear speakers
// play what the front ones play.
[[nodiscard]] QString virtualSurroundTooltip(const TavrionModel& record);

// The edition licensor's line shows for a connected set of the edition that carries the licensed
// theme.
[[nodiscard]] bool shouldShowHalvornCopyright(const TavrionModel& record);
// The line itself, in our own words.
[[nodiscard]] QString halvornCopyrightText();
