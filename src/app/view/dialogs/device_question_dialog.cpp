/*
 * Builds a generic OK/Cancel question around the caller's title and body, finishing with true or
 * false. It attaches a consumer state that watches the set's connection.
 */
#include "view/dialogs/device_question_dialog.h"

#include "core/bilingual_text.h"
#include "view/dialogs/dialog_parts.h"
#include "view/frames/my_consumer_state.h"

#include <QPushButton>

namespace {

constexpr BilingualText kCancel{"Cancel", "キャンセル"};

}  // namespace

DeviceQuestionDialog::DeviceQuestionDialog(QWidget* title, QWidget* body, QWidget* parent)
    : MyDialog(title, body, positiveDialogButton(QStringLiteral("OK")), negativeDialogButton(kCancel.text()), parent) {
    // The keys were passed to the base class, so they are found again in their cells.
    ok_ = leftCell()->findChild<QPushButton*>();
    cancel_ = rightCell()->findChild<QPushButton*>();
    connect(ok_, &QPushButton::clicked, this, [this] { finish(QVariant(true)); });
    connect(cancel_, &QPushButton::clicked, this, [this] { finish(QVariant(false)); });
    (new MyConsumerState(this))->onConnectionStateUpdated();
}
