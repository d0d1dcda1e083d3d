/*
 * Builds a diagnosis page inside a scroll area, capped in width and centred. It holds the selected
 * set's info rows, copy buttons, notice refresh, test-server and debug switches, log download, a
 * monitor-dialog row, and two folding sections for lamp colours and firmware. The page keeps the
 * two lamp-selection flags; each section's open state lives on its header. refresh() re-reads the
 * selected set and settings, rebuilds the info rows and, when open, the firmware rows, and
 * resynchronises switches and picker. It runs on view-model or locale changes and after most
 * toggles; while hidden, a view-model change only marks the page stale until it shows. Shown rows
 * are also recorded as "label|value" strings.
 */
#include "view/diagnosis/diagnostic_screen.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "core/snack_bar_host.h"
#include "model/state/tavrion_model.h"
#include "repositories/app_settings_repository.h"
#include "services/app_config.h"
#include "services/app_startup.h"
#include "services/global_state_manager.h"
#include "view/app/navigator.h"
#include "view/common/controls/my_switch.h"
#include "view/common/controls/snack_bar_host_for.h"
#include "view/common/layout/centred_column.h"
#include "view/common/layout/page_scroll_area.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/consent/test_server_banner.h"
#include "view/diagnosis/copy_to_clipboard.h"
#include "view/diagnosis/led_color_picker.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/home/device_select_dropdown_button_menu.h"
#include "view/setup/usb_game_speaker_check_dialog.h"
#include "view_model/color_roles.h"
#include "view_model/diagnosis/device_log_download.h"
#include "view_model/diagnosis/diagnostic_info_rows.h"
#include "view_model/locale_notifier.h"
#include "view_model/privacy_policy_agreement_notifier.h"
#include "view_model/push_notify_cache_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>

namespace {

constexpr BilingualText kCopyVersion{"Copy version info to clipboard", "バージョン情報をクリップボードにコピーする"};
constexpr BilingualText kVersionCopied{"Version info copied to clipboard", "バージョン情報をクリップボードにコピーしました。"};
constexpr BilingualText kCopyDebug{"Copy debug info to clipboard", "デバッグ情報をクリップボードにコピーする"};
constexpr BilingualText kDebugCopied{"Debug info copied to clipboard", "デバッグ情報をクリップボードにコピーしました。"};
constexpr BilingualText kDownloadLog{"Download device log", "機器内ログをダウンロードする"};
constexpr BilingualText kDownloadFailed{"The device log could not be saved", "機器内ログを保存できませんでした"};
constexpr BilingualText kShowMonitorDialog{"Show Game speaker monitor dialog", "Gameスピーカー監視ダイアログを表示する"};
// The developers' own labels, Japanese in both languages.
const char* const kRefreshNotices = "お知らせ情報更新";
const char* const kNoticesRefreshed = "お知らせ情報を更新しました";
const char* const kTestServer = "テストサーバー接続";
const char* const kDiagnosisDebug = "HDMI接続診断デバッグ表示";
const char* const kLedSection = "ネックスピーカー LED色調整";
const char* const kLeftLed = "ネックスピーカー 左LED";
const char* const kRightLed = "ネックスピーカー 右LED";
const char* const kFirmwareSection = "ファームウェア ダウンロード";
const char* const kDownloadServer = "ダウンロードサーバー";
const char* const kForceButton = "ファームダウンロードボタン強制表示\n(プライバシーポリシーも強制ON)";
// Ends with an open parenthesis that transmitterForceTitle closes after the model's name.
const char* const kTransmitterForceTitle = "送信機 強制ファームウェア更新(個別)\n    モデル毎に設定(";
const char* const kNeckspeakerForceTitle = "ネックスピーカー 強制ファームウェア更新(モデル共通)";

// Logical width, passed through wMaxPx to the centred column.
constexpr int kMaxBodyWidth = 500;
constexpr int kSectionIndent = 30;
// The room a row's text keeps from the page's edges, as the switch rows keep it.
constexpr int kRowMargin = 16;
// The picker's colour before the first sync.
constexpr QRgb kInitialPickerColor = 0xFF202020;

QString fromUtf8(const char* text) {
    return QString::fromUtf8(text);
}

// Each call reads the view model's state of the moment, so handlers see the set as it is when they
// run.
const TavrionModel& selectedSet() {
    return zebControlViewModelProvider().state();
}

QLabel* textLabel(const QString& text, const TextStyle& style, QWidget* parent = nullptr) {
    auto* label = new QLabel(text, parent);
    style.applyTo(*label);
    return label;
}

// `_buildInfoListTile`: the label at the left, the value right-aligned after it.
QWidget* infoListTile(const QString& label, const QString& value) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kRowMargin, wMaxPx(4), kRowMargin, wMaxPx(4));
    layout->addWidget(textLabel(label, MyTextStyles::baseTextStyle()));
    auto* shown = textLabel(value, MyTextStyles::displayHint());
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    shown->setWordWrap(true);
    // Values can be selected with the mouse for copying by hand.
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(shown, 1);
    // A row with an empty label is given a shorter minimum height.
    row->setMinimumHeight(wMaxPx(label.isEmpty() ? 16 : 32));
    return row;
}

