#include "view/diagnosis/copy_to_clipboard.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "core/snack_bar_host.h"
#include "platform/clipboard.h"
#include "view/common/controls/snack_bar_host_for.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/primary_colour_follower.h"

#include <QPushButton>

#include <chrono>

namespace {
constexpr BilingualText kCopyFailed{"Copy failed", "コピーに失敗しました"};
constexpr std::chrono::seconds kSnackBarDuration{5};
}  // namespace

QPushButton* copyToClipboardButton(const QString& label) {
    auto* button = new QPushButton(label);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(MyTextStyles::displayCopyToClipboard().font());
    // Its text is drawn in the primary colour, which a colour dot changes while the page shows.
    followPrimaryColour(button, [button] {
        button->setStyleSheet(
            QStringLiteral("QPushButton { color: %1; background: transparent; border: none; padding: 6px; }")
                .arg(MyTextStyles::displayCopyToClipboard().color.name()));
    });
    return button;
}

void copyToClipboard(QWidget* context, const QString& text, const QString& confirmation) {
    // A copy that did not arrive is said so: the user would otherwise paste something else.
    const bool copied = AppContext::current().service<Clipboard>().setText(text);
    SnackBarHost* messages = snackBarHostFor(context);
    if (messages == nullptr) return;
    messages->hideCurrentSnackBar();
    messages->showSnackBar({copied ? confirmation : kCopyFailed.text(), std::nullopt}, kSnackBarDuration);
}
