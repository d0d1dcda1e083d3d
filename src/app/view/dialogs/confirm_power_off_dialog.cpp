#include "view/dialogs/confirm_power_off_dialog.h"

#include "core/bilingual_text.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/text/longest_line_label.h"
#include "view/common/text/my_text_styles.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

const BilingualText kDefaultMessage{
    "The neck speaker will now power off. To turn it back on, press and hold the power button.",
    "ネックスピーカーの電源を切ります。\n再度、電源を入れる場合は、本機の電源ボタンを長押ししてください。"};

QWidget* body(const QString& text) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(20, 20, 20, 20);
    // The dialog is as wide as its text needs rather than as narrow as a wrapped label would make it.
    auto* label = new LongestLineLabel(text, QWIDGETSIZE_MAX, box);
    setScaledMaximumWidth(label, 400);
    label->setObjectName(QStringLiteral("message"));
    MyTextStyles::displayMediumClip().applyTo(*label);
    layout->addWidget(label);
    return box;
}

}  // namespace

ConfirmPowerOffDialog::ConfirmPowerOffDialog(std::optional<QString> message, QWidget* parent)
    : DeviceQuestionDialog(nullptr, body(message.value_or(defaultMessage())), parent) {
    // OK turns the set off: Return on the key the dialog opens with must leave it on.
    setOpeningKey(cancelButton());
}

QString ConfirmPowerOffDialog::defaultMessage() {
    return kDefaultMessage.text();
}

QString ConfirmPowerOffDialog::message() const {
    const auto* label = findChild<QLabel*>(QStringLiteral("message"));
    return label != nullptr ? label->text() : QString();
}
