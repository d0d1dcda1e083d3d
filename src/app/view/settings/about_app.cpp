/*
 * Builds the about page's body from the current state. It builds it anew, into a fresh content
 * widget, whenever the colour, the scale, the language or a notifier that decides which rows exist
 * changes. Notifiers that only hold a switch's value just move the switches in place. Tapping the
 * application's name starts a timed round of taps that may unlock the diagnostic section. The
 * reset asks for confirmation, clears the stores and ends the process, and a flag kept in the
 * application context lets one reset run at a time even when the body is rebuilt while its dialog
 * is open.
 */
#include "view/settings/about_app.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "core/logger.h"
#include "core/snack_bar_host.h"
#include "platform/host_platform.h"
#include "platform/process_exit.h"
#include "services/app_startup.h"
#include "services/global_state_manager.h"
#include "view/app/navigator.h"
#include "view/common/controls/my_switch.h"
#include "view/common/controls/snack_bar_host_for.h"
#include "view/common/layout/centred_column.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/animated_blink.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/common/text/my_text_styles.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/page_in_place.h"
#include "view/settings/end_app_dialog.h"
#include "view/settings/init_app_dialog.h"
#include "view/settings/settings_rows.h"
#include "view_model/diagnostic_notifier.h"
#include "view_model/except_q20_connected_notifier.h"
#include "view_model/game_speaker_monitoring_notifier.h"
#include "view_model/locale_notifier.h"
#include "view_model/morvith_model_connected_notifier.h"
#include "view_model/my_color_primary_notifier.h"
#include "view_model/plimb_animation_notifier.h"
#include "view_model/plimb_appearance_notifier.h"
#include "view_model/plimb_menu_highlight_notifier.h"
#include "view_model/settings/app_reset.h"
#include "view_model/speaker_setting_notice_notifier.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// Whether a reset has been confirmed and runs: once, whichever body of the about page asked.
struct ResetRun {
    // Reached through AppContext::current().single, so every AboutApp body, old or rebuilt, sees
    // the same flag. It is cleared again only when clearing the stores fails.
    bool running = false;
};

constexpr BilingualText kAppName{"App Name", "アプリ名称"};
constexpr BilingualText kAppVersion{"App Version", "アプリバージョン"};
constexpr BilingualText kLanguage{"Language", "言語"};
constexpr BilingualText kJapanese{"Japanese/日本語", "日本語/Japanese"};
constexpr BilingualText kEnglish{"English/英語", "英語/English"};
constexpr BilingualText kNotice{"Notice", "お知らせ"};
constexpr BilingualText kNoticeHelp{
    "If you turn it ON, the next time the sound control screen is displayed, the notice to use the wireless neck speaker correctly will be displayed again.",
    "ONにすると、次にサウンド操作画面を表示したときに、ワイヤレスネックスピーカーを正しくお使いいただくためのお知らせをもう一度表示します。"};
constexpr BilingualText kPeriodicCheck{"[USB] Periodic check of audio output settings",
                                       "[USB]音声出力設定チェック結果の通知"};
constexpr BilingualText kPeriodicCheckHelp{
    "When turned ON, the app periodically checks whether “Game Speaker” is selected as the PC’s audio output device, and notifies you in a dialog if any issues are found. To help you use this unit comfortably at all times, we recommend keeping this setting ON.",
    "ONにすると、パソコンの音声出力デバイスに「Game Speaker」が選ばれているかをアプリが定期的に確認し、問題があればダイアログでお知らせします。本機をいつも快適にお使いいただくため、ONのままにしておくことをおすすめします。"};
