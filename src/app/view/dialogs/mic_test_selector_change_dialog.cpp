#include "view/dialogs/mic_test_selector_change_dialog.h"

#include "core/bilingual_text.h"
#include "view/common/my_text_styles.h"
#include "view/dialogs/dialog_buttons.h"
#include "view/frames/my_consumer_state.h"

#include <QLabel>
#include <QPushButton>

namespace {

const BilingualText kTitle{"Playback recorded audio", "録音したマイク音声を再生します。"};
const BilingualText kBodyStart{"Would you like to change the selector to ", "セレクターを"};
const BilingualText kBodyEnd{" and start to playback?", "に変更して再生しますか？"};

QLabel* wrapped(const QString& text, const TextStyle& style) {
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("message"));
    label->setWordWrap(true);
    style.applyTo(*label);
    return label;
}

}  // namespace

MicTestSelectorChangeDialog::MicTestSelectorChangeDialog(const QString& selectorLabel, QWidget* parent)
    : MyDialog(wrapped(kTitle.text(), MyTextStyles::displayMedium()),
               wrapped(kBodyStart.text() + selectorLabel + kBodyEnd.text(), MyTextStyles::displayMediumClip()),
               positiveDialogButton(QStringLiteral("OK")), negativeDialogButton(cancelText()), parent) {
    ok_ = leftCell()->findChild<QPushButton*>();
    cancel_ = rightCell()->findChild<QPushButton*>();
    connect(ok_, &QPushButton::clicked, this, [this] { finish(QVariant(true)); });
    connect(cancel_, &QPushButton::clicked, this, [this] { finish(QVariant(false)); });
    (new MyConsumerState(this))->onConnectionStateUpdated();
}

QString MicTestSelectorChangeDialog::message() const {
    const auto labels = findChildren<QLabel*>(QStringLiteral("message"));
    return labels.size() > 1 ? labels[1]->text() : QString();
}
