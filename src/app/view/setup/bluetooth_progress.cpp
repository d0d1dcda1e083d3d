/*
 * Gives the Bluetooth pairing flow its step header: three labels passed to StepProgressHeader at
 * the position each page supplies.
 */
#include "view/setup/bluetooth_progress.h"

#include "core/bilingual_text.h"

namespace {

const BilingualText kPreparation{"Preparation", "準備"};
const BilingualText kStartedPairing{"Started pairing", "機器のペアリング開始"};
const BilingualText kEnd{"End", "終了"};

}  // namespace

BluetoothProgress::BluetoothProgress(int position, QWidget* parent)
    : StepProgressHeader(
          [] {
              return QStringList{kPreparation.text(), kStartedPairing.text(), kEnd.text()};
          },
          3, position, {}, parent) {
    setObjectName(QStringLiteral("BluetoothProgress"));
}
