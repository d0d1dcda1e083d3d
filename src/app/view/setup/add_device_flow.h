#pragma once

#include "model/state/device_enums.h"

#include <QString>

class QWidget;

// What adding a set shares between its pages.
namespace addDeviceFlow {

inline const QString kTopRoute = QStringLiteral("/home/add_device/top");
inline const QString kConnectRoute = QStringLiteral("/home/add_device/usb_connect");
inline const QString kSpeakerSettingRoute = QStringLiteral("/home/add_device/speaker_setting_guidance");

// The product family chosen last, for the rest of the run: the first model until the product page
// sets it, and never reset, so a later flow starts with the last choice.
[[nodiscard]] Model targetModel();
void setTargetModel(Model model);
// Whether the model belongs to the first-model family.
[[nodiscard]] bool isFirstModelFamily(Model model);

// The next page takes the place of the page `from` lies on.
void replaceWith(QWidget* from, const QString& route);

}  // namespace addDeviceFlow