constexpr BilingualText kMascot{"Plimb", "プリンブ"};
// %1 is filled with kMascot's text, taken in the same language as the row text.
constexpr BilingualText kShowMascot{"Show %1", "%1の表示"};
constexpr BilingualText kShowMascotHelp{"If OFF, the %1 animation will be hidden.", "OFFにすると、%1が非表示になります。"};
constexpr BilingualText kMascotAnimation{"%1 animation", "%1のアニメーション"};
constexpr BilingualText kMascotAnimationHelp{"Turn it OFF to display a still %1.", "OFFにすると、静止画の%1を表示します。"};
constexpr BilingualText kLicense{"User License Information", "ユーザーライセンス情報"};
constexpr BilingualText kPrivacyPolicy{"Privacy Policy", "プライバシーポリシー"};
constexpr BilingualText kInitApp{"Init App", "アプリの初期化"};
constexpr BilingualText kUnlocked{"Diagnostic functionality has been activated.", "診断機能が有効になりました。"};
constexpr BilingualText kResetFailed{"The app could not be initialized. Please restart the app and try again.",
                                     "アプリを初期化できませんでした。アプリを再起動して、もう一度お試しください。"};

const QString kApplicationName = QStringLiteral("TAVRION Engine");
const QString kEulaRoute = QStringLiteral("/home/eula");
const QString kPrivacyPolicyRoute = QStringLiteral("/home/privacy_policy");
// Widest the centred column gets, passed through wMaxPx in rebuild.
constexpr double kMaxWidth = 500;
// How long the unlock message and the reset-failure message stay up.
constexpr std::chrono::seconds kMessageDuration{5};

// A right-aligned value in the body text style.
QLabel* valueLabel(const QString& text, QWidget* parent = nullptr) {
    auto* label = new QLabel(text, parent);
    MyTextStyles::displayMedium().applyTo(*label);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The application's name: a value that counts the taps on it.
class TappableValue : public QLabel {
public:
    TappableValue(const QString& text, std::function<void()> onTap, QWidget* parent)
        : QLabel(text, parent), onTap_(std::move(onTap)) {
        MyTextStyles::displayMedium().applyTo(*this);
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A release counts as a tap only for the left button and only inside the label, so a press
        // dragged off the name and released outside it is not counted.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onTap_();
    }

private:
    std::function<void()> onTap_;
};

bool japaneseLocale() {
    // Only the language code is compared, so the language row shows Japanese for code "ja" and
    // English for every other code.
    return localeProvider().languageCode() == QLatin1String("ja");
}

// The radio picture of an option: the chosen one tinted in the primary colour.
QLabel* radioPicture(bool chosen, QWidget* parent) {
    const AssetGenImage& picture =
        chosen ? AssetImages::a082001RadioButtonSelect : AssetImages::a083001RadioButtonUnselect;
    // Only the chosen picture gets the primary-colour tint; the unchosen one is passed no colour.
    QLabel* image = picture.image(wMax(24), wMax(24),
                                  chosen ? std::optional<QColor>(QColor::fromRgba(myColorPrimary())) : std::nullopt);
    image->setParent(parent);
    // The row underneath takes the tap, so the picture lets mouse events through to it.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    return image;
}

}  // namespace

