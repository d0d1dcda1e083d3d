/*
 * Turns raw setting values into the short texts of the System rows. Durations and delays snap to
 * steps of 5 minutes and 10 ms with std::round, values that round to nothing read OFF, and only
 * the on-text of the power-off timer changes with the language.
 */
#include "view_model/settings/setting_value_texts.h"

#include "core/bilingual_text.h"

#include <cmath>

namespace {

constexpr BilingualText kOnMinutes{"ON(%1 min)", "ON(%1分)"};
const QString kOff = QStringLiteral("OFF");

}  // namespace

QString SettingValueTexts::autoOffDuration(double minutes) {
    // std::round takes halves away from zero: 2.5 minutes already counts as 5.
    const auto rounded = static_cast<int>(std::round(minutes / 5) * 5);
    if (rounded < 1) return kOff;
    return kOnMinutes.text().arg(rounded);
}

QString SettingValueTexts::notificationVolume(double level) {
    // Any other level is rounded half away from zero, so 3.5 reads "4".
    if (level == 0) return kOff;
    return QString::number(static_cast<int>(std::round(level)));
}

// Example: 34 ms gives 3.4, which rounds to 3, so 30 ms; 35 ms gives 3.5, which rounds to 4, so 40
// ms.
int SettingValueTexts::roundedDelay(double milliseconds) {
    return static_cast<int>(std::round(milliseconds / 10) * 10);
}

QString SettingValueTexts::audioDelays(double usb, double hdmi, double tv) {
    return QStringLiteral("USB %1 ms : HDMI %2 ms : TV %3 ms")
        .arg(roundedDelay(usb))
        .arg(roundedDelay(hdmi))
        .arg(roundedDelay(tv));
}

QString SettingValueTexts::chatSelector(ChatSelector selector) {
    switch (selector) {
    case ChatSelector::usbChat: return QStringLiteral("USB(Chat)");
    case ChatSelector::bluetooth: return QStringLiteral("Bluetooth");
    case ChatSelector::none: return {};
    }
    // Reached only by a value outside the three named selectors; it shows nothing.
    return {};
}
