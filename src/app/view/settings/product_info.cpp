/*
 * Shows the selected set's product information: a prompt when no set is connected; otherwise the
 * model number, Bluetooth address, transmitter and neck-speaker firmware versions with blink
 * buttons, and a firmware block that depends on its state. What the page shows is kept as a
 * ProductInformation snapshot in shown_. Changes of the set and of the privacy agreement rebuild
 * only when the snapshot differs, while colour, scale and language changes always rebuild. Each
 * rebuild clears the stored button pointers and puts a new holder in place of the old content. The
 * buttons call the set's view model, FirmwareDownloadInfo and the firmware update service.
 */
#include "view/settings/product_info.h"

#include "core/bilingual_text.h"
#include "core/snack_bar_host.h"
#include "services/firmware_download_info.h"
#include "view/app/navigator.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/controls/one_line_key.h"
#include "view/common/controls/snack_bar_host_for.h"
#include "view/common/layout/centred_column.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/settings/settings_rows.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/my_color_primary_notifier.h"
#include "view_model/privacy_policy_agreement_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kPrompt{"Please select from the menu on the left", "左のメニューから選択してください。"};
constexpr BilingualText kModelNumber{"Model Number", "品番"};
constexpr BilingualText kBluetoothAddress{"Bluetooth Address", "Bluetoothアドレス"};
constexpr BilingualText kFirmwareVersion{"Firmware Version", "ファームウェアバージョン"};
constexpr BilingualText kTransmitter{"Transmitter", "送信機"};
constexpr BilingualText kNeckspeaker1{"Wireless neck speaker 1", "ワイヤレスネックスピーカー1"};
constexpr BilingualText kNeckspeaker2{"Wireless neck speaker 2", "ワイヤレスネックスピーカー2"};
constexpr BilingualText kMain{"Main", "メイン"};
constexpr BilingualText kBlinkHelp{"Blinks the %1 lamp for a few seconds.", "%1のランプを数秒間点滅させます。"};
constexpr BilingualText kBlinking{"The wireless neck speaker whose light is blinking is %1.",
                                  "ランプが点滅しているワイヤレスネックスピーカーが%1です。"};
constexpr BilingualText kPrivacyTitle{"Obtain information by agreeing to the privacy policy",
                                      "プライバシーポリシーへの同意で情報を取得"};
constexpr BilingualText kPrivacyBody{
    "By agreeing to the privacy policy, you can obtain firmware version information.",
    "プライバシーポリシーに同意いただくことで、ファームウェアのバージョン情報を取得できます。"};
constexpr BilingualText kNoInternetTitle{"Unable to connect to the internet", "インターネットに接続できませんでした"};
constexpr BilingualText kNoInternetBody{
    "Unable to obtain latest version information. Please check your internet connection and try again.",
    "最新のバージョン情報を取得できませんでした。インターネット接続を確認して、もう一度お試しください。"};
constexpr BilingualText kCheckLatest{"Check latest firmware version", "ファームウェアの最新バージョンを確認する"};
constexpr BilingualText kNewFirmware{"New firmware is available.", "新しいファームウェアがあります。"};
constexpr BilingualText kUpdateFirmware{"Update Firmware", "ファームウェアを更新する"};
constexpr BilingualText kUpToDate{"Firmware is up to date.", "ファームウェアは最新です。"};

constexpr double kMaxWidth = 500;
constexpr std::chrono::seconds kMessageDuration{5};
const QString kHomeRoute = QStringLiteral("/home");