AboutApp::AboutApp(QWidget* parent) : QWidget(parent), scheduler_(uiScheduler()) {
    setObjectName(QStringLiteral("AboutApp"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    rebuild();
    // A new primary colour rebuilds the body, so every row takes the colour again, the radio tint
    // included.
    connect(&myColorPrimaryProvider(), &StateNotifierBase::changed, this, [this] { rebuild(); });
    // The rows take their lengths when they are built: a new scale builds them again, from the same state.
    connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, this, [this] { rebuild(); });
    // These notifiers decide whether a row exists at all, so a change to them needs a full
    // rebuild.
    for (StateNotifierBase* sticky : std::initializer_list<StateNotifierBase*>{
             &exceptQ20ConnectedNotifier(), &morvithModelConnectedNotifier()})
        connect(sticky, &StateNotifierBase::changed, this, [this] { rebuild(); });
    // These only hold the values of rows that already exist, so the switches are moved in place
    // without a rebuild.
    for (StateNotifierBase* value : std::initializer_list<StateNotifierBase*>{
             &speakerSettingNoticeProvider(), &gameSpeakerMonitoringProvider(), &plimbAppearanceNotifier(),
             &plimbAnimationNotifier(), &plimbMenuHighlightProvider()})
        connect(value, &StateNotifierBase::changed, this, [this] { refreshSwitches(); });
}

AboutApp::~AboutApp() {
    // A round of taps ends with the body: the unlock needs the page that counted them.
    if (scheduler_ != nullptr) cancelTimer(*scheduler_, tapTimer_);
}

void AboutApp::rebuild() {
    // A fresh content widget each time. replaceBodyContent swaps it in for the one held in
    // content_, and the build steps below reassign every row pointer to the new rows.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, wMaxPx(8), 0, wMaxPx(24));
    column->setSpacing(0);
    buildIdentityRows(column, content);
    buildLanguageRows(column, content);
    buildSwitchRows(column, content);
    buildLinkRows(column, content);
    column->addStretch(1);

    auto* holder = new QWidget;
    holder->setLayout(centredColumn(content, wMaxPx(kMaxWidth)));
    replaceBodyContent(this, content_, holder);
    // Sets the new switches and blinks from the notifiers once more, after the swap.
    refreshSwitches();
}

void AboutApp::buildIdentityRows(QVBoxLayout* column, QWidget* content) {
    // The label belongs to the rebuilt content. tapCount_ and the window timer belong to AboutApp,
    // so a round of taps carries on across a rebuild.
    appName_ = new TappableValue(kApplicationName, [this] { _handleAppNameTap(); }, content);
    appName_->setObjectName(QStringLiteral("appName"));
    column->addWidget(titleValueRow(kAppName.text(), appName_, content));
    auto* version = valueLabel(appVersion(), content);
    version->setObjectName(QStringLiteral("appVersion"));
    column->addWidget(titleValueRow(kAppVersion.text(), version, content));
}

void AboutApp::buildLanguageRows(QVBoxLayout* column, QWidget* content) {
    const bool japanese = japaneseLocale();
    languageRow_ = new TapRow(
        [this] {
            // Expanding or collapsing rebuilds the whole body so that the option rows are added or
            // dropped. The flag lives on AboutApp, so it survives the rebuild.
            languageExpanded_ = !languageExpanded_;
            rebuild();
        },
        content);
    languageRow_->setObjectName(QStringLiteral("languageRow"));
    auto* row = new QHBoxLayout(languageRow_);
    row->setContentsMargins(16, 0, 16, 0);
    row->addWidget(rowTitle(kLanguage.text(), languageRow_));
    row->addStretch(1);
    languageValue_ = valueLabel((japanese ? kJapanese : kEnglish).text(), languageRow_);
    languageValue_->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(languageValue_);
    column->addWidget(languageRow_);

    // Cleared before the early return, so languageOption gives null while the row is collapsed
    // rather than pointing at rows of replaced content.
    japaneseOption_ = nullptr;
    englishOption_ = nullptr;
    if (!languageExpanded_) return;
    const auto option = [&](const BilingualText& label, const char* code) {
        // code points at a string literal, so the captured pointer stays valid. A tap only updates
        // the locale provider; languageExpanded_ is left as it is.
        auto* line = new TapRow([code] { localeProvider().update(QLocale(QLatin1String(code))); }, content);
        line->setObjectName(QStringLiteral("language_") + QLatin1String(code));
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(wMaxPx(40), 0, 16, 0);
        layout->addWidget(rowTitle(label.text(), line));
        layout->addStretch(1);
        // The radio is chosen from the provider's code at build time. For example, code "en" with
        // the provider at "en" gives the tinted selected picture.
        layout->addWidget(radioPicture(localeProvider().languageCode() == QLatin1String(code), line));
        column->addWidget(line);
        return line;
    };
    japaneseOption_ = option(kJapanese, "ja");
    englishOption_ = option(kEnglish, "en");
}

void AboutApp::buildSwitchRows(QVBoxLayout* column, QWidget* content) {
    // Each switch starts at its value, so a rebuilt page does not slide its knobs.
    const auto switchRow = [&](const QString& title, const QString& help, bool value,
                               std::function<void(bool)> onChanged) {
        return new MySwitchListTile(titleWithHelp(title, help), value, std::move(onChanged), content);
    };
    // Every switch pointer is cleared first, so a row whose condition no longer holds reads as
    // null, and refreshSwitches and the accessors skip it.
    notice_ = nullptr;
    periodicCheck_ = nullptr;
    plimbAppearance_ = nullptr;
    plimbAnimation_ = nullptr;
    plimbAppearanceBlink_ = nullptr;
    plimbAnimationBlink_ = nullptr;

    const HostPlatform platform = hostPlatform();
    // The notice row exists only on Windows.
    if (platform == HostPlatform::windows) {
        notice_ = switchRow(kNotice.text(), kNoticeHelp.text(), speakerSettingNoticeProvider().state(), [](bool value) {
            speakerSettingNoticeProvider().update(value);
            // On, the guidance may appear again in this run; off, it stays away.
            globalState().speakerSettingDialogShown = !value;
        });
        column->addWidget(notice_);
    }
    // Needs both a desktop platform and a true exceptQ20ConnectedNotifier state. A change in that
    // notifier rebuilds the body, which adds or drops this row.
    if (isDesktopPlatform(platform) && exceptQ20ConnectedNotifier().state()) {
        periodicCheck_ = switchRow(kPeriodicCheck.text(), kPeriodicCheckHelp.text(), gameSpeakerMonitoringProvider().state(),
                                   [](bool value) { gameSpeakerMonitoringProvider().update(value); });
        column->addWidget(periodicCheck_);
    }
    if (morvithModelConnectedNotifier().state()) {
        const QString mascot = kMascot.text();
        plimbAppearance_ = switchRow(kShowMascot.text().arg(mascot), kShowMascotHelp.text().arg(mascot),
                                     plimbAppearanceNotifier().state(),
                                     [](bool value) { plimbAppearanceNotifier().update(value); });
        plimbAnimation_ = switchRow(kMascotAnimation.text().arg(mascot), kMascotAnimationHelp.text().arg(mascot),
                                    plimbAnimationNotifier().state(),
                                    [](bool value) { plimbAnimationNotifier().update(value); });
        const bool blinking = plimbMenuHighlightProvider().state();
        // Both blinks start from the same highlight state and wrap their switch rows. The column
        // gets the blinks rather than the tiles.
        plimbAppearanceBlink_ = new AnimatedBlink(plimbAppearance_, blinking, content);
        plimbAnimationBlink_ = new AnimatedBlink(plimbAnimation_, blinking, content);
        column->addWidget(plimbAppearanceBlink_);
        column->addWidget(plimbAnimationBlink_);
    }
}

void AboutApp::buildLinkRows(QVBoxLayout* column, QWidget* content) {
    // Both links push a route on the navigator above this body, if there is one.
    license_ = chevronRow(kLicense.text(), [this] { pushRoute(kEulaRoute); }, content);
    privacy_ = chevronRow(kPrivacyPolicy.text(), [this] { pushRoute(kPrivacyPolicyRoute); }, content);
    // Opens the confirmation; startReset ignores the tap while a reset already runs.
    initApp_ = chevronRow(kInitApp.text(), [this] { startReset(); }, content);
    license_->setObjectName(QStringLiteral("license"));
    privacy_->setObjectName(QStringLiteral("privacyPolicy"));
    initApp_->setObjectName(QStringLiteral("initApp"));
    for (TapRow* row : {license_, privacy_, initApp_}) column->addWidget(row);
}

void AboutApp::refreshSwitches() {
    if (notice_ != nullptr) notice_->setValue(speakerSettingNoticeProvider().state());
    if (periodicCheck_ != nullptr) periodicCheck_->setValue(gameSpeakerMonitoringProvider().state());
    if (plimbAppearance_ != nullptr) plimbAppearance_->setValue(plimbAppearanceNotifier().state());
    if (plimbAnimation_ != nullptr) plimbAnimation_->setValue(plimbAnimationNotifier().state());
    const bool blinking = plimbMenuHighlightProvider().state();
    for (AnimatedBlink* blink : {plimbAppearanceBlink_, plimbAnimationBlink_})
        if (blink != nullptr) blink->setBlinking(blinking);
}

bool AboutApp::plimbRowsBlinking() const {
    // The two blinks are made together and cleared together in buildSwitchRows, so checking one
    // for null covers both.
    return plimbAppearanceBlink_ != nullptr && plimbAppearanceBlink_->isBlinking() &&
           plimbAnimationBlink_->isBlinking();
}

TapRow* AboutApp::languageOption(const QString& code) const {
    if (code == QLatin1String("ja")) return japaneseOption_;
    if (code == QLatin1String("en")) return englishOption_;
    return nullptr;
}

void AboutApp::_handleAppNameTap() {
    // Only the first tap of a round arms the window; later taps just count. A leftover timer is
    // cancelled first, so two windows never run at once.
    if (tapCount_ == 0 && scheduler_ != nullptr) {
        cancelTimer(*scheduler_, tapTimer_);
        tapTimer_ = scheduler_->singleShot(kUnlockWindow, [this] { onTapWindowEnded(); });
    }
    ++tapCount_;
}

void AboutApp::onTapWindowEnded() {
    tapTimer_ = kNoTimer;
    // Exactly kUnlockTaps: 7 taps within the 3 seconds unlock, 6 or 8 do not. Either way the count
    // goes back to 0, and the next tap starts a new round.
    const bool unlock = tapCount_ == kUnlockTaps;
    tapCount_ = 0;
    if (!unlock) return;
    // The desktop layout shows the new section beside the page; the phone layout says so. The home
    // window may rebuild around this body when the section appears, so the message area is found first.
    SnackBarHost* host = isPhoneLayoutActive() ? snackBarHostFor(this) : nullptr;
    logger().info(QStringLiteral("Developer page unlocked"));
    diagnosticProvider().update();
    if (host != nullptr) {
        host->hideCurrentSnackBar();
        host->showSnackBar(SnackBarContent{kUnlocked.text(), {}}, kMessageDuration);
    }
}

void AboutApp::pushRoute(const QString& route) {
    // With no navigator above the body, nothing happens.
    if (Navigator* navigator = navigatorOf(this)) navigator->pushNamed(route);
}

void AboutApp::startReset() {
    ResetRun& run = AppContext::current().single<ResetRun>();
    // A tap while a reset runs does nothing.
    if (run.running) return;
    // The answer may come after a layout switch made this body anew: the reset belongs to the run, and
    // what it shows goes over the page now in this one's place.
    const PageInPlace opener(this);
    showCenteredModalDialogWithBackdrop(this, new InitAppDialog, [opener](const DialogResult& result) {
        // The confirmation counts only with a result that converts to true, and only while the
        // context still exists.
        if (!result || !result->toBool() || !AppContext::exists()) return;
        ResetRun& reset = AppContext::current().single<ResetRun>();
        // The flag is looked up again because another body's confirmation may have come first.
        // That reset goes on, and this answer is dropped.
        if (reset.running) return;
        reset.running = true;
        AppReset::clearStores([opener](const StoreResult& cleared) {
            if (!AppContext::exists()) return;
            if (!cleared.ok) {
                AppContext::current().single<ResetRun>().running = false;
                // The application keeps running; nothing of this run is stored any more, so a new start
                // finds what the reset left and the user can try again from there.
                if (SnackBarHost* host = snackBarHostFor(opener.widget())) {
                    host->hideCurrentSnackBar();
                    host->showSnackBar(SnackBarContent{kResetFailed.text(), {}}, kMessageDuration);
                }
                return;
            }
            // Straight to the end: the usual way out would write what the reset just removed.
            QWidget* shown = opener.widget();
            // With no page left to show the end dialog over, the process ends at once.
            if (shown == nullptr) {
                exitProcess(0);
                return;
            }
            // Any answer to the end dialog ends the process with code 0.
            showCenteredModalDialogWithBackdrop(shown, new EndAppDialog,
                                                [](const DialogResult&) { exitProcess(0); });
        });
    });
}

void AboutApp::changeEvent(QEvent* event) {
    // A language change rebuilds the body so every text is taken again in the new language; the
    // event still goes on to QWidget.
    if (event->type() == QEvent::LanguageChange) rebuild();
    QWidget::changeEvent(event);
}
