/*
 * Shared frame of the sound page. A scroll area's column holds a test-server banner, the
 * subclass's header, an urgent notice, then either the main content or the disconnected screen,
 * and a final stretch. refresh reads the record each time but rebuilds the content only when the
 * structure string changes or hadMain_ has been cleared; after that it pushes values into the
 * existing cards. Theme font changes, scale changes (after a 150 ms settle) and language changes
 * (after a zero-delay timer) clear hadMain_ to force a rebuild. Pending timers live on the UI
 * scheduler and are cancelled in the destructor.
 */
#include "view/home/control_screen_base.h"

#include "core/bilingual_text.h"
#include "model/managers/tavrion_list_manager.h"
#include "model/state/device_feature_config.h"
#include "view/common/controls/home_cards.h"
#include "view/common/controls/home_switch_card.h"
#include "view/common/layout/page_scroll_area.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/pictures/zeb_widget.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/text/one_line_font.h"
#include "view/consent/test_server_banner.h"
#include "view/diagnosis/general_diagnostic_prompt_button.h"
#include "view/firmware/new_firmware_update_available_button.h"
#include "view/home/device_select_dropdown_button_menu.h"
#include "view/home/disconnected_screen.h"
#include "view/home/mic_test_card.h"
#include "view/home/power_off_button.h"
#include "view/home/sound_slider_card.h"
#include "view/home/zeb_selector.h"
#include "view/notifications/new_app_update_available_button.h"
#include "view/notifications/priority_push_notify_button.h"
#include "view/setup/windows_speaker_dialog_handler.h"
#include "view_model/color_roles.h"
#include "view_model/home/control_screen_rules.h"
#include "view_model/home/set_connection.h"
#include "view_model/theme_data_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr BilingualText kVolume{"Volume", "音量"};
constexpr BilingualText kVirtualSurround{"Virtual Surround", "擬似サラウンド"};
// Scale changes must stop for this long before the content is rebuilt.
constexpr std::chrono::milliseconds kRelayoutWait{150};

// The end of a drag stores the whole value the device already has.
double rounded(double value) {
    return std::round(value);
}

// The set and the controls its main content offers; empty while it is not connected.
QString structureOf(const TavrionModel& record) {
    // Empty for every disconnected record, so changes between two disconnected records never
    // rebuild the content.
    if (!isSetConnected(record)) return {};
    // Any change in the set's identity, model, region or any of the listed feature flags produces
    // a different string, and refresh rebuilds the content.
    return QStringLiteral("%1/%2/%3/%4/%5/%6/%7")
        .arg(record.uuid())
        .arg(static_cast<int>(record.model()))
        .arg(static_cast<int>(record.region()))
        .arg(DeviceFeatureConfig::isFeatureSupported(record, DeviceFeatureKind::selector))
        .arg(DeviceFeatureConfig::isFeatureSupported(record, DeviceFeatureKind::chatVolume))
        .arg(DeviceFeatureConfig::isFeatureSupported(record, DeviceFeatureKind::volumeBalance))
        .arg(shouldShowHalvornCopyright(record));
}

}  // namespace

// The scheduler may be null; every timer use below checks it first.
ControlScreenBase::ControlScreenBase(QWidget* parent) : QWidget(parent), scheduler_(uiScheduler()) {
    setObjectName(QStringLiteral("ControlScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll_ = pageScrollArea(this);
    scroll_->setObjectName(QStringLiteral("controlScroll"));
    layout->addWidget(scroll_);
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    // The banner sits above the header and survives every content rebuild.
    column_->addWidget(new TestServerBanner(content));
    scroll_->setWidget(content);

    // The speaker-output guidance is asked after the first frame and on every new record; it decides
    // itself whether to show, at most once per run.
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] {
        refresh();
        WindowsSpeakerDialogHandler::showSpeakerSettingDialogIfNeeded(this);
    });
    const auto afterFirstFrame = [this] {
        firstFrame_ = kNoTimer;
        WindowsSpeakerDialogHandler::showSpeakerSettingDialogIfNeeded(this);
    };
    // Without a scheduler there is no first-frame call; only record changes ask for the guidance.
    if (scheduler_ != nullptr)
        firstFrame_ = scheduler_->singleShot(std::chrono::milliseconds(0), afterFirstFrame);
}

ControlScreenBase::~ControlScreenBase() {
    // Timers can only have been started when a scheduler existed.
    if (scheduler_ == nullptr) return;
    cancelTimer(*scheduler_, firstFrame_);
    cancelTimer(*scheduler_, languageRebuild_);
    cancelTimer(*scheduler_, relayout_);
}

// Calls the virtual buildHeader, so it must run from the subclass constructor, not from this
// base's constructor.
void ControlScreenBase::buildPage() {
    header_ = buildHeader();
    header_->setParent(column_->parentWidget());
    column_->addWidget(header_);
    column_->addWidget(
        inContentColumn(new PriorityPushNotifyButton(PriorityLevel::urgent), column_->parentWidget()));
    // The stretch stays last in the column; refresh inserts the content just before it.
    column_->addStretch(1);
    connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, this, [this] { followScale(); });
    // The page may be built before the set's theme is known: the header takes its face at once, and
    // content built in another edition's face is built again.
    connect(&themeDataProvider(), &StateNotifierBase::changed, this, [this] {
        rebuildHeader();
        // Content built under another font mode is marked stale, so the refresh below rebuilds it.
        if (themeDataProvider().state().fontMode != builtFontMode_) hadMain_ = false;
        refresh();
    });
}