// A word-wrapped label; vertical centring is always added to the given horizontal alignment.
QLabel* textLabel(const QString& text, const TextStyle& style, QWidget* parent, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = new QLabel(text, parent);
    style.applyTo(*label);
    label->setWordWrap(true);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// Values are right-aligned and selectable with the mouse, so a Bluetooth address can be copied
// from the page.
QLabel* valueText(const QString& text, QWidget* parent) {
    auto* label = textLabel(text, MyTextStyles::displayMedium(), parent, Qt::AlignRight);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// "Main" on the primary colour at half strength, as wide as its text, in black or white, whichever
// reads better there. The ground is made solid over the dark page, so the label reads as chosen.
QWidget* mainBadge(QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(16, wMaxPx(4), 16, 0);
    auto* badge = new QLabel(kMain.text(), holder);
    badge->setObjectName(QStringLiteral("mainBadge"));
    badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    MyTextStyles::displayMedium().applyTo(*badge);
    // The colour is read while building; a primary colour change rebuilds the page, so the badge
    // follows it.
    const QColor ground = halfPrimaryGround(QColor::fromRgba(myColorPrimaryProvider().state()));
    badge->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 4px; padding: 2px 8px;")
                             .arg(ground.name(), labelColourOn(ground).name()));
    row->addWidget(badge);
    // The stretch holds the fixed-size badge at the left edge.
    row->addStretch(1);
    return holder;
}

// A title over a value on a line of its own, right-aligned across the full width.
QWidget* titleOverValue(const QString& title, const QString& value, QWidget* trailing, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(16, wMaxPx(8), 16, wMaxPx(8));
    column->setSpacing(wMaxPx(4));
    auto* top = new QHBoxLayout;
    top->addWidget(rowTitle(title, box));
    top->addStretch(1);
    // A trailing widget, here a blink button, is moved into the box and sits right of the title,
    // with the value on the line below.
    if (trailing != nullptr) {
        trailing->setParent(box);
        top->addWidget(trailing);
    }
    column->addLayout(top);
    column->addWidget(valueText(value, box));
    return box;
}

}  // namespace

ProductInfo::ProductInfo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ProductInfo"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The snapshot is taken before the first build, so refresh has something to compare against
    // from the start.
    shown_ = ProductInformation::ofSelectedSet();
    rebuild();
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { refresh(); });
    connect(&privacyPolicyAgreementNotifier(), &StateNotifierBase::changed, this, [this] { refresh(); });
    // Colour and scale changes rebuild at once, since colours are written into styles and lengths
    // are taken while building.
    connect(&myColorPrimaryProvider(), &StateNotifierBase::changed, this, [this] { rebuild(); });
    // The rows take their lengths when they are built: a new scale builds them again, from the same state.
    connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, this, [this] { rebuild(); });
}

void ProductInfo::refresh() {
    // The set's record changes many times a second while a slider moves; only a change of what the page
    // shows redraws it.
    const ProductInformation now = ProductInformation::ofSelectedSet();
    if (now == shown_) return;
    shown_ = now;
    rebuild();
}

void ProductInfo::rebuild() {
    // Cleared first, so blinkButton returns null for any speaker the new build leaves out, and the
    // disconnected prompt holds no buttons at all.
    blink_[0] = blink_[1] = nullptr;
    check_ = update_ = nullptr;
    auto* holder = new QWidget;
    // Without a connected set only the prompt shows, aligned to the top with a 20-pixel left
    // indent.
    if (!shown_.connected) {
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(20, 0, 0, 0);
        auto* prompt = new QLabel(kPrompt.text(), holder);
        prompt->setObjectName(QStringLiteral("prompt"));
        MyTextStyles::displayMedium().applyTo(*prompt);
        row->addWidget(prompt, 0, Qt::AlignTop);
    } else {
        auto* content = new QWidget;
        // buildConnected gives content its layout, which buildFirmwareBlock later appends to.
        buildConnected(content);
        holder->setLayout(centredColumn(content, wMaxPx(kMaxWidth)));
    }
    // content_ is the pointer to the shown content that this call replaces; texts() reads it.
    replaceBodyContent(this, content_, holder);
}