// `_buildInfoLargeValueTile`: the label on one line, the long value right-aligned under it.
QWidget* infoLargeValueTile(const QString& label, const QString& value) {
    auto* row = new QWidget;
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(kRowMargin, wMaxPx(4), kRowMargin, wMaxPx(4));
    layout->addWidget(textLabel(label, MyTextStyles::baseTextStyle()));
    auto* shown = textLabel(value, MyTextStyles::displayHint());
    shown->setAlignment(Qt::AlignRight);
    shown->setWordWrap(true);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(shown);
    return row;
}

// `_buildSectionTitle`.
QWidget* sectionTitle(const QString& text) {
    auto* label = textLabel(text, MyTextStyles::baseTextStyle());
    label->setContentsMargins(kRowMargin, wMaxPx(8), kRowMargin, wMaxPx(4));
    return label;
}

MySwitchListTile* switchTile(QWidget* title, bool value, std::function<void(bool)> onChanged) {
    auto* tile = new MySwitchListTile(title, value, std::move(onChanged));
    tile->setMinimumHeight(wMaxPx(44));
    return tile;
}

MySwitchListTile* switchTile(const QString& title, bool value, std::function<void(bool)> onChanged) {
    auto* label = textLabel(title, MyTextStyles::baseTextStyle());
    label->setWordWrap(true);
    return switchTile(label, value, std::move(onChanged));
}

// A raised button 32 high with an optional icon before its text.
QPushButton* smallButton(const QString& text, std::function<void()> onPressed) {
    auto* button = new QPushButton(text);
    MyElevatedButtonStyles::normal().applyTo(*button);
    MyTextStyles::baseTextStyle().applyTo(*button);
    button->setFixedHeight(wMaxPx(32));
    button->setCursor(Qt::PointingHandCursor);
    // The button is the connection's context, so the handler goes away with the button.
    QObject::connect(button, &QPushButton::clicked, button, [onPressed = std::move(onPressed)] { onPressed(); });
    return button;
}

// A button with the rows' room at its sides.
QHBoxLayout* padded(QWidget* button) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(kRowMargin, wMaxPx(4), kRowMargin, wMaxPx(4));
    row->addWidget(button);
    return row;
}

// The flag that a section is open, kept on its header.
const char* const kOpenProperty = "sectionOpen";

// `_buildNavigationTile`: a row with the label and a chevron at its end.
QPushButton* navigationTile(const QString& label, std::function<void()> onTap) {
    auto* tile = new QPushButton;
    tile->setFlat(true);
    tile->setCursor(Qt::PointingHandCursor);
    tile->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    auto* layout = new QHBoxLayout(tile);
    layout->setContentsMargins(kRowMargin, 0, kRowMargin, 0);
    auto* text = textLabel(label, MyTextStyles::baseTextStyle());
    // The locale handler finds this label by its object name to retranslate it.
    text->setObjectName(QStringLiteral("label"));
    layout->addWidget(text, 1);
    auto* chevron = new QLabel;
    chevron->setPixmap(paintedIcon(PaintedIconShape::chevronRight, wMax(20), Qt::white, tile->devicePixelRatioF()));
    layout->addWidget(chevron);
    tile->setMinimumHeight(wMaxPx(44));
    QObject::connect(tile, &QPushButton::clicked, tile, [onTap = std::move(onTap)] { onTap(); });
    return tile;
}

}  // namespace

