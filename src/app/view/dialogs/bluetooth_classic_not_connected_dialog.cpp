/*
 * Builds the not-connected dialog from a title, a body and a single OK key that finishes it with
 * true. The body puts the caller's message on its own line below the fixed text. body() reads that
 * text back from the label named "body".
 */
#include "view/dialogs/bluetooth_classic_not_connected_dialog.h"

#include "core/bilingual_text.h"
#include "view/common/text/my_text_styles.h"
#include "view/dialogs/dialog_parts.h"

#include <QLabel>
#include <QPushButton>

namespace {

const BilingualText kTitle{"Bluetooth not connected", "Bluetooth未接続"};
const BilingualText kFixedText{"You are not connected to Bluetooth, or you are connected to another device.",
                               "Bluetooth接続していないか、別の機器とBluetooth接続しています。"};

QLabel* bodyLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("body"));
    label->setWordWrap(true);
    MyTextStyles::displayMediumClip().applyTo(*label);
    return label;
}

}  // namespace

BluetoothClassicNotConnectedDialog::BluetoothClassicNotConnectedDialog(const QString& message, QWidget* parent)
    : MyDialog(dialogTitleLabel(kTitle.text()), bodyLabel(kFixedText.text() + QLatin1Char('\n') + message),
               positiveDialogButton(QStringLiteral("OK")), nullptr, parent) {
    // The OK key was handed to the base class, so it is looked up again in the left cell.
    ok_ = leftCell()->findChild<QPushButton*>();
    connect(ok_, &QPushButton::clicked, this, [this] { finish(QVariant(true)); });
}

QString BluetoothClassicNotConnectedDialog::body() const {
    const auto* label = findChild<QLabel*>(QStringLiteral("body"));
    // Returns an empty string when no child label carries that name.
    return label != nullptr ? label->text() : QString();
}
