/*
 * Builds the settings list: an Action section with notice banners and entries, a System section
 * shown only while the selected set is connected, and a Help section. build() makes the whole list
 * and runs again when the language or the theme's font mode changes. The System part is made again
 * only when its SystemShape (row set plus layout) differs. Every model, theme, colour and
 * audio-input change ends in refresh(), which builds System if needed, writes the record's values
 * into the widgets kept in systemWidgets_, gives each set its own firmware banner and recolours
 * the Help entries. Open rows are remembered in expanded_, so they stay open across rebuilds.
 */
#include "view/settings/setting_screen.h"

#include "core/bilingual_text.h"
#include "core/snack_bar_host.h"
#include "model/state/device_feature_config.h"
#include "view/app/navigator.h"
#include "view/common/controls/my_slider.h"
#include "view/common/controls/my_switch.h"
#include "view/common/controls/snack_bar_host_for.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/animated_visibility.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/firmware/new_firmware_update_available_button.h"
#include "view/notifications/new_app_update_available_button.h"
#include "view/notifications/priority_push_notify_button.h"
#include "view/settings/expandable_setting_row.h"
#include "view/settings/setting_entry_row.h"
#include "view/settings/settings_rows.h"
#include "view_model/audio_input_tracker.h"
#include "view_model/diagnosis/general_diagnostic_prompt.h"
#include "view_model/home/set_connection.h"
#include "view_model/my_color_primary_notifier.h"
#include "view_model/settings/setting_value_texts.h"
#include "view_model/theme_data_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Titles are read through text() only when rows are made, so changeEvent rebuilds the list to show
// another language.
constexpr BilingualText kAction{"Action", "アクション"};
constexpr BilingualText kRegisterDevice{"Register device", "機器を登録する"};
constexpr BilingualText kUseAnotherDevice{"use another device", "別の機器を使う"};
constexpr BilingualText kPairing{"Enjoy music simultaneously with two neck speakers",
                                 "2台のネックスピーカーで同時に音楽を楽しむ"};
constexpr BilingualText kSystem{"System", "システム"};
constexpr BilingualText kConnect{"Connect", "接続"};
constexpr BilingualText kHdmi{"HDMI", "HDMI"};
constexpr BilingualText kHelp{"Help", "ヘルプ"};
constexpr BilingualText kSelfDiagnostic{"Start HDMI Self Diagnostic", "HDMI接続診断を開始する"};
constexpr BilingualText kAudioOutputCheck{"[USB] Check your computer's audio output settings",
                                          "[USB]パソコンの音声出力設定を確認する"};
constexpr BilingualText kHelpWebsite{"Help website", "おたすけウェブサイト"};
constexpr BilingualText kProductInfo{"Product Information", "製品情報"};
constexpr BilingualText kAboutApp{"About this app", "このアプリについて"};

constexpr BilingualText kAutoOff{"Auto Off", "オートオフ"};
constexpr BilingualText kLighting{"Lighting Settings", "ライティング設定"};
constexpr BilingualText kSelectorIndication{"Selector Indication", "セレクター名お知らせ"};
constexpr BilingualText kStartupSound{"Neck speaker startup sound", "ネックスピーカー起動音"};
constexpr BilingualText kNotificationVolume{"Notification volume", "お知らせ音量"};
constexpr BilingualText kLampAdjustment{"Indicator Lamp Adjustment", "動作ランプ 色調整"};
constexpr BilingualText kAudioDelay{"Audio Delay", "音声ディレイ"};
constexpr BilingualText kBtAutoConnect{"Bluetooth Auto Connect", "Bluetooth自動接続"};
constexpr BilingualText kChatSelector{"Preferred voice chat Selector", "優先音声チャットセレクター"};
constexpr BilingualText kHdmiControl{"HDMI Control", "HDMIコントロール"};

constexpr BilingualText kAutoOffHelp{
    "When set to ON, the wireless neck speaker will automatically turn off if there is no sound for more than 5 minutes during wireless connection.",
    "オンにすると、ワイヤレス接続中に5分以上音声がない場合、ワイヤレスネックスピーカーの電源が自動的に切れます。"};
constexpr BilingualText kTimedAutoOffHelp{
    "If set to ON, the wireless neck speaker will automatically turn off if there is no sound for more than the set time during a wireless connection.",
    "オンにすると、ワイヤレス接続中に設定した時間以上音声がない場合、ワイヤレスネックスピーカーの電源が自動的に切れます。"};
constexpr BilingualText kLightingHelp{
    "When set to OFF, the operation indicator of the wireless neck speaker during wireless connection can be turned off.",
    "オフにすると、ワイヤレス接続中のワイヤレスネックスピーカーの動作ランプを消灯できます。"};
constexpr BilingualText kSelectorIndicationHelp{"When powering on, the selector position will be announced.",
                                                "電源オン時にセレクター位置を音声でお知らせします。"};
constexpr BilingualText kStartupSoundHelp{
    "When set to OFF, the startup sound when the neck speaker is connected to the transmitter can be muted. ",
    "オフにすると、ネックスピーカーが送信機に接続したときの起動音を消すことができます。"};
constexpr BilingualText kNotificationVolumeHelp{
    "Adjusts the volume of the notification voice. When changed, the current sound mode name will be spoken.",
    "お知らせ音声の音量を調整します。変更すると、現在のサウンドモード名を音声でお知らせします。"};
constexpr BilingualText kLampAdjustmentHelp{
    "You can finely adjust the color of the indicator lights on the left and right sides of the neck speaker. Use this feature if you want to match the color tones of both lights.",
    "ネックスピーカーの左右の動作ランプの色を細かく調整できます。左右のランプの色味を合わせたいときにお使いください。"};