void ControlScreenBase::rebuildHeader() {
    // The old header may hold the pointer of a press in progress: it goes once that has returned.
    QWidget* old = header_;
    header_ = buildHeader();
    // replaceWidget hands back only the layout item, which is deleted here; the old widget itself
    // is hidden and deleted later.
    delete column_->replaceWidget(old, header_);
    header_->show();
    old->hide();
    old->deleteLater();
}

void ControlScreenBase::followScale() {
    rebuildHeader();
    refresh();
    if (scheduler_ == nullptr) return;
    // Content built for another scale is built again, once the window has kept its size for a moment,
    // so dragging its edge does not rebuild the page at every step.
    cancelTimer(*scheduler_, relayout_);
    relayout_ = scheduler_->singleShot(kRelayoutWait, [this] {
        relayout_ = kNoTimer;
        // Skips when no content is built yet, or when the scale matches the one the content was
        // built at. For example, resizing away and back within the wait leaves the content as it
        // is.
        if (!hadMain_ || wMax(1) == builtScale_) return;
        hadMain_ = false;
        refresh();
    });
}

QWidget* ControlScreenBase::makeDeviceDropdown(QWidget* parent) {
    dropdown_ = new DeviceSelectDropdownButtonMenu(parent);
    return dropdown_;
}

QWidget* ControlScreenBase::makePowerKey(double size, QWidget* parent) {
    QAbstractButton* key = powerOffButton(this, zebControlViewModelProvider(), size);
    // Reparented so the key lives in the drop-down row rather than in the page.
    key->setParent(parent);
    powerKey_ = key;
    return key;
}

QWidget* ControlScreenBase::makeMicTestCard(bool desktopStyle, double height, QWidget* parent) {
    micTest_ = new MicTestCard(desktopStyle, height, parent);
    return micTest_;
}

QWidget* ControlScreenBase::makeSelectorBar(const TavrionModel& record, QWidget* parent) {
    // Returns null for sets without the selector, and the caller then adds nothing.
    if (!DeviceFeatureConfig::isFeatureSupported(record, DeviceFeatureKind::selector)) return nullptr;
    return new ZebSelector(parent);
}

void ControlScreenBase::refresh() {
    const TavrionModel& record = zebControlViewModelProvider().state();
    const bool connected = isSetConnected(record);
    // The drop-down is shown whenever the list of sets is not empty, even while disconnected.
    if (dropdown_ != nullptr) dropdown_->setVisible(!tavrionListManager().isEmpty());
    if (powerKey_ != nullptr) powerKey_->setVisible(connected);
    refreshHeader(record);
    const QString structure = structureOf(record);
    // Rebuilds on a cleared hadMain_ or a changed structure; otherwise only values are refreshed.
    if (!hadMain_ || structure != structure_) {
        hadMain_ = true;
        structure_ = structure;
        // The old content may be in the middle of handling the event that led here.
        for (QWidget* old : {main_.data(), disconnected_.data()}) {
            if (old == nullptr) continue;
            old->hide();
            old->deleteLater();
        }
        main_ = nullptr;
        disconnected_ = nullptr;
        copyright_ = nullptr;
        // Cleared so that refreshCards never reaches deleted cards. The icon level is reset to -1
        // so the new volume card receives its icon.
        cards_ = {};
        volumeIconLevel_ = -1;
        QWidget* content = nullptr;
        // Recorded for the comparisons made in followScale and in the theme handler.
        builtScale_ = wMax(1);
        builtFontMode_ = themeDataProvider().state().fontMode;
        if (connected) {
            main_ = buildMainContent(record, column_->parentWidget());
            main_->setObjectName(QStringLiteral("mainContent"));
            content = main_;
        } else {
            // The disconnected screen takes the main content's place while the set is away.
            disconnected_ = new DisconnectedScreen(desktopLayout(), column_->parentWidget());
            content = disconnected_;
        }
        // Inserted before the final stretch, so the content stays above it.
        column_->insertWidget(column_->count() - 1, content);
        content->show();
        retranslate();
    }
    // main_ is null while disconnected, so no cards are updated then.
    if (main_) {
        refreshCards(record);
        refreshMainContent(record);
    }
}

