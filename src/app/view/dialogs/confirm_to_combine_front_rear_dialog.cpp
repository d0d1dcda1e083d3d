/*
 * Builds the front/rear EQ combine question as an OK/Cancel dialog whose keys finish it with true
 * or false. It owns a consumer state that watches the set's connection. askToCombineFrontRear
 * shows it, turned if asked, centred over the context's page and turns its result into a plain
 * bool.
 */
#include "view/dialogs/confirm_to_combine_front_rear_dialog.h"

#include "core/bilingual_text.h"
#include "view/app/navigator.h"
#include "view/common/text/my_text_styles.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/dialog_parts.h"
#include "view/dialogs/turned_dialog.h"
#include "view/frames/my_consumer_state.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kTitle{"Integrate Front EQ and Rear EQ", "フロントEQとリアEQの統合"};
constexpr BilingualText kMessage{"Integrate Rear EQ with Front EQ", "リアEQをフロントEQと統合します。"};
constexpr BilingualText kOk{"OK", "OK"};
constexpr BilingualText kCancel{"Cancel", "キャンセル"};

QWidget* messageBody() {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 0, 10, 20);
    auto* label = new QLabel(kMessage.text(), box);
    label->setWordWrap(true);
    MyTextStyles::displayMediumClip().applyTo(*label);
    layout->addWidget(label);
    return box;
}

}  // namespace

ConfirmToCombineFrontRearDialog::ConfirmToCombineFrontRearDialog(QWidget* parent)
    : MyDialog(dialogTitleLabel(kTitle.text()), messageBody(), positiveDialogButton(kOk.text()), negativeDialogButton(kCancel.text()),
               parent),
      consumer_(new MyConsumerState(this)) {
    // The keys were handed to the base class, so they are found again in their cells: OK on the
    // left, Cancel on the right.
    ok_ = leftCell()->findChild<QPushButton*>();
    cancel_ = rightCell()->findChild<QPushButton*>();
    connect(ok_, &QAbstractButton::clicked, this, [this] { finish(QVariant(true)); });
    connect(cancel_, &QAbstractButton::clicked, this, [this] { finish(QVariant(false)); });
    // Only a change after the question opened closes it: a set that was already down does not.
    consumer_->onConnectionStateUpdated();
}

void askToCombineFrontRear(QWidget* context, std::function<void(bool)> answer, bool rotateDialog) {
    MyDialog* dialog = new ConfirmToCombineFrontRearDialog;
    // With rotateDialog the question is wrapped in a turned dialog, and the wrapper is what gets
    // shown.
    if (rotateDialog) dialog = new TurnedDialog(dialog);
    showCenteredModalDialogWithBackdrop(context, dialog,
                                        [answer = std::move(answer)](const DialogResult& result) {
                                            // Cancel, and a close without any result (no
                                            // navigator, the same kind already open, or the set
                                            // going down), both give false. An empty callback is
                                            // skipped.
                                            if (answer) answer(result && result->toBool());
                                        });
}