DiagnosticScreen::DiagnosticScreen(bool phone, QWidget* parent) : QWidget(parent), phone_(phone) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* scroll = pageScrollArea(this);
    outer->addWidget(scroll);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    banner_ = new TestServerBanner(content);
    column->addWidget(banner_);
    auto* body = new QWidget(content);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    // The body is built before the signal connections and the first refresh, which use its
    // members.
    buildBody(bodyLayout);
    column->addLayout(centredColumn(body, wMaxPx(kMaxBodyWidth)));
    column->addStretch(1);
    scroll->setWidget(content);

    // The phone layout keeps every section's page alive: a page out of sight catches up when it shows.
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] {
        if (isVisible())
            refresh();
        else
            stale_ = true;
    });
    connect(&localeProvider(), &StateNotifierBase::changed, this, [this] {
        // Only these buttons and the monitor row are retexted here; refresh then rebuilds the data
        // rows.
        copyVersion_->setText(kCopyVersion.text());
        copyDebug_->setText(kCopyDebug.text());
        if (downloadLog_ != nullptr) downloadLog_->setText(kDownloadLog.text());
        if (auto* label = monitorRow_->findChild<QLabel*>(QStringLiteral("label")))
            label->setText(kShowMonitorDialog.text());
        refresh();
    });
    // The first refresh fills the info rows and the switches' values.
    refresh();
}

void DiagnosticScreen::buildBody(QVBoxLayout* body) {
    body->addSpacing(25);
    dropdown_ = new DeviceSelectDropdownButtonMenu;
    auto* dropdownRow = new QHBoxLayout;
    dropdownRow->addStretch(1);
    dropdownRow->addWidget(dropdown_);
    dropdownRow->addStretch(1);
    body->addLayout(dropdownRow);
    body->addSpacing(25);

    infoRows_ = new QVBoxLayout;
    infoRows_->setSpacing(0);
    body->addLayout(infoRows_);

    copyVersion_ = copyToClipboardButton(kCopyVersion.text());
    connect(copyVersion_, &QAbstractButton::clicked, this, [this] {
        // The rows are built at click time, so the copy matches the set as it is then.
        const auto rows = diagnosticInfoRows(selectedSet(), appVersion(), RunningSystem::current());
        copyToClipboard(this, diagnosticVersionText(rows), kVersionCopied.text());
    });
    body->addWidget(copyVersion_);
    copyDebug_ = copyToClipboardButton(kCopyDebug.text());
    connect(copyDebug_, &QAbstractButton::clicked, this, [this] {
        const TavrionModel& set = selectedSet();
        const auto rows = diagnosticInfoRows(set, appVersion(), RunningSystem::current());
        // The debug text is built on top of the version text from the same rows.
        copyToClipboard(this, diagnosticDebugText(diagnosticVersionText(rows), set), kDebugCopied.text());
    });
    body->addWidget(copyDebug_);
    body->addSpacing(wMaxPx(8));

    refreshNotices_ = smallButton(fromUtf8(kRefreshNotices), [this] {
        pushNotifyCacheProvider().refresh();
        showSnackBar(fromUtf8(kNoticesRefreshed), 4);
    });
    body->addLayout(padded(refreshNotices_));

    testServer_ = switchTile(fromUtf8(kTestServer), AppSettingsRepository::instance().getTestServerMode(),
                             [this](bool on) { onTestServerToggled(on); });
    body->addWidget(testServer_);

    downloadLog_ = smallButton(kDownloadLog.text(), [this] { downloadDeviceLog(); });
    downloadLog_->setIcon(QIcon(paintedIcon(PaintedIconShape::download, wMax(18), Qt::white, devicePixelRatioF())));
    downloadLog_->setIconSize(QSize(wMaxPx(18), wMaxPx(18)));
    body->addLayout(padded(downloadLog_));

    monitorRow_ = navigationTile(kShowMonitorDialog.text(),
                                 [this] { showCenteredModalDialogWithBackdrop(this, new UsbGameSpeakerCheckDialog); });
    body->addWidget(monitorRow_);

    // Writes the global flag, then refresh re-reads it into the switch and rebuilds the rows.
    debug_ = switchTile(fromUtf8(kDiagnosisDebug), globalState().diagnosticDebugDisplay, [this](bool on) {
        globalState().diagnosticDebugDisplay = on;
        refresh();
    });
    body->addWidget(debug_);

    body->addSpacing(wMaxPx(32));
    // The content is built first because its header shows and hides it.
    ledContent_ = buildLedSection();
    ledHeader_ = buildSectionHeader(fromUtf8(kLedSection), ledContent_, body);
    // The header's own handler, connected earlier, has already flipped the property, so the new
    // state is passed on.
    connect(ledHeader_, &QAbstractButton::clicked, this, [this] { onLedSectionToggled(ledSectionOpen()); });

    firmwareContent_ = new QWidget;
    firmwareRows_ = new QVBoxLayout(firmwareContent_);
    firmwareRows_->setContentsMargins(kSectionIndent, 0, 0, 0);
    firmwareRows_->setSpacing(0);
    firmwareHeader_ = buildSectionHeader(fromUtf8(kFirmwareSection), firmwareContent_, body);
    // refresh fills the firmware rows when the section is now open and leaves them empty when
    // closed.
    connect(firmwareHeader_, &QAbstractButton::clicked, this, [this] { refresh(); });
    body->addSpacing(50);
}