constexpr BilingualText kAudioDelayHelp{
    "When playing a connected device, if the audio sounds out of sync with the video, the audio will be delayed before being output.",
    "接続した機器の再生時に、映像に対して音声がずれて聞こえる場合、音声を遅らせて出力します。"};
constexpr BilingualText kBtAutoConnectHelp{
    "When the transmitter and neck speaker establish a wireless connection, it will automatically connect to the last connected Bluetooth device.",
    "送信機とネックスピーカーがワイヤレス接続すると、最後に接続したBluetooth機器に自動的に接続します。"};
constexpr BilingualText kChatSelectorHelp{
    "Select the selector to use for voice chat when both USB (Chat) and Bluetooth are connected. If both are not connected, the connected selector will be automatically selected.",
    "USB (Chat)とBluetoothの両方が接続されているときに、ボイスチャットに使うセレクターを選びます。両方が接続されていない場合は、接続されている方のセレクターが自動的に選ばれます。"};
constexpr BilingualText kHdmiControlHelp{
    "Turning this on enables the HDMI CEC (Consumer Electronics Control) function.",
    "Onにすると、HDMI CEC(Consumer Electronics Control)機能を有効にします。"};

constexpr BilingualText kEnergyNotice{"Note: Energy consumption increases when you disable the auto off function.",
                                      "注意: オートオフ機能を無効にするとエネルギー消費が増加します"};

// Routes pushed on the navigator; the panel entries push theirs only in the phone layout and
// switch the side panel on the desktop.
constexpr char kAddDeviceRoute[] = "/home/add_device/top";
constexpr char kSelectDeviceRoute[] = "/home/select_device";
constexpr char kPairingRoute[] = "/home/pairing_guidance/top";
constexpr char kSelfDiagnosticRoute[] = "/home/self_diagnostic/intro";
constexpr char kAudioOutputCheckRoute[] = "/home/usb_game_speaker_check/top";
constexpr char kHelpWebsiteRoute[] = "/home/help_website";
constexpr char kProductInfoRoute[] = "/home/product_info";
constexpr char kAboutAppRoute[] = "/home/about_app";

// Sizes in unscaled units, passed through wMaxPx or wMax where used: value column widths for
// delays and for the level rows per layout, the neck speaker picture, and the desktop page's
// minimum width.
constexpr int kDelayValueWidth = 55;
constexpr int kLevelValueWidthPhone = 200;
constexpr int kLevelValueWidthDesktop = 160;
constexpr int kNeckspeakerWidth = 100;
constexpr int kDesktopWidth = 450;

// Row values index the per-row arrays of systemWidgets_ directly, so every Row must stay within
// those arrays.
int index(SettingScreen::Row row) {
    return static_cast<int>(row);
}

// The object name is how the theme handler finds these labels to apply their text style again.
QWidget* sectionTitle(const BilingualText& text, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(wMaxPx(16), wMaxPx(16), wMaxPx(16), wMaxPx(4));
    auto* label = new QLabel(text.text(), box);
    label->setObjectName(QStringLiteral("sectionTitle"));
    MyTextStyles::displaySettingAddDeviceSubNote().applyTo(*label);
    row->addWidget(label);
    return box;
}

// Turns the provider's packed RGBA state into a colour; used for the chosen radio picture.
QColor primaryColor() {
    return QColor::fromRgba(myColorPrimaryProvider().state());
}

// A slider and its value text on one line, optionally after a label: the label one part of the width,
// the slider five.
// `names` are the labels of every line of the group: each line's name column is as wide as the widest
// of them needs, so the tracks of a group start and end at the same places however narrow the window.
QWidget* sliderLine(const QString& label, MySlider* slider, QLabel* value, int valueWidth, QWidget* parent,
                    const QStringList& names = {}) {
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(wMaxPx(16), 0, wMaxPx(16), wMaxPx(4));
    row->setSpacing(wMaxPx(8));
    // With an empty label the slider and its value fill the line and `names` is not read.
    if (!label.isEmpty()) {
        auto* name = new QLabel(label, line);
        name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        MyTextStyles::displayMedium().applyTo(*name);
        // Recomputed with the current style on every scale change. Example: for USB, HDMI and TV
        // each line's name column gets the widest of the three advances plus one pixel, so all
        // three tracks start together.
        followScale(name, [name, names] {
            const QFontMetrics metrics(MyTextStyles::displayMedium().font());
            int widest = 0;
            for (const QString& each : names) widest = std::max(widest, metrics.horizontalAdvance(each) + 1);
            name->setMinimumWidth(widest);
        });
        row->addWidget(name, 1);
    }
    slider->setParent(line);
    // The track stops half a thumb short of the slider's ends, so a thumb at either end shows whole.
    slider->setEndInset(slider->theme().thumbSize.width() / 2);
    row->addWidget(slider, 5);
    value->setParent(line);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A fixed value column keeps the track's length steady while the text changes width, for
    // example from a one-digit to a three-digit delay.
    value->setFixedWidth(wMaxPx(valueWidth));
    MyTextStyles::displayMedium().applyTo(*value);
    row->addWidget(value);
    return line;
}

// A choice line of the voice-chat row: its name and the radio picture at the right end.
class ChoiceLine : public TapRow {
public:
    // The left inset of 32, against 16 on the other rows, sets the choices in from the row's
    // title.
    ChoiceLine(const QString& name, std::function<void()> onTap, QWidget* parent) : TapRow(std::move(onTap), parent) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(wMaxPx(32), wMaxPx(6), wMaxPx(16), wMaxPx(6));
        auto* label = rowTitle(name, this);
        MyTextStyles::displayMedium().applyTo(*label);
        row->addWidget(label, 1);
        // The mark's picture and "chosen" property are filled in by refreshSystemValues; it
        // ignores the mouse so a tap on it taps the line.
        mark_ = new QLabel(this);
        mark_->setObjectName(QStringLiteral("radio"));
        mark_->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(mark_);
        setMinimumHeight(wMaxPx(36));
    }
    [[nodiscard]] QLabel* mark() const { return mark_; }

