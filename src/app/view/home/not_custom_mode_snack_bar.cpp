/*
 * Replaces whatever message the window's host shows with one naming the current mode for five
 * seconds. Its button opens the custom registration dialog over the page given as context.
 */
#include "view/home/not_custom_mode_snack_bar.h"

#include "core/bilingual_text.h"
#include "core/snack_bar_host.h"
#include "view/common/controls/snack_bar_host_for.h"
#include "view/custom_eq/advanced_custom_dialog.h"

#include <QPointer>
#include <QWidget>

namespace {

// %1 is the current mode's name.
constexpr BilingualText kMessage{
    "The equalizer can be adjusted in custom mode. Please register the current sound mode (%1) as custom and use "
    "it.",
    "イコライザーは、カスタムモードで調整できます。現在のサウンドモード(%1)をカスタムに登録して、ご利用ください。"};
constexpr BilingualText kButton{"Custom Registration", "カスタム登録"};
constexpr auto kDuration = std::chrono::seconds(5);

}  // namespace

void showNotCustomModeSnackBar(QWidget* context, const QString& modeName) {
    SnackBarHost* host = snackBarHostFor(context);
    // With no host found for the context, nothing is shown.
    if (host == nullptr) return;
    host->hideCurrentSnackBar();
    // The guarded pointer goes null if the page is destroyed before the button is pressed, and the
    // action then does nothing.
    QPointer<QWidget> page(context);
    host->showSnackBar({kMessage.text().arg(modeName), SnackBarAction{kButton.text(), [page] {
                                                                          if (page) openAdvancedCustomDialog(page);
                                                                      }}},
                       kDuration);
}
