/*
 * Builds the close-confirmation dialog from a title, a warning body and two keys, then wires them
 * up: the positive key in the left cell only finishes the dialog, leaving the update running,
 * while the negative key in the right cell asks the firmware update service to end the
 * application.
 */
#include "view/firmware/on_window_close_dialog.h"

#include "core/bilingual_text.h"
#include "view/common/text/my_text_styles.h"
#include "view/dialogs/dialog_parts.h"
#include "view_model/firmware/firmware_update_service.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kTitle{"Do you want to exit the application?", "アプリケーションを終了しますか？"};
constexpr BilingualText kBody{
    "Updating the firmware.\nPlease do not stop this application while updating the firmware. This may cause "
    "a malfunction.",
    "ファームウェアを更新しています。\nファームウェアの更新中はアプリケーションを終了しないでください。故障の原因と"
    "なることがあります。"};
constexpr BilingualText kReturn{"Return to firmware update screen", "ファームウェア更新画面に戻る"};
constexpr BilingualText kClose{"Close this application", "アプリケーションを終了する"};

QWidget* body() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* text = new QLabel(kBody.text());
    text->setWordWrap(true);
    MyTextStyles::baseTextStyle().applyTo(*text);
    column->addWidget(text);
    // The fixed 50 px gap keeps the warning apart from the keys below it.
    column->addSpacing(50);
    return box;
}

}  // namespace

OnWindowCloseDialog::OnWindowCloseDialog(QWidget* parent)
    : MyDialog(dialogTitleLabel(kTitle.text()), body(), positiveDialogButton(kReturn.text()),
               negativeDialogButton(kClose.text()), parent) {
    // The keys are found by looking up a push button in each cell, which assumes the positive key
    // lands in the left cell and the negative key in the right.
    return_ = leftCell()->findChild<QPushButton*>();
    close_ = rightCell()->findChild<QPushButton*>();
    connect(return_, &QPushButton::clicked, this, [this] { finish(); });
    connect(close_, &QPushButton::clicked, this, [] { firmwareUpdateServiceProvider().exitApplication(); });
}
