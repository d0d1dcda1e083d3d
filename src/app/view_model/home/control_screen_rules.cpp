/*
 * Turns sound page slider values into the labels and cuts its cards show, builds the surround hint
 * and decides whether the licensor line appears. Every label goes through drawnSliderPosition
 * first, so a value that is not finite or is outside its range reads the label at the range's
 * middle instead of indexing past the table. Bilingual texts are resolved to the active language
 * at call time.
 */
#include "view_model/home/control_screen_rules.h"

#include "model/state/device_feature_config.h"
#include "model/state/model_catalogue.h"
#include "view_model/home/set_connection.h"

#include <cmath>

namespace {

constexpr BilingualText kSoundCut{"Sound ", "サウンド "};
constexpr BilingualText kChatCut{"Chat ", "チャット "};
constexpr BilingualText kSurroundBefore{
    "When you turn this feature ON, you can enjoy 2-channel audio in surround sound.\nIn ",
    "ONにすると、2チャンネルの音源をサラウンドでお楽しみいただけます。\n"};
constexpr BilingualText kSurroundAfter{
    " mode, the rear (L/R) speakers will play the same audio as the front (L/R) speakers.\nIf you are using a multi-channel audio source, please turn this feature OFF.",
    "モード時のみ、リア(L/R)スピーカーからもフロント(L/R)スピーカーと同じ音声が楽しめます。\n音源がマルチチャンネルの場合は、OFFにしてください。"};

// The table's first entry belongs to range.min, so the index is the drawn position minus min: bass
// value 3 in the range 1-5 gives index 2 and label "3".
QString labelAt(const QStringList& labels, double value, SliderRange range) {
    const int index = drawnSliderPosition(value, range) - static_cast<int>(range.min);
    return labels.at(index);
}

}  // namespace

int drawnSliderPosition(double value, SliderRange range) {
    // A NaN or out-of-range value falls back to the rounded middle: 3 for 0-6, 3 for 1-5, and 5
    // for 0-10.
    if (!std::isfinite(value) || value < range.min || value > range.max)
        return static_cast<int>(std::round((range.min + range.max) / 2));
    return static_cast<int>(std::round(value));
}

const QStringList& speakerBalanceLabels() {
    static const QStringList labels{"+3", "+2", "+1", "0", "+1", "+2", "+3"};
    return labels;
}

const QStringList& chatVolumeLabels() {
    static const QStringList labels{"-3", "-2", "-1", "0", "+1", "+2", "+3"};
    return labels;
}

const QStringList& bassLevelLabels() {
    static const QStringList labels{"1", "2", "3", "4", "5"};
    return labels;
}

QString speakerBalanceLabel(double value) {
    return labelAt(speakerBalanceLabels(), value, kSpeakerBalanceRange);
}

QString chatVolumeLabel(double value) {
    return labelAt(chatVolumeLabels(), value, kChatVolumeRange);
}

QString bassLevelLabel(double value) {
    return labelAt(bassLevelLabels(), value, kBassLevelRange);
}

VolumeBalanceCuts volumeBalanceCuts(double value) {
    const int position = drawnSliderPosition(value, kVolumeBalanceRange);
    // Position 7 gives sound -2 and chat 0, position 2 gives sound 0 and chat -3, and position 5
    // gives 0 and 0.
    return {position > 5 ? 5 - position : 0, position < 5 ? position - 5 : 0};
}

QString volumeBalanceSoundLabel(double value) {
    return kSoundCut.text() + QString::number(volumeBalanceCuts(value).sound);
}

QString volumeBalanceChatLabel(double value) {
    return kChatCut.text() + QString::number(volumeBalanceCuts(value).chat);
}

QString virtualSurroundTooltip(const TavrionModel& record) {
    // The mode word comes from the edition data of the set's model and region, read as UTF-8.
    const QString word =
        QString::fromUtf8(modelEdition(record.model(), record.region()).surroundFrontModeWord);
    return kSurroundBefore.text() + word + kSurroundAfter.text();
}

bool shouldShowHalvornCopyright(const TavrionModel& record) {
    // Both a connected set and support for the themed edition feature are required; if either is
    // missing, the line is hidden.
    return isSetConnected(record) && DeviceFeatureConfig::isFeatureSupported(record, DeviceFeatureKind::morvithTheme);
}

QString halvornCopyrightText() {
    return QStringLiteral("Morvith characters and artwork © Halvorn, used under licence.");
}