private:
    QLabel* mark_ = nullptr;
};

}  // namespace

// The scheduler is kept so the destructor can cancel the timers this screen starts.
SettingScreen::SettingScreen(QWidget* parent) : QWidget(parent), scheduler_(uiScheduler()) {
    setObjectName(QStringLiteral("SettingScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // last_ is filled before any change arrives, so the first onRecordChanged can compare against
    // the record the screen was built from.
    last_ = zebControlViewModelProvider().state();
    build();
    // Model changes go through onRecordChanged for the energy notice and the lamp re-request; the
    // other sources call refresh or refreshHighlight directly.
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { onRecordChanged(); });
    connect(&settingSubDisplayProvider(), &StateNotifierBase::changed, this, [this] { refreshHighlight(); });
    // The primary colour tints the chosen radio picture, the prompting Help titles and the
    // selection bar, so both refreshes run.
    connect(&myColorPrimaryProvider(), &StateNotifierBase::changed, this, [this] {
        refresh(zebControlViewModelProvider().state());
        refreshHighlight();
    });
    // The section titles' grey is shaded to read on the theme's ground; it is set again once the window
    // has taken the new theme, whose style sheet polishes every widget anew.
    connect(&themeDataProvider(), &StateNotifierBase::changed, this, [this] {
        // Rows made for the previous set before the next set's theme arrived are in the other
        // edition's face: they are made again, the open ones kept open.
        if (themeDataProvider().state().fontMode != builtFontMode_) {
            build();
            return;
        }
        // Theme styling is applied again to every section title found by object name.
        for (QLabel* title : findChildren<QLabel*>(QStringLiteral("sectionTitle")))
            MyTextStyles::displaySettingAddDeviceSubNote().applyTo(*title);
        // The entries that prompt a check are titled in the primary colour.
        refresh(zebControlViewModelProvider().state());
    });
    // refresh is the one place where entry visibility and prompt colours are worked out, so this
    // source calls it whole too.
    connect(&audioInputTrackerProvider(), &StateNotifierBase::changed, this,
            [this] { refresh(zebControlViewModelProvider().state()); });
}

// Both pending single shots call back into this screen and are cancelled here. With no scheduler
// none was ever started, since every singleShot call is guarded by the same null check.
SettingScreen::~SettingScreen() {
    if (scheduler_ == nullptr) return;
    cancelTimer(*scheduler_, lampReRequest_);
    cancelTimer(*scheduler_, languageRebuild_);
}

void SettingScreen::build() {
    // Language and font mode are recorded so changeEvent and the theme handler can tell whether a
    // rebuild is needed.
    builtInJapanese_ = activeLanguageIsJapanese();
    builtFontMode_ = themeDataProvider().state().fontMode;
    // The old list is hidden at once, so it does not show beside the new one until the event loop
    // deletes it.
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    // Clearing the shape makes the next refresh build the System rows into the new holder even for
    // an unchanged set, and the emptied widget table leaves no entries from the old list.
    systemShape_.reset();
    systemWidgets_ = {};
    // Dropping the banner makes refreshFirmwareBanner put a new one into the new slot, even for
    // the same set.
    firmwareBanner_ = nullptr;
    firmwareBannerUuid_.clear();
    auto* content = new QWidget(this);
    content_ = content;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildActionSection(column, content);

    systemColumn_ = nullptr;
    auto* holder = new QWidget;
    systemColumn_ = new QVBoxLayout(holder);
    systemColumn_->setContentsMargins(0, 0, 0, 0);
    systemColumn_->setSpacing(0);
    const TavrionModel& record = zebControlViewModelProvider().state();
    // The section starts shown or hidden according to the current record's connection; refresh
    // keeps it in step afterwards.
    system_ = new AnimatedVisibility(isSetConnected(record), holder, content);
    system_->setObjectName(QStringLiteral("systemSection"));
    column->addWidget(system_);

    buildHelpSection(column, content);
    // Room at the end, so the last entry never sits on the window's edge.
    column->addSpacing(wMaxPx(80));
    column->addStretch(1);
    layout()->addWidget(content);
    content->show();
    // refresh builds and fills the System rows when connected; refreshHighlight marks the entry
    // whose panel is open.
    refresh(record);
    refreshHighlight();
}

void SettingScreen::buildActionSection(QVBoxLayout* column, QWidget* content) {
    auto* banners = new QWidget(content);
    auto* stack = new QVBoxLayout(banners);
    stack->setContentsMargins(wMaxPx(8), 0, wMaxPx(8), 0);
    stack->setSpacing(wMaxPx(4));
    // Banners stack in a fixed order: urgent notices, the firmware slot, the app update, then
    // important notices.
    stack->addWidget(new PriorityPushNotifyButton(PriorityLevel::urgent, banners));
    // An empty column that refreshFirmwareBanner fills with one banner for the current set.
    firmwareBannerSlot_ = new QWidget(banners);
    auto* slot = new QVBoxLayout(firmwareBannerSlot_);
    slot->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(firmwareBannerSlot_);
    stack->addWidget(new NewAppUpdateAvailableButton(banners));
    stack->addWidget(new PriorityPushNotifyButton(PriorityLevel::important, banners));
    column->addWidget(banners);

    column->addWidget(sectionTitle(kAction, content));
    auto* add = new QLabel(content);
    add->setPixmap(paintedIcon(PaintedIconShape::addCircle, wMax(24), Qt::white, devicePixelRatioF()));
    add->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Each entry is stored in entries_ under its Entry value; refresh and refreshHighlight reach
    // the rows through entry().
    const auto make = [this, content, column](Entry which, const BilingualText& title, std::function<void()> onTap,
                                              QWidget* leading = nullptr) {
        auto* row = new SettingEntryRow(title.text(), std::move(onTap), leading, content);
        entries_[static_cast<int>(which)] = row;
        column->addWidget(row);
    };
    // Register device and pairing always push a page and close any side panel; use another device
    // goes through openPanelPage.
    make(Entry::registerDevice, kRegisterDevice, [this] { pushResettingSubPage(kAddDeviceRoute); }, add);
    make(Entry::useAnotherDevice, kUseAnotherDevice,
         [this] { openPanelPage(SettingSubDisplay::selectDevice, kSelectDeviceRoute); });
    make(Entry::pairing, kPairing, [this] { pushResettingSubPage(kPairingRoute); });
    column->addWidget(settingsDivider(false, content));
}

void SettingScreen::buildHelpSection(QVBoxLayout* column, QWidget* content) {
    column->addWidget(sectionTitle(kHelp, content));
    const auto make = [this, content, column](Entry which, const BilingualText& title, std::function<void()> onTap) {
        auto* row = new SettingEntryRow(title.text(), std::move(onTap), nullptr, content);
        entries_[static_cast<int>(which)] = row;
        column->addWidget(row);
    };
    // Help entries follow the same split: the two checks push and close the side panel, the other
    // three are panel pages on the desktop.
    make(Entry::selfDiagnostic, kSelfDiagnostic, [this] { pushResettingSubPage(kSelfDiagnosticRoute); });
    make(Entry::audioOutputCheck, kAudioOutputCheck, [this] { pushResettingSubPage(kAudioOutputCheckRoute); });
    make(Entry::helpWebsite, kHelpWebsite,
         [this] { openPanelPage(SettingSubDisplay::helpWebsite, kHelpWebsiteRoute); });
    make(Entry::productInfo, kProductInfo,
         [this] { openPanelPage(SettingSubDisplay::productInfo, kProductInfoRoute); });
    make(Entry::aboutApp, kAboutApp, [this] { openPanelPage(SettingSubDisplay::aboutApp, kAboutAppRoute); });
}

void SettingScreen::buildSystemSection(const TavrionModel& record) {
    // Example: a new value on the same set gives an equal shape and returns, keeping the same
    // widgets; switching between phone and desktop layout changes the shape, because the chat
    // summary's own line and the level value width depend on the layout.
    const SystemShape shape{SystemSettingRows::forSet(record), isPhoneLayoutActive()};
    if (systemShape_ == shape) return;
    systemShape_ = shape;
    // The old section is hidden at once and deleted later, like the whole list in build().
    if (systemContent_) {
        systemContent_->hide();
        systemContent_->deleteLater();
    }
    systemWidgets_ = {};
    auto* section = new QWidget(systemColumn_->parentWidget());
    systemContent_ = section;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(sectionTitle(kSystem, section));

    ZebControlViewModel& vm = zebControlViewModelProvider();
    const SystemSettingRows& rows = shape.rows;
    const auto add = [column](QWidget* row) { column->addWidget(row); };
    // The timed auto-off slider row and the auto-off switch are separate flags of the row set.
    if (rows.autoOffSwitch)
        add(buildSwitchRow(Row::autoOff, kAutoOff.text(), kAutoOffHelp.text(), record.autoOff(),
                           [&vm](bool on) { vm.updateAutoOff(on); }, section));
    if (rows.timedAutoOff) add(buildSliderRow(Row::timedAutoOff, record, section));
    // Lighting is the one System row added for every connected set.
    add(buildSwitchRow(Row::lighting, kLighting.text(), kLightingHelp.text(), record.lighting(),
                       [&vm](bool on) { vm.updateLighting(on, true); }, section));
    // Both rows drive the power-on announcement; no set offers both.
    if (rows.selectorIndication)
        add(buildSwitchRow(Row::selectorIndication, kSelectorIndication.text(), kSelectorIndicationHelp.text(),
                           record.powerOnSound(), [&vm](bool on) { vm.updatePowerOnSound(on, true); }, section));
    if (rows.startupSound)
        add(buildSwitchRow(Row::startupSound, kStartupSound.text(), kStartupSoundHelp.text(), record.powerOnSound(),
                           [&vm](bool on) { vm.updatePowerOnSound(on, true); }, section));
    if (rows.notificationVolume) add(buildSliderRow(Row::notificationVolume, record, section));
    if (rows.lampAdjustment) add(buildLampRow(record, section));
    // A second-generation set adds the audio delay row and the Connect and HDMI sections, each
    // behind its own divider and title.
    if (rows.secondGeneration) {
        add(buildAudioDelayRow(record, section));
        add(settingsDivider(false, section));
        add(sectionTitle(kConnect, section));
        add(buildSwitchRow(Row::btAutoConnect, kBtAutoConnect.text(), kBtAutoConnectHelp.text(),
                           record.btAutoConnect(), [&vm](bool on) { vm.updateBtAutoConnect(on, true); }, section));
        add(buildChatSelectorRow(record, section));
        add(settingsDivider(false, section));
        add(sectionTitle(kHdmi, section));
        add(buildSwitchRow(Row::hdmiControl, kHdmiControl.text(), kHdmiControlHelp.text(), record.cecOnOff(),
                           [&vm](bool on) { vm.updateCecOnOff(on, true); }, section));
    }
    add(settingsDivider(false, section));
    systemColumn_->addWidget(section);
    section->show();
    // The size hint of the System wrapper may have changed with the new rows, so its layout is
    // told.
    system_->updateGeometry();
}

QWidget* SettingScreen::buildSwitchRow(Row which, const QString& title, const QString& help, bool value,
                                       std::function<void(bool)> update, QWidget* parent) {
    // After the view model is updated the side panel is closed, as for the other System rows.
    auto* tile = new MySwitchListTile(titleWithHelp(title, help), value, [update = std::move(update)](bool on) {
        update(on);
        resetSubPage();
    }, parent);
    // In line with the other rows, which scale their insets with the window.
    tile->layout()->setContentsMargins(wMaxPx(16), 0, wMaxPx(12), 0);
    tile->setMinimumHeight(wMaxPx(48));
    // A switch is stored both as a row, for row(), and as a switch, so refreshSystemValues can set
    // its value.
    systemWidgets_.rows[index(which)] = tile;
    systemWidgets_.switches[index(which)] = tile;
    return tile;
}

QWidget* SettingScreen::expandable(Row which, const QString& title, const QString& help, bool* flag,
                                   bool summaryWhileExpanded, QWidget* parent) {
    // Every row but the lamp row shows a summary; only the chat row on the phone puts it on a line
    // of its own.
    ExpandableSettingRow::Summary summary;
    summary.shown = which != Row::lampAdjustment;
    summary.whileExpanded = summaryWhileExpanded;
    summary.ownLine = which == Row::chatSelector && isPhoneLayoutActive();
    // The callback writes back through `flag`, a member of this screen, so the open state outlives
    // the row and is used when the section is made again. Opening the lamp row asks the set for
    // its colours; every toggle closes the side panel.
    auto* row = new ExpandableSettingRow(title, help, *flag, summary, [which, flag](bool expanded) {
        *flag = expanded;
        if (which == Row::lampAdjustment && expanded) zebControlViewModelProvider().getPrimaryColor();
        resetSubPage();
    }, parent);
    systemWidgets_.rows[index(which)] = row;
    return row;
}

QWidget* SettingScreen::buildSliderRow(Row which, const TavrionModel& record, QWidget* parent) {
    ZebControlViewModel& vm = zebControlViewModelProvider();
    const bool timed = which == Row::timedAutoOff;
    // Both kinds of slider row are expandable rows, so the cast matches what expandable returns.
    auto* row = static_cast<ExpandableSettingRow*>(
        timed ? expandable(which, kAutoOff.text(), kTimedAutoOffHelp.text(), &expanded_.timedAutoOff, false, parent)
              : expandable(which, kNotificationVolume.text(), kNotificationVolumeHelp.text(),
                           &expanded_.notificationVolume, false, parent));
    MySlider* slider = nullptr;
    if (timed) {
        // Range 0 to 20 in steps of 5; the second callback rounds to the step. Example: 12.4 / 5 =
        // 2.48 rounds to 2, giving 10; 13 / 5 = 2.6 rounds to 3, giving 15.
        slider = new MySlider(
            record.autoOffDuration(), [&vm](double v) { vm.updateAutoOffDuration(v, true); },
            [&vm](double v) { vm.updateAutoOffDuration(std::round(v / 5) * 5, true); }, 0, 20, 5);
    } else {
        // Notification volume runs from 1 to 4 and sends the value unchanged through both
        // callbacks.
        slider = new MySlider(
            record.opSoundLevel(), [&vm](double v) { vm.updateOPSoundLevel(v); },
            [&vm](double v) { vm.updateOPSoundLevel(v); }, 1, 4, 1);
    }
    auto* value = new QLabel;
    const int width = isPhoneLayoutActive() ? kLevelValueWidthPhone : kLevelValueWidthDesktop;
    // No label is given, so this line holds just the slider and its value, with the value width
    // chosen by layout.
    row->setBody(sliderLine({}, slider, value, width, nullptr));
    // One slider and one value label per row; refreshSystemValues fills index 0 of each.
    systemWidgets_.sliders[index(which)] = {slider};
    systemWidgets_.values[index(which)] = {value};
    return row;
}

QWidget* SettingScreen::buildAudioDelayRow(const TavrionModel& record, QWidget* parent) {
    ZebControlViewModel& vm = zebControlViewModelProvider();
    auto* row = static_cast<ExpandableSettingRow*>(
        expandable(Row::audioDelay, kAudioDelay.text(), kAudioDelayHelp.text(), &expanded_.audioDelay, false, parent));
    struct Input {
        const char* name;
        double value;
        void (ZebControlViewModel::*update)(double, bool, const QString&);
    };
    // The order USB, HDMI, TV fixes the line order, and refreshSystemValues fills sliders, value
    // labels and texts in the same order.
    const Input inputs[] = {{"USB", record.usbAudioDelay(), &ZebControlViewModel::updateUsbAudioDelay},
                            {"HDMI", record.hdmiAudioDelay(), &ZebControlViewModel::updateHdmiAudioDelay},
                            {"TV", record.tvAudioDelay(), &ZebControlViewModel::updateTvAudioDelay}};
    QStringList names;
    // The three names are collected first so every line's name column is sized to the widest of
    // them.
    for (const Input& input : inputs) names << QString::fromLatin1(input.name);
    auto* body = new QWidget;
    auto* lines = new QVBoxLayout(body);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    for (const Input& input : inputs) {
        // Range 0 to 150 ms in steps of 10; each slider calls its own input's update through the
        // member pointer, and the second callback rounds through roundedDelay.
        auto* slider = new MySlider(
            input.value, [&vm, update = input.update](double v) { (vm.*update)(v, true, {}); },
            [&vm, update = input.update](double v) {
                (vm.*update)(SettingValueTexts::roundedDelay(v), true, {});
            },
            0, 150, 10);
        auto* value = new QLabel;
        lines->addWidget(
            sliderLine(QString::fromLatin1(input.name), slider, value, kDelayValueWidth, body, names));
        systemWidgets_.sliders[index(Row::audioDelay)].push_back(slider);
        systemWidgets_.values[index(Row::audioDelay)].push_back(value);
    }
    row->setBody(body);
    return row;
}

QWidget* SettingScreen::buildLampRow(const TavrionModel& record, QWidget* parent) {
    ZebControlViewModel& vm = zebControlViewModelProvider();
    auto* row = static_cast<ExpandableSettingRow*>(expandable(
        Row::lampAdjustment, kLampAdjustment.text(), kLampAdjustmentHelp.text(), &expanded_.lamp, false, parent));
    // The lamp set is read at every change, so a slider always drives the set shown now. The slider on
    // the left of the picture belongs to the right-side lamp: the user faces the neck speaker.
    const auto slider = [&vm](Side side, double level) {
        const auto ledIndex = [] { return zebControlViewModelProvider().state().ledIndex(); };
        // ledIndex is read at each call rather than captured, which is what lets a slider follow
        // the set shown now; the second callback sends whole levels from 0 to 4.
        auto* made = new MySlider(
            level, [&vm, side, ledIndex](double v) { vm.updatePrimaryColorSetting(ledIndex(), side, v, true); },
            [&vm, side, ledIndex](double v) { vm.updatePrimaryColorSetting(ledIndex(), side, std::round(v), true); },
            0, 4, 1);
        made->setTrackShape(MySlider::TrackShape::centre);
        return made;
    };
    // When the index or side is out of range the slider starts at 2.0, the middle of the 0 to 4
    // range.
    const auto levels = [&record](int side) {
        const auto& settings = record.primaryColorSettings();
        const auto i = record.ledIndex();
        if (i < 0 || i >= settings.size() || side >= settings.at(i).size()) return 2.0;
        return settings.at(i).at(side);
    };
    auto* body = new QWidget;
    auto* line = new QHBoxLayout(body);
    line->setContentsMargins(wMaxPx(16), 0, wMaxPx(16), wMaxPx(8));
    line->setSpacing(wMaxPx(8));
    // The left slider drives Side::right and reads entry 1; the right slider drives Side::left and
    // reads entry 0.
    MySlider* left = slider(Side::right, levels(1));
    MySlider* right = slider(Side::left, levels(0));
    line->addWidget(left, 1);
    line->addWidget(AssetImages::a803Neckspeaker.image(wMax(kNeckspeakerWidth)), 0, Qt::AlignVCenter);
    line->addWidget(right, 1);
    row->setBody(body);
    // Stored as {left, right}, so refreshSystemValues passes entry 1 then entry 0 to match.
    systemWidgets_.sliders[index(Row::lampAdjustment)] = {left, right};
    return row;
}

QWidget* SettingScreen::buildChatSelectorRow(const TavrionModel&, QWidget* parent) {
    ZebControlViewModel& vm = zebControlViewModelProvider();
    // No flag keeps this row open: a System section built anew starts with it closed.
    chatRowOpen_ = false;
    auto* row = static_cast<ExpandableSettingRow*>(
        expandable(Row::chatSelector, kChatSelector.text(), kChatSelectorHelp.text(), &chatRowOpen_, true, parent));
    auto* body = new QWidget;
    auto* lines = new QVBoxLayout(body);
    lines->setContentsMargins(0, 0, 0, wMaxPx(8));
    lines->setSpacing(0);
    // The order usbChat then bluetooth must match the choices array in refreshSystemValues, which
    // pairs marks with choices by position.
    for (ChatSelector choice : {ChatSelector::usbChat, ChatSelector::bluetooth}) {
        // A tap only sends the choice; the mark changes when the new record comes back through
        // refresh.
        auto* line = new ChoiceLine(SettingValueTexts::chatSelector(choice),
                                    [&vm, choice] { vm.updateChatInputSelector(choice, true); }, body);
        lines->addWidget(line);
        systemWidgets_.chatChoices.push_back(line);
        systemWidgets_.chatMarks.push_back(line->mark());
    }
    row->setBody(body);
    return row;
}

void SettingScreen::onRecordChanged() {
    const TavrionModel next = zebControlViewModelProvider().state();
    // last_ always ends up holding the newest record; the comparisons below run only when an
    // earlier one exists.
    const std::optional<TavrionModel> previous = std::exchange(last_, next);
    // Notice and lamp re-request only apply to changes on the same set, so switching sets triggers
    // neither.
    if (previous && previous->uuid() == next.uuid()) {
        // Whatever turned automatic power-off off (the switch, the timed slider reaching 0, the set).
        if (previous->autoOff() && !next.autoOff()) {
            // Any snack bar already showing is hidden before the energy notice is shown.
            if (SnackBarHost* messages = snackBarHostFor(this)) {
                messages->hideCurrentSnackBar();
                messages->showSnackBar({kEnergyNotice.text(), std::nullopt}, kNoticeDuration);
            }
        }
        // A new lamp set moves the sliders only once the set told its colours; several changes in a
        // row ask once, after the last.
        if (DeviceFeatureConfig::isFeatureSupported(*previous, DeviceFeatureKind::operationLampColor) &&
            expanded_.lamp && previous->ledIndex() != next.ledIndex() && scheduler_ != nullptr) {
            // Each qualifying change restarts the delay, so a run of index changes sends one
            // colour request after the last of them.
            cancelTimer(*scheduler_, lampReRequest_);
            // The id is cleared in the callback, so the destructor does not cancel a timer that
            // has already fired.
            lampReRequest_ = scheduler_->singleShot(kLampReRequestDelay, [this] {
                lampReRequest_ = kNoTimer;
                zebControlViewModelProvider().getPrimaryColor();
            });
        }
    }
    // Runs on every model change, whether or not the two checks above fired.
    refresh(next);
}

void SettingScreen::refresh(const TavrionModel& record) {
    const bool connected = isSetConnected(record);
    // The System rows are built before the section is shown, so it appears with its rows in place.
    if (connected) buildSystemSection(record);
    system_->setShown(connected);
    // Values are written whenever System content exists, including while it is hidden after a
    // disconnect.
    if (systemContent_) refreshSystemValues(record);
    // Runs while disconnected too, so the banner always follows the set the record names.
    refreshFirmwareBanner(record);

    const bool prompt = shouldShowGeneralDiagnosticPrompt();
    const QColor primary = myColorPrimaryText();
    auto* diagnostic = entry(Entry::selfDiagnostic);
    diagnostic->setVisible(offersHdmiSelfDiagnostic(record));
    // Example: with the prompt on and the selector on TV, the HDMI diagnostic title turns primary
    // while the USB check title keeps the default colour; with the prompt off both keep it.
    const bool hdmiPrompt = prompt && (record.selector() == Selector::hdmi || record.selector() == Selector::tv);
    diagnostic->setTitleColor(hdmiPrompt ? primary : MyTextStyles::displaySettingAddDevice().color);
    auto* check = entry(Entry::audioOutputCheck);
    check->setVisible(offersAudioOutputCheck(record));
    const bool usbPrompt = prompt && record.selector() == Selector::usb;
    check->setTitleColor(usbPrompt ? primary : MyTextStyles::displaySettingAddDevice().color);
    // Product information is offered only while the set is connected, matching the System section.
    entry(Entry::productInfo)->setVisible(connected);
}

void SettingScreen::refreshSystemValues(const TavrionModel& record) {
    // Switches absent from the current row set are null in the table and skipped.
    const auto setSwitch = [this](Row which, bool value) {
        if (auto& tile = systemWidgets_.switches[index(which)]) tile->setValue(value);
    };
    setSwitch(Row::autoOff, record.autoOff());
    setSwitch(Row::lighting, record.lighting());
    // Selector indication and startup sound both show powerOnSound; a set builds at most one of
    // the two rows.
    setSwitch(Row::selectorIndication, record.powerOnSound());
    setSwitch(Row::startupSound, record.powerOnSound());
    setSwitch(Row::btAutoConnect, record.btAutoConnect());
    setSwitch(Row::hdmiControl, record.cecOnOff());

    const auto expandableRow = [this](Row which) {
        return qobject_cast<ExpandableSettingRow*>(systemWidgets_.rows[index(which)].data());
    };
    // Values are matched to sliders by position; missing or null sliders are skipped and surplus
    // values ignored.
    const auto setSliders = [this](Row which, std::initializer_list<double> values) {
        auto& sliders = systemWidgets_.sliders[index(which)];
        size_t i = 0;
        for (double value : values) {
            if (i < sliders.size() && sliders[i]) sliders[i]->setValue(value);
            ++i;
        }
    };
    const auto setValue = [this](Row which, size_t i, const QString& text) {
        auto& values = systemWidgets_.values[index(which)];
        // The text is set only when it differs, so an unchanged value leaves the label as it is.
        if (i < values.size() && values[i] && values[i]->text() != text) values[i]->setText(text);
    };
    // Each expandable block runs only when its row exists in the current row set.
    if (auto* row = expandableRow(Row::timedAutoOff)) {
        const QString text = SettingValueTexts::autoOffDuration(record.autoOffDuration());
        row->setSummaryText(text);
        setSliders(Row::timedAutoOff, {record.autoOffDuration()});
        setValue(Row::timedAutoOff, 0, text);
    }
    if (auto* row = expandableRow(Row::notificationVolume)) {
        const QString text = SettingValueTexts::notificationVolume(record.opSoundLevel());
        row->setSummaryText(text);
        setSliders(Row::notificationVolume, {record.opSoundLevel()});
        setValue(Row::notificationVolume, 0, text);
    }
    if (expandableRow(Row::lampAdjustment) != nullptr) {
        const auto& settings = record.primaryColorSettings();
        const auto i = record.ledIndex();
        // The sliders move only when the current LED set has both sides; otherwise they keep their
        // last positions.
        if (i >= 0 && i < settings.size() && settings.at(i).size() >= 2)
            setSliders(Row::lampAdjustment, {settings.at(i).at(1), settings.at(i).at(0)});
    }
    if (auto* row = expandableRow(Row::audioDelay)) {
        row->setSummaryText(
            SettingValueTexts::audioDelays(record.usbAudioDelay(), record.hdmiAudioDelay(), record.tvAudioDelay()));
        setSliders(Row::audioDelay, {record.usbAudioDelay(), record.hdmiAudioDelay(), record.tvAudioDelay()});
        const double delays[] = {record.usbAudioDelay(), record.hdmiAudioDelay(), record.tvAudioDelay()};
        // The value labels show the delays through the same rounding the sliders send, with " ms"
        // appended.
        for (size_t line = 0; line < 3; ++line)
            setValue(Row::audioDelay, line, QStringLiteral("%1 ms").arg(SettingValueTexts::roundedDelay(delays[line])));
    }
    if (auto* row = expandableRow(Row::chatSelector)) {
        row->setSummaryText(SettingValueTexts::chatSelector(record.chatSelectorSetting()));
        const ChatSelector choices[] = {ChatSelector::usbChat, ChatSelector::bluetooth};
        const int size = wMaxPx(24);
        // At most two marks, paired with choices by index; the chosen one takes the primary colour
        // and the "chosen" property true.
        for (size_t i = 0; i < systemWidgets_.chatMarks.size() && i < 2; ++i) {
            QLabel* mark = systemWidgets_.chatMarks[i];
            if (mark == nullptr) continue;
            const bool chosen = record.chatSelectorSetting() == choices[i];
            mark->setProperty("chosen", chosen);
            mark->setPixmap(chosen ? AssetImages::a082001RadioButtonSelect.pixmap(size, primaryColor(), devicePixelRatioF())
                                   : AssetImages::a083001RadioButtonUnselect.pixmap(size, std::nullopt, devicePixelRatioF()));
        }
    }
}

void SettingScreen::refreshFirmwareBanner(const TavrionModel& record) {
    // The banner follows one set; another set gets a banner of its own.
    if (firmwareBanner_ && firmwareBannerUuid_ == record.uuid()) return;
    if (firmwareBanner_) {
        firmwareBanner_->hide();
        firmwareBanner_->deleteLater();
    }
    // The uuid is recorded before the banner is made, so the next refresh for this set returns
    // early.
    firmwareBannerUuid_ = record.uuid();
    auto* banner = new NewFirmwareUpdateAvailableButton(record, firmwareBannerSlot_);
    firmwareBannerSlot_->layout()->addWidget(banner);
    firmwareBanner_ = banner;
}

void SettingScreen::refreshHighlight() {
    const bool desktop = !isPhoneLayoutActive();
    const SettingSubDisplay shown = settingSubDisplayProvider().state();
    const std::pair<Entry, SettingSubDisplay> panels[] = {{Entry::useAnotherDevice, SettingSubDisplay::selectDevice},
                                                          {Entry::helpWebsite, SettingSubDisplay::helpWebsite},
                                                          {Entry::productInfo, SettingSubDisplay::productInfo},
                                                          {Entry::aboutApp, SettingSubDisplay::aboutApp}};
    // Only the desktop layout draws a selection. Example: on the desktop with product information
    // open, that entry is selected and the other three are not; on the phone none is.
    for (const auto& [which, page] : panels) entry(which)->setSelected(desktop && shown == page);
}

void SettingScreen::pushResettingSubPage(const char* route) {
    // The side panel is closed even when no navigator is found.
    if (Navigator* navigator = navigatorOf(this)) navigator->pushNamed(QString::fromLatin1(route));
    resetSubPage();
}

void SettingScreen::openPanelPage(SettingSubDisplay page, const char* route) {
    // On the desktop the page opens beside the list; the provider's change then runs
    // refreshHighlight to mark the entry.
    if (!isPhoneLayoutActive()) {
        settingSubDisplayProvider().setState(page);
        return;
    }
    // On the phone the page is pushed and the side panel state is left unchanged.
    if (Navigator* navigator = navigatorOf(this)) navigator->pushNamed(QString::fromLatin1(route));
}

void SettingScreen::resetSubPage() {
    settingSubDisplayProvider().setState(SettingSubDisplay::init);
}

QSize SettingScreen::sizeHint() const {
    // The desktop column gives the page its full width whatever the language's texts need.
    const QSize hint = QWidget::sizeHint();
    if (isPhoneLayoutActive()) return hint;
    // Example: a natural width of 380 becomes wMaxPx(450) on the desktop; on the phone the hint is
    // returned as is.
    return {std::max(hint.width(), wMaxPx(kDesktopWidth)), hint.height()};
}

SettingEntryRow* SettingScreen::entry(Entry which) const {
    // Every Entry is filled by build(), so after construction this returns a row for each value.
    return entries_[static_cast<int>(which)];
}

QWidget* SettingScreen::row(Row which) const {
    return systemWidgets_.rows[index(which)];
}

MySwitchListTile* SettingScreen::switchRow(Row which) const {
    return systemWidgets_.switches[index(which)];
}

std::vector<MySlider*> SettingScreen::sliders(Row which) const {
    std::vector<MySlider*> out;
    // Only sliders that still exist are returned.
    for (const auto& slider : systemWidgets_.sliders[index(which)])
        if (slider) out.push_back(slider);
    return out;
}

QLabel* SettingScreen::valueLabel(Row which, int i) const {
    const auto& values = systemWidgets_.values[index(which)];
    return i >= 0 && static_cast<size_t>(i) < values.size() ? values[static_cast<size_t>(i)].data() : nullptr;
}

std::vector<QWidget*> SettingScreen::chatChoices() const {
    std::vector<QWidget*> out;
    // Only choice lines that still exist are returned.
    for (const auto& choice : systemWidgets_.chatChoices)
        if (choice) out.push_back(choice);
    return out;
}

void SettingScreen::changeEvent(QEvent* event) {
    // Without a scheduler a language change is passed to the base only and the list is not
    // rebuilt.
    if (event->type() == QEvent::LanguageChange && scheduler_ != nullptr) {
        // Every text and hover hint is made again, once the change has reached every widget.
        cancelTimer(*scheduler_, languageRebuild_);
        // A zero delay lets the change reach every widget first, and a second change before it
        // fires replaces the pending rebuild.
        languageRebuild_ = scheduler_->singleShot(std::chrono::milliseconds(0), [this] {
            languageRebuild_ = kNoTimer;
            // The same language again changes nothing the user sees; the open rows stay as they are.
            if (activeLanguageIsJapanese() != builtInJapanese_) build();
        });
    }
    // The base handler always gets the event, whether or not a rebuild was scheduled.
    QWidget::changeEvent(event);
}
