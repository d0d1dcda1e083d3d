/*
 * Builds the closing notice as a simple dialog whose bilingual title and body are each turned into
 * text once, when the dialog is constructed.
 */
#include "view/settings/end_app_dialog.h"

#include "core/bilingual_text.h"

namespace {

constexpr BilingualText kTitle{"Init App", "アプリの初期化"};
constexpr BilingualText kBody{"App initialization is complete.\nThe app will now close. Please launch the app again.",
                              "アプリの初期化が完了しました。\nアプリを終了します。\nもう一度アプリを起動してください。"};

}  // namespace

EndAppDialog::EndAppDialog(QWidget* parent) : MySimpleDialog(kTitle.text(), kBody.text(), parent) {}
