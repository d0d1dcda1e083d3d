/*
 * Gives the Japanese text of each catalogue message from the same arguments as the English one.
 * Japanese particles follow the name they mark, so the argument often comes first and the fixed
 * text is appended after it.
 */
#include "localization/app_localizations_ja.h"

QString AppLocalizationsJa::t2041_output_check_no_input_body(const QString& source) const {
    // As in English, `source` appears twice, but each time in front of its particle rather than
    // after a preposition.
    return source + QStringLiteral("からの音声入力を検出できなくなりました。\n\n") + source +
           QStringLiteral(
               "で再生が止まっている場合は、音声の再生を再開してください。\n\n音声入力を検出すると、画面は自動で切り替わります。");
}

QString AppLocalizationsJa::t2042_output_check_has_input_body(const QString& source) const {
    return source +
           QStringLiteral(
               "の音声がネックスピーカーから聞こえるか確認してください。\n\n"
               "音声が聞こえる場合、診断は完了です。問題はありませんので「終了する」をクリックして終了してください。\n\n"
               "音声が途切れる場合は、HDMIケーブルが「Ultra High Speed \u200B\u200BHDMI Cable」であることを確認してください。\n\n"
               "音声が聞こえない場合は、ケーブルの接続、電源、スピーカーの電源の状態を確認してください。それでも解決しない場合は、修理センターにお問い合わせください。");
}

QString AppLocalizationsJa::t2054_progress_label(int percent) const {
    // The percent sign after `%1` stays literal, so 42 gives "進捗: 42%".
    return QStringLiteral("進捗: %1%").arg(percent);
}

QString AppLocalizationsJa::t2056_run_intro_countdown(int seconds) const {
    return QStringLiteral("再起動待ち カウント: %1s").arg(seconds);
}

QString AppLocalizationsJa::t2072_prompt_no_audio_input(const QString& source) const {
    return source + QStringLiteral("からの音声入力がありません。HDMI接続を診断しますか？");
}

QString AppLocalizationsJa::t2073_help_start_from_settings() const {
    return QStringLiteral(
        "アプリ終了までこのメッセージを非表示にします。HDMI接続診断は、いつでも 設定＞ヘルプ＞HDMI接続診断を開始する から開始できます。");
}

QString AppLocalizationsJa::t2113_unregister_device_body(const QString& deviceName) const {
    // The device name is quoted with Japanese corner brackets instead of double quotes.
    return QStringLiteral("「") + deviceName +
           QStringLiteral(
               "」をアプリの登録から削除してもよろしいですか？\n\n削除後も「機器を登録する」メニューから いつでも再登録できます。");
}

QString AppLocalizationsJa::t2269_snackbar_swapped() const {
    return QStringLiteral("カスタム サウンドモードを入れ替えました。");
}

QString AppLocalizationsJa::t2410_quick_adjust_custom_button(int number) const {
    // Like the English text, the number follows the word directly, so 3 gives "カスタム3".
    return QStringLiteral("カスタム%1").arg(number);
}

QString AppLocalizationsJa::t2411_quick_adjust_current_mode_message(const QString& modeName) const {
    // Full-width parentheses enclose the message, and spaces set the mode name apart from the text
    // around it.
    return QStringLiteral("（現在のサウンドモードは ") + modeName + QStringLiteral(" です）");
}

QString AppLocalizationsJa::t2420_reset_to_registered_default() const {
    return QStringLiteral("登録元イコライザーでリセットする");
}

QString AppLocalizationsJa::t2421_reset_to_registered_with_name(const QString& name) const {
    // Spaces surround the name so it stands apart from the Japanese text on both sides.
    return QStringLiteral("全バンドを ") + name + QStringLiteral(" でリセットする");
}
