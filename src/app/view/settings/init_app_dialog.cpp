/*
 * Builds the reset question: a title, a wrapped message, a positive OK and a negative Cancel
 * button. The constructor looks the two buttons up in the dialog's left and right cells and makes
 * them finish the dialog with true or false. It then marks Cancel as the key the dialog opens
 * with.
 */
#include "view/settings/init_app_dialog.h"

#include "core/bilingual_text.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/text/my_text_styles.h"
#include "view/dialogs/dialog_parts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kTitle{"Init App", "アプリの初期化"};
constexpr BilingualText kBody{
    "This will reset the app to the state it was in immediately after installation. Are you sure? \n (Bluetooth settings and settings on the control device will not be initialized)",
    "アプリをインストール直後の状態に戻します。よろしいですか？\n（Bluetoothの設定と操作する機器の設定は初期化されません）"};
constexpr BilingualText kCancel{"Cancel", "キャンセル"};

// The question: wrapped, with room below it before the buttons.
QWidget* initAppDialogBody(const QString& text) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    // The 24-pixel bottom margin is the room before the buttons; the label's width is capped
    // through setScaledMaximumWidth at 400.
    layout->setContentsMargins(8, 0, 8, 24);
    auto* label = new QLabel(text, box);
    label->setObjectName(QStringLiteral("message"));
    label->setWordWrap(true);
    setScaledMaximumWidth(label, 400);
    MyTextStyles::displayMediumClip().applyTo(*label);
    layout->addWidget(label);
    return box;
}

}  // namespace

InitAppDialog::InitAppDialog(QWidget* parent)
    : MyDialog(dialogTitleLabel(kTitle.text()), initAppDialogBody(kBody.text()), positiveDialogButton(QStringLiteral("OK")),
               negativeDialogButton(kCancel.text()), parent) {
    // OK was given as the left cell and Cancel as the right one, so each is found as the push
    // button inside its cell.
    ok_ = leftCell()->findChild<QPushButton*>();
    cancel_ = rightCell()->findChild<QPushButton*>();
    connect(ok_, &QPushButton::clicked, this, [this] { finish(QVariant(true)); });
    connect(cancel_, &QPushButton::clicked, this, [this] { finish(QVariant(false)); });
    // OK erases everything stored: Return on the key the dialog opens with erases nothing.
    setOpeningKey(cancel_);
}
