#pragma once

#include "view/frames/guidance_base_screen.h"

#include <QLabel>
#include <QList>
#include <QString>

#include <initializer_list>

class AssetGenImage;

// What the pages of adding a set over Bluetooth share: their routes, their frame and how they end.
namespace bluetoothPairingFlow {

inline const QString kAddDeviceRoute = QStringLiteral("/home/add_device/ble_add_device");
inline const QString kReadyRoute = QStringLiteral("/home/add_device/ready_for_device");
inline const QString kPairingGuideRoute = QStringLiteral("/home/add_device/pairing_guide");
inline const QString kSearchRoute = QStringLiteral("/home/add_device/search_device");
inline const QString kCompleteOkRoute = QStringLiteral("/home/add_device/pairing_complete_ok");
inline const QString kCompleteNgRoute = QStringLiteral("/home/add_device/pairing_complete_ng");
inline const QString kActivationRoute = QStringLiteral("/home/bluetooth_activation");
inline const QString kActivation2Route = QStringLiteral("/home/bluetooth_activation2");

// A pairing page's frame: "Register device" over the step header at `position`; the back arrow is
// hidden while the home window itself asked for the guidance, since there is nothing to go back to.
[[nodiscard]] GuidanceBaseScreen* pairingFrame(int position, GuidanceBaseScreen::Options options,
                                               QWidget* page);

// A column of a page's parts, spaced as the set-up pages are.
[[nodiscard]] QWidget* column(const QList<QWidget*>& parts);
[[nodiscard]] QWidget* column(std::initializer_list<QWidget*> parts);
// A picture of the flow, `width` (scaled) wide in its own proportions, centred in the column; `label`,
// when given, learns the picture itself.
[[nodiscard]] QWidget* picture(const AssetGenImage& asset, double width, QLabel** label = nullptr);
// `picture` centred in the column.
[[nodiscard]] QWidget* centred(QLabel* picture, QLabel** label = nullptr);
// A wrapped paragraph.
[[nodiscard]] QLabel* paragraph(const QString& text);

// The page goes in place of itself to `route`.
void replaceWith(QWidget* page, const QString& route);
// Takes `page` off the navigation stack when it is the page on top and something lies below it.
void pop(QWidget* page);
// Ends the flow: to the home window in place of the page while the home window asked for the
// guidance, else back to where the flow started; then the guidance is done.
void finish(QWidget* page);

}  // namespace bluetoothPairingFlow