QAbstractButton* DiagnosticScreen::buildSectionHeader(const QString& title, QWidget* content, QVBoxLayout* body) {
    auto* header = new QPushButton;
    header->setFlat(true);
    header->setCursor(Qt::PointingHandCursor);
    header->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    header->setProperty(kOpenProperty, false);
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(kRowMargin, 0, kRowMargin, 0);
    layout->addWidget(textLabel(title, MyTextStyles::baseTextStyle()), 1);
    auto* arrow = new QLabel;
    const auto showArrow = [arrow, header] {
        const bool open = header->property(kOpenProperty).toBool();
        arrow->setPixmap(paintedIcon(open ? PaintedIconShape::expandLess : PaintedIconShape::expandMore, wMax(22),
                                     Qt::white, header->devicePixelRatioF()));
    };
    // The arrow is drawn once for the closed state; the click handler redraws it after each flip.
    showArrow();
    layout->addWidget(arrow);
    header->setMinimumHeight(wMaxPx(48));
    // The section opens and closes before the page hears of the click.
    connect(header, &QPushButton::clicked, header, [header, content, showArrow] {
        const bool open = !header->property(kOpenProperty).toBool();
        header->setProperty(kOpenProperty, open);
        content->setVisible(open);
        showArrow();
    });
    body->addWidget(header);
    // Hidden from the start, matching the property's false.
    content->setVisible(false);
    body->addWidget(content);
    return header;
}

QWidget* DiagnosticScreen::buildLedSection() {
    auto* section = new QWidget;
    auto* rows = new QVBoxLayout(section);
    rows->setContentsMargins(kSectionIndent, 0, 0, 0);
    rows->setSpacing(0);
    // `_buildLedSwitchTile`: the lamp's name, 12 apart its colour right-aligned, and the switch.
    const auto ledTile = [](const char* label, QLabel*& hex, std::function<void(bool)> onChanged) {
        auto* title = new QWidget;
        auto* layout = new QHBoxLayout(title);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(wMaxPx(12));
        layout->addWidget(textLabel(fromUtf8(label), MyTextStyles::baseTextStyle()));
        hex = textLabel(QString(), MyTextStyles::displayHint());
        hex->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(hex, 1);
        return switchTile(title, true, std::move(onChanged));
    };
    leftLed_ = ledTile(kLeftLed, leftHex_, [this](bool on) { onLeftLedToggled(on); });
    rows->addWidget(leftLed_);
    rightLed_ = ledTile(kRightLed, rightHex_, [this](bool on) { onRightLedToggled(on); });
    rows->addWidget(rightLed_);
    rows->addSpacing(wMaxPx(16));
    // Replaced by the set's colour once refresh runs syncPickerColor.
    picker_ = new LedColorPicker(QColor::fromRgba(kInitialPickerColor));
    picker_->setContentsMargins(kRowMargin, 0, kRowMargin, 0);
    connect(picker_, &LedColorPicker::colorChanged, this, [this](const QColor& c) { _onLedColorChanged(c); });
    rows->addWidget(picker_);
    rows->addSpacing(wMaxPx(16));
    return section;
}

QString DiagnosticScreen::_colorToHex6(const QColor& color) {
    return colorToHex6(ArgbColor(color.rgba()));
}

