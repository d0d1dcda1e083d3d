/*
 * Builds the question that asks to switch the selector before playback. The message joins two
 * halves of a bilingual sentence around the selector's label, and message() reads it back by
 * finding that label through its object name.
 */
#include "view/dialogs/mic_test_selector_change_dialog.h"

#include "core/bilingual_text.h"
#include "view/common/text/my_text_styles.h"
#include "view/dialogs/dialog_parts.h"

#include <QLabel>

namespace {

const BilingualText kTitle{"Playback recorded audio", "録音したマイク音声を再生します。"};
// The selector's label goes between this half and the next, so each language keeps its own word
// order.
const BilingualText kBodyStart{"Would you like to change the selector to ", "セレクターを"};
const BilingualText kBodyEnd{" and start to playback?", "に変更して再生しますか？"};

QLabel* messageLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("message"));
    label->setWordWrap(true);
    MyTextStyles::displayMediumClip().applyTo(*label);
    return label;
}

}  // namespace

MicTestSelectorChangeDialog::MicTestSelectorChangeDialog(const QString& selectorLabel, QWidget* parent)
    : DeviceQuestionDialog(
          dialogTitleLabel(kTitle.text()), messageLabel(kBodyStart.text() + selectorLabel + kBodyEnd.text()), parent) {}

// Empty when no child is named "message", the name messageLabel gives.
QString MicTestSelectorChangeDialog::message() const {
    const auto* label = findChild<QLabel*>(QStringLiteral("message"));
    return label != nullptr ? label->text() : QString();
}
