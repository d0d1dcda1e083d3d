#pragma once

#include <QList>
#include <QString>

#include <memory>

class SoundMode;
// Sound modes are shared, never copied: a record and a custom equalizer compare them by identity.
using SoundModePtr = std::shared_ptr<const SoundMode>;

// One sound mode of a set: its device number, the name shown to the user and its 24-band shape
// (front bands 0-11 from low to high, rear bands 12-23; each a step 0-24, 12 is flat).
class SoundMode final {
public:
    static constexpr int bandCount = 24;
    static constexpr int flatStep = 12;
    // Mode numbers 6, 7 and 8 are the device's three custom slots.
    static constexpr int firstCustomModeNo = 6;
    static constexpr int lastCustomModeNo = 8;
    [[nodiscard]] static constexpr bool isCustomModeNo(long long modeNo) {
        return modeNo >= firstCustomModeNo && modeNo <= lastCustomModeNo;
    }

    [[nodiscard]] static SoundModePtr preset(QString name, QList<int> eqvalue, int modeNo);
    // A custom slot starts flat.
    [[nodiscard]] static SoundModePtr custom(int modeNo, QString name);

    const QString& name() const { return name_; }
    bool isCustom() const { return isCustom_; }
    const QList<int>& eqvalue() const { return eqvalue_; }
    int modeNo() const { return modeNo_; }
    // The custom slot index (0-2) for modes 6-8, else 0.
    int customNo() const;

    // "SoundMode(modeNo: 0, name: Game1(RPG))", for the record's text form.
    QString toString() const;

    SoundMode(QString name, bool isCustom, QList<int> eqvalue, int modeNo);

private:
    QString name_;
    bool isCustom_;
    QList<int> eqvalue_;
    int modeNo_;
};