// Sends the picked colour to each selected lamp and the set's current colour to the other. With
// only the left selected, left is the picked colour and right stays the set's right colour. The
// picker is updated only when it differs, for calls that did not come from it.
void DiagnosticScreen::_onLedColorChanged(const QColor& color) {
    if (picker_->color() != color) picker_->setColor(color);
    const TavrionModel& set = selectedSet();
    const ArgbColor picked(color.rgba());
    const ArgbColor left = leftSelected_ ? picked : set.leftPrimaryColor();
    const ArgbColor right = rightSelected_ ? picked : set.rightPrimaryColor();
    zebControlViewModelProvider().updatePrimaryColor(left, right, set.ledIndex(), true);
}

bool DiagnosticScreen::ledSectionOpen() const {
    return ledHeader_->property(kOpenProperty).toBool();
}

bool DiagnosticScreen::firmwareSectionOpen() const {
    return firmwareHeader_->property(kOpenProperty).toBool();
}

void DiagnosticScreen::onLedSectionToggled(bool open) {
    // Opening asks the set for the colours its lamps show now.
    if (open) zebControlViewModelProvider().getPrimaryColor();
    refresh();
}

// At least one lamp stays selected. Switching off the left while the right is off selects the
// right instead and shows its colour in the picker.
void DiagnosticScreen::onLeftLedToggled(bool on) {
    leftSelected_ = on;
    // One lamp stays selected: switching off the last one hands the picker to the other.
    if (!on && !rightSelected_) {
        rightSelected_ = true;
        picker_->setColor(QColor::fromRgba(selectedSet().rightPrimaryColor().argb()));
    }
    refresh();
}

void DiagnosticScreen::onRightLedToggled(bool on) {
    rightSelected_ = on;
    if (!on && !leftSelected_) {
        leftSelected_ = true;
        picker_->setColor(QColor::fromRgba(selectedSet().leftPrimaryColor().argb()));
    }
    refresh();
}

void DiagnosticScreen::onTestServerToggled(bool on) {
    // Storing the setting completes later; the pointer skips the refresh if the page has gone by
    // then.
    QPointer<DiagnosticScreen> page(this);
    AppSettingsRepository::instance().setTestServerMode(on, [page](const StoreResult&) {
        if (!page) return;
        page->banner_->refresh();
        page->refresh();
    });
}

void DiagnosticScreen::downloadDeviceLog() {
    QPointer<DiagnosticScreen> page(this);
    // Only a failure is reported; success shows nothing.
    DeviceLogDownload::start([page](DeviceLogDownload::Outcome outcome) {
        if (page && outcome == DeviceLogDownload::Outcome::failed) page->showSnackBar(kDownloadFailed.text(), 5);
    });
}

void DiagnosticScreen::showSnackBar(const QString& text, int seconds) {
    SnackBarHost* messages = snackBarHostFor(this);
    if (messages == nullptr) return;
    // The current message is dropped first, so a new one shows at once.
    messages->hideCurrentSnackBar();
    messages->showSnackBar({text, std::nullopt}, std::chrono::seconds(seconds));
}

void DiagnosticScreen::showEvent(QShowEvent* event) {
    // Catches up before the base class shows the page.
    if (stale_) refresh();
    QWidget::showEvent(event);
}

void DiagnosticScreen::refresh() {
    // Cleared first, so a change arriving during refresh marks the page stale again.
    stale_ = false;
    const TavrionModel& set = selectedSet();
    refreshInfoRows();
    testServer_->setValue(AppSettingsRepository::instance().getTestServerMode());
    const bool hasLog = hasHdmiAndBluetoothChips(set.model());
    // The log button exists only for models with both chips, and it is usable only while the
    // transmitter is ready.
    downloadLog_->setVisible(hasLog);
    downloadLog_->setEnabled(set.transmitterConnectionState() == ZebConnectionState::ready);
    debug_->setValue(globalState().diagnosticDebugDisplay);
    refreshLeds();
    refreshFirmwareSection();
    syncPickerColor();
}

