/*
 * Builds immutable sound modes shared through pointers: presets with a given band shape, and
 * custom slots that start flat. It also maps the custom mode numbers 6-8 to slot indexes 0-2.
 */
#include "model/state/sound_mode.h"

SoundMode::SoundMode(QString name, bool isCustom, QList<int> eqvalue, int modeNo)
    : name_(std::move(name)), isCustom_(isCustom), eqvalue_(std::move(eqvalue)), modeNo_(modeNo) {}

SoundModePtr SoundMode::preset(QString name, QList<int> eqvalue, int modeNo) {
    return std::make_shared<const SoundMode>(std::move(name), false, std::move(eqvalue), modeNo);
}

SoundModePtr SoundMode::custom(int modeNo, QString name) {
    return std::make_shared<const SoundMode>(std::move(name), true, QList<int>(bandCount, flatStep), modeNo);
}

int SoundMode::customNo() const {
    // Mode 7 gives slot 1. Mode 3 lies outside 6-8 and gives 0, the same as mode 6.
    if (modeNo_ >= firstCustomModeNo && modeNo_ <= lastCustomModeNo) return modeNo_ - firstCustomModeNo;
    return 0;
}

QString SoundMode::toString() const {
    return QStringLiteral("SoundMode(modeNo: %1, name: %2)").arg(modeNo_).arg(name_);
}