void ProductInfo::buildConnected(QWidget* content) {
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, wMaxPx(8), 0, wMaxPx(24));
    column->setSpacing(0);
    column->addWidget(titleValueRow(kModelNumber.text(), valueText(shown_.modelCode, nullptr), content));
    // An empty address leaves the row out; on a tablet title and value share a line, elsewhere the
    // value goes on its own line.
    if (!shown_.bluetoothAddress.isEmpty()) {
        if (isTablet(ScreenScaling::instance().viewSize()))
            column->addWidget(
                titleValueRow(kBluetoothAddress.text(), valueText(shown_.bluetoothAddress, nullptr), content));
        else
            column->addWidget(titleOverValue(kBluetoothAddress.text(), shown_.bluetoothAddress, nullptr, content));
    }
    column->addWidget(settingsDivider(false, content));
    auto* heading = textLabel(kFirmwareVersion.text(), MyTextStyles::titleMedium(), content);
    heading->setContentsMargins(16, wMaxPx(12), 16, wMaxPx(4));
    column->addWidget(heading);
    column->addWidget(titleOverValue(kTransmitter.text(), shown_.transmitterVersion, nullptr, content));

    // number is 0 or 1: it indexes blink_ and names the button blink1 or blink2; the tooltip text
    // names the speaker, as in "Blinks the Wireless neck speaker 1 lamp for a few seconds."
    const auto neckspeakerRow = [&](int number, const BilingualText& title, const QString& version) {
        const QString name = title.text();
        auto* button = new QPushButton;
        button->setObjectName(QStringLiteral("blink%1").arg(number + 1));
        // The positive style uses the primary colour read now; a colour change rebuilds the
        // button.
        MyElevatedButtonStyles::positive(QColor::fromRgba(myColorPrimaryProvider().state())).applyTo(*button);
        button->setCursor(Qt::PointingHandCursor);
        auto* inner = new QHBoxLayout(button);
        inner->setContentsMargins(wMaxPx(6), 0, wMaxPx(6), 0);
        inner->addWidget(myTooltipLedBlinkIcon(kBlinkHelp.text().arg(name), button));
        button->setMinimumSize(wMaxPx(40), wMaxPx(32));
        // The title is captured as text, so the snack bar uses the language the page was built in.
        connect(button, &QPushButton::clicked, this, [this, number, name] { blink(number, name); });
        blink_[number] = button;
        column->addWidget(titleOverValue(name, version, button, content));
    };
    // Each present speaker gets a divider, the Main badge above it when the snapshot says so, and
    // then its row.
    if (shown_.firstNeckspeaker) {
        column->addWidget(settingsDivider(true, content));
        if (shown_.badgeOverFirst()) column->addWidget(mainBadge(content));
        neckspeakerRow(0, kNeckspeaker1, shown_.firstNeckspeakerVersion);
    }
    if (shown_.secondNeckspeaker) {
        column->addWidget(settingsDivider(true, content));
        if (shown_.badgeOverSecond()) column->addWidget(mainBadge(content));
        neckspeakerRow(1, kNeckspeaker2, shown_.secondNeckspeakerVersion);
    }
    column->addWidget(settingsDivider(true, content));
    // Appended after the last divider, to the layout that buildConnected set on content above.
    buildFirmwareBlock(content);
    // The rows keep their own heights in a tall panel.
    column->addStretch(1);
}