void DiagnosticScreen::refreshInfoRows() {
    while (QLayoutItem* item = infoRows_->takeAt(0)) {
        // deleteLater defers destruction until control returns to the event loop.
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    shownInfo_.clear();
    const TavrionModel& set = selectedSet();
    const bool showAddress = hasHdmiAndBluetoothChips(set.model());
    for (const DiagnosticInfoRow& row : diagnosticInfoRows(set, appVersion(), RunningSystem::current())) {
        // Bluetooth-address rows are dropped for models without both chips, so shownInfo_ lists
        // only what the page shows.
        if (row.bluetoothAddress && !showAddress) continue;
        infoRows_->addWidget(infoListTile(row.label, row.value));
        shownInfo_ << row.label + QLatin1Char('|') + row.value;
    }
}

void DiagnosticScreen::refreshLeds() {
    const TavrionModel& set = selectedSet();
    leftLed_->setValue(leftSelected_);
    rightLed_->setValue(rightSelected_);
    leftHex_->setText(colorToHex6(set.leftPrimaryColor()));
    rightHex_->setText(colorToHex6(set.rightPrimaryColor()));
}

void DiagnosticScreen::syncPickerColor() {
    const TavrionModel& set = selectedSet();
    // The picker follows the right lamp only when the right alone is selected; with both or the
    // left alone it follows the left.
    const ArgbColor target = !leftSelected_ && rightSelected_ ? set.rightPrimaryColor() : set.leftPrimaryColor();
    const QColor wanted = QColor::fromRgba(target.argb());
    if (picker_->color() != wanted) picker_->setColor(wanted);
}

QString DiagnosticScreen::transmitterForceTitle() const {
    // The open title, then "Model.", the model's enum name and the closing parenthesis.
    return fromUtf8(kTransmitterForceTitle) + QStringLiteral("Model.") + enumName(selectedSet().model()) +
           QLatin1Char(')');
}

void DiagnosticScreen::refreshFirmwareSection() {
    while (QLayoutItem* item = firmwareRows_->takeAt(0)) {
        // Deferred deletion matters here: a force switch's own handler calls refresh, and its tile
        // must not be destroyed while that handler runs.
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    forceRows_.clear();
    firmwareInfo_.clear();
    // Left null while the section is closed, since its tile is deleted above.
    firmwareButton_ = nullptr;
    // A closed section is filled when it opens.
    if (!firmwareSectionOpen()) return;
    const TavrionModel& set = selectedSet();
    const Model model = set.model();
    const Region region = set.region();

    const QString server = AppConfig::currentFirmwareDownloadServerUrl();
    firmwareRows_->addWidget(infoLargeValueTile(fromUtf8(kDownloadServer), server));
    firmwareInfo_ << fromUtf8(kDownloadServer) + QLatin1Char('|') + server;
    for (const DiagnosticInfoRow& row : publishedFirmwareRows(model, region)) {
        firmwareRows_->addWidget(infoListTile(row.label, row.value));
        firmwareInfo_ << row.label + QLatin1Char('|') + row.value;
    }

    // Switching on also sets both firmware flags and marks the privacy policy as agreed; switching
    // off leaves the agreement as it is.
    firmwareButton_ = switchTile(fromUtf8(kForceButton), set.isNewFirmwareAvailableButtonVisible(), [](bool on) {
        auto& vm = zebControlViewModelProvider();
        vm.updateNewFirmwareAvailable(on);
        vm.updateNewFirmwareAvailableButtonVisible(on);
        if (on) privacyPolicyAgreementNotifier().update(true);
    });
    firmwareRows_->addWidget(firmwareButton_);

    // `_buildSwitchTiles` / `_buildFirmwareForceSwitchTile`: five blanks before each title.
    const auto addSwitches = [this, model, region](const QList<ForceSwitch>& switches, bool transmitter) {
        for (const ForceSwitch& force : switches) {
            const TargetType target = force.target;
            auto* tile = switchTile(QStringLiteral("     ") + QString::fromLatin1(force.title),
                                    forceFlagOf(model, region, target), [this, model, region, target](bool on) {
                                        setForceFlag(model, region, target, on);
                                        refresh();
                                    });
            firmwareRows_->addWidget(tile);
            forceRows_.push_back({target, transmitter, tile});
        }
    };
    firmwareRows_->addWidget(sectionTitle(transmitterForceTitle()));
    addSwitches(transmitterForceSwitches(model), true);
    firmwareRows_->addWidget(sectionTitle(fromUtf8(kNeckspeakerForceTitle)));
    addSwitches(neckspeakerForceSwitches(), false);
}

// Copies of the "label|value" lists filled by the last refresh.
QStringList DiagnosticScreen::shownInfoRows() const {
    return shownInfo_;
}

QStringList DiagnosticScreen::firmwareInfoRows() const {
    return firmwareInfo_;
}