void ControlScreenBase::makeCards(const TavrionModel& record, bool desktopVolume, bool desktopCards,
                                  QWidget* parent) {
    ZebControlViewModel& vm = zebControlViewModelProvider();
    // Each slider takes two callbacks: the value while dragging, and the rounded value once the
    // drag ends.
    cards_.volume = new SliderCard(
        kVolume.text(), record.volume(), [&vm](double v) { vm.updateVolume(v, true); },
        [&vm](double v) { vm.updateVolume(rounded(v), true); }, nullptr, desktopVolume, parent);
    cards_.speakerBalance = new SoundSliderCard(
        SoundSliderCard::Kind::speakerBalance, record.speakerBalance(),
        [&vm](double v) { vm.updateSpeakerBalance(v, true); },
        [&vm](double v) { vm.updateSpeakerBalance(rounded(v), true); }, desktopCards, parent);
    cards_.bassLevel = new SoundSliderCard(
        SoundSliderCard::Kind::bassLevel, record.bassLevel(),
        [&vm](double v) { vm.updateBassLevel(v, true); },
        [&vm](double v) { vm.updateBassLevel(rounded(v), true); }, desktopCards, parent);
    cards_.virtualSurround = new SwitchCard(
        kVirtualSurround.text(), record.virtualSurround(),
        [&vm](bool on) { vm.updateVirtualSurround(on, true); }, desktopCards, virtualSurroundTooltip(record),
        parent);
    // Unsupported optional cards stay null, since refresh reset cards_ before building.
    if (DeviceFeatureConfig::isFeatureSupported(record, DeviceFeatureKind::chatVolume))
        cards_.chatVolume = new SoundSliderCard(
            SoundSliderCard::Kind::chatVolume, record.chatVolume(),
            [&vm](double v) { vm.updateChatVolume(v, true); },
            [&vm](double v) { vm.updateChatVolume(rounded(v), true); }, desktopCards, parent);
    if (DeviceFeatureConfig::isFeatureSupported(record, DeviceFeatureKind::volumeBalance))
        cards_.volumeBalance = new SoundSliderCard(
            SoundSliderCard::Kind::volumeBalance, record.volumeBalance(),
            [&vm](double v) { vm.updateVolumeBalance(v, true); },
            [&vm](double v) { vm.updateVolumeBalance(rounded(v), true); }, desktopCards, parent);
}

void ControlScreenBase::refreshCards(const TavrionModel& record) {
    if (cards_.volume != nullptr) {
        cards_.volume->setValue(record.volume());
        // Example: a volume of 42.4 gives level 42 and 42.6 gives 43; the icon is replaced only
        // when the level changes.
        const int level = static_cast<int>(std::round(record.volume()));
        if (level != volumeIconLevel_) {
            volumeIconLevel_ = level;
            cards_.volume->setIcon(ZebWidget::volumeIconImage(level));
        }
    }
    if (cards_.speakerBalance != nullptr) cards_.speakerBalance->setValue(record.speakerBalance());
    if (cards_.bassLevel != nullptr) cards_.bassLevel->setValue(record.bassLevel());
    if (cards_.virtualSurround != nullptr) cards_.virtualSurround->setValue(record.virtualSurround());
    if (cards_.chatVolume != nullptr) cards_.chatVolume->setValue(record.chatVolume());
    if (cards_.volumeBalance != nullptr) cards_.volumeBalance->setValue(record.volumeBalance());
}

void ControlScreenBase::addCardRow(QVBoxLayout* layout, std::initializer_list<QWidget*> cards, double gap) {
    auto* line = new QHBoxLayout;
    line->setSpacing(wMaxPx(gap));
    for (QWidget* card : cards)
        if (card != nullptr) line->addWidget(card, 1);
    layout->addLayout(line);
}

void ControlScreenBase::addNoticeButtons(QVBoxLayout* layout, QWidget* parent, const TavrionModel& record) {
    layout->addWidget(new GeneralDiagnosticPromptButton(parent));
    layout->addWidget(new NewFirmwareUpdateAvailableButton(record, parent));
    layout->addWidget(new NewAppUpdateAvailableButton(parent));
    layout->addWidget(new PriorityPushNotifyButton(PriorityLevel::important, parent));
}

QLabel* ControlScreenBase::makeCopyrightRow(QWidget* parent) {
    copyright_ = new QLabel(parent);
    copyright_->setObjectName(QStringLiteral("copyright"));
    copyright_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The notice stays whole on its one line in a narrow window by taking a smaller font, rather than
    // widening the page past the window.
    copyright_->setMinimumWidth(1);
    keepTextOnOneLine(copyright_, [] { return MyTextStyles::copyrightHalvorn(); },
                      [] { return halvornCopyrightText(); });
    return copyright_;
}

void ControlScreenBase::retranslate() {
    if (copyright_ == nullptr) return;
    MyTextStyles::copyrightHalvorn().applyTo(*copyright_);
    copyright_->setText(halvornCopyrightText());
}

void ControlScreenBase::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Fills the whole widget with the main background colour at every paint.
    painter.fillRect(rect(), QColor::fromRgba(myColorMainBackgroundBase()));
}

void ControlScreenBase::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && scheduler_ != nullptr) {
        // Hover hints keep the text they were made with: the main content is made again, once the
        // language change has reached every widget.
        cancelTimer(*scheduler_, languageRebuild_);
        languageRebuild_ = scheduler_->singleShot(std::chrono::milliseconds(0), [this] {
            languageRebuild_ = kNoTimer;
            hadMain_ = false;
            refresh();
        });
    }
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}