void ProductInfo::buildFirmwareBlock(QWidget* content) {
    auto* block = new QWidget(content);
    block->setObjectName(QStringLiteral("firmwareBlock"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(16, wMaxPx(16), 16, wMaxPx(8));
    column->setSpacing(wMaxPx(12));
    const QColor primary = QColor::fromRgba(myColorPrimaryProvider().state());
    // Of the cases handled here, only noInternet and newFirmware add a button, kept in check_ or
    // update_; the others show text only.
    switch (shown_.firmwareBlock) {
    case FirmwareBlock::privacyNotAgreed:
        column->addWidget(textLabel(kPrivacyTitle.text(), MyTextStyles::displaySettingAddDevice(), block));
        column->addWidget(textLabel(kPrivacyBody.text(), MyTextStyles::displayMedium(), block));
        break;
    case FirmwareBlock::noInternet: {
        column->addWidget(textLabel(kNoInternetTitle.text(), MyTextStyles::displaySettingAddDevice(), block));
        column->addWidget(textLabel(kNoInternetBody.text(), MyTextStyles::displayMedium(), block));
        auto* check = new OneLineKey(kCheckLatest.text(), &MyTextStyles::displayMedium, [] { return wMaxPx(32); },
                                    block);
        check->setObjectName(QStringLiteral("checkLatest"));
        // An outlined key: transparent ground, a one-pixel border in the primary colour and
        // 4-pixel corners, with text in myColorPrimaryText.
        ButtonStyle outlined;
        outlined.background = Qt::transparent;
        outlined.borderColor = primary;
        outlined.borderWidth = 1;
        outlined.cornerRadius = 4;
        outlined.applyTo(*check);
        MyTextStyles::displayMedium()
            .withColor(myColorPrimaryText())
            .applyTo(*check);
        check->setFixedHeight(wMaxPx(32));
        check->setCursor(Qt::PointingHandCursor);
        connect(check, &QPushButton::clicked, this, [this] { _handleFirmwareInfoCheck(); });
        column->addWidget(check, 0, Qt::AlignHCenter);
        check_ = check;
        break;
    }
    case FirmwareBlock::newFirmware: {
        auto* note = textLabel(kNewFirmware.text(), MyTextStyles::newFirmwareFound(), block, Qt::AlignHCenter);
        column->addWidget(note);
        auto* update = new QPushButton(kUpdateFirmware.text(), block);
        update->setObjectName(QStringLiteral("updateFirmware"));
        MyElevatedButtonStyles::positive(primary).applyTo(*update);
        MyTextStyles::firmwareUpdatePositive().applyTo(*update);
        update->setFixedHeight(wMaxPx(52));
        update->setCursor(Qt::PointingHandCursor);
        connect(update, &QPushButton::clicked, this, [this] { _handleFirmwareUpdate(); });
        column->addWidget(update);
        update_ = update;
        break;
    }
    case FirmwareBlock::upToDate:
        column->addWidget(textLabel(kUpToDate.text(), MyTextStyles::displaySettingAddDevice(), block, Qt::AlignHCenter));
        break;
    }
    // Needs content to have a layout already, which buildConnected provides.
    content->layout()->addWidget(block);
}

QAbstractButton* ProductInfo::blinkButton(int neckspeaker) const {
    // Only 0 and 1 are accepted; -1 or 2 give null. A valid index still gives null when that
    // speaker's row was not built.
    if (neckspeaker < 0 || neckspeaker > 1) return nullptr;
    return blink_[neckspeaker];
}

QStringList ProductInfo::texts() const {
    QStringList out;
    // Empty while content_ is null; otherwise label texts come first, then button texts, with
    // empty ones skipped.
    if (!content_) return out;
    for (const QLabel* label : content_->findChildren<QLabel*>())
        if (!label->text().isEmpty()) out << label->text();
    for (const QPushButton* button : content_->findChildren<QPushButton*>())
        if (!button->text().isEmpty()) out << button->text();
    return out;
}

void ProductInfo::blink(int neckspeaker, const QString& title) {
    // The view model is asked to blink that speaker; then any showing snack bar is replaced by the
    // blinking message for kMessageDuration, five seconds.
    zebControlViewModelProvider().blinkLed(neckspeaker);
    // Nothing is shown when no snack bar host is found for this widget.
    if (SnackBarHost* host = snackBarHostFor(this)) {
        host->hideCurrentSnackBar();
        host->showSnackBar(SnackBarContent{kBlinking.text().arg(title), {}}, kMessageDuration);
    }
}

void ProductInfo::_handleFirmwareInfoCheck() {
    // The page may be destroyed before the download answers; the QPointer turns null then, so the
    // callback never touches a dead object.
    QPointer<ProductInfo> self(this);
    // The callback refreshes first, so the firmware block shows what was fetched before any
    // message appears.
    FirmwareDownloadInfo::download(true, [self] {
        if (self) self->refresh();
        // Once the body is gone nobody is told; the sets are still compared with what was fetched.
        if (FirmwareDownloadInfo::isInternetAvailable() || !self) {
            ProductInformation::recheckNeckspeakerFirmware();
            return;
        }
        // Reached only while the page exists and no internet is available; the neck-speaker
        // recheck is not run on this path.
        if (SnackBarHost* host = snackBarHostFor(self)) {
            host->hideCurrentSnackBar();
            host->showSnackBar(SnackBarContent{kNoInternetBody.text(), {}}, kMessageDuration);
        }
    });
}

void ProductInfo::_handleFirmwareUpdate() {
    // The phone page lies over the home window and is left once the firmware section is chosen; the
    // desktop panel lies inside the home window, whose section change may take this body away at once.
    QPointer<Navigator> navigator = navigatorOf(this);
    // The navigator is held through a QPointer, since opening the download page may take this body
    // away.
    QPointer<QWidget> ownPage;
    if (navigator) {
        const Route* top = navigator->top();
        // The top route is this body's own page only when it is not /home and its page is or
        // contains this widget; on the desktop the top is home, so nothing is popped.
        if (top != nullptr && top->settings.name.value_or(QString()) != kHomeRoute && top->page &&
            (top->page == this || top->page->isAncestorOf(this)))
            ownPage = top->page;
    }
    // Opened with the set's current state, before any pop.
    firmwareUpdateServiceProvider().openDownloadPage(zebControlViewModelProvider().state());
    // Pops only while that page is still current, so a page already left or replaced is not
    // popped.
    if (navigator && ownPage && navigator->currentPage() == ownPage) navigator->pop();
}

void ProductInfo::changeEvent(QEvent* event) {
    // Texts are resolved while building, so a language change rebuilds the whole page.
    if (event->type() == QEvent::LanguageChange) rebuild();
    QWidget::changeEvent(event);
}
