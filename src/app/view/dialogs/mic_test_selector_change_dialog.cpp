#include "view/dialogs/mic_test_selector_change_dialog.h"

#include "core/bilingual_text.h"
#include "view/common/my_text_styles.h"

#include <QLabel>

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
    : DeviceQuestionDialog(
          wrapped(kTitle.text(), MyTextStyles::displayMedium()),
          wrapped(kBodyStart.text() + selectorLabel + kBodyEnd.text(), MyTextStyles::displayMediumClip()), parent) {}

QString MicTestSelectorChangeDialog::message() const {
    const auto labels = findChildren<QLabel*>(QStringLiteral("message"));
    return labels.size() > 1 ? labels[1]->text() : QString();
}
