/*
 * Builds the add-device step header, passing its three labels as a lambda rather than fixed
 * strings, with a count of three and the caller's position.
 */
#include "view/setup/usb_progress.h"

#include "core/bilingual_text.h"

namespace {

const BilingualText kPreparation{"Preparation", "準備"};
const BilingualText kConnectUsb{"Connect USB", "USB接続"};
const BilingualText kEnd{"End", "終了"};

}  // namespace

UsbProgress::UsbProgress(int position, QWidget* parent)
    : StepProgressHeader([] { return QStringList{kPreparation.text(), kConnectUsb.text(), kEnd.text()}; }, 3,
                         position, {}, parent) {
    setObjectName(QStringLiteral("UsbProgress"));
}
