#include "view/home/control_screen_base.h"

#include "model/state/device_feature_config.h"
#include "view/common/my_text_styles.h"
#include "view/common/page_scroll_area.h"
#include "view/common/ui_scheduler.h"
#include "view/consent/test_server_banner.h"
#include "view/diagnosis/general_diagnostic_prompt_button.h"
#include "view/firmware/new_firmware_update_available_button.h"
#include "view/notifications/new_app_update_available_button.h"
#include "view/setup/windows_speaker_dialog_handler.h"
#include "view_model/color_roles.h"
#include "view_model/home/control_screen_rules.h"
#include "view_model/home/set_connection.h"
#include "view_model/zeb_control_view_model.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The set and the controls its main content offers; empty while it is not connected.
QString structureOf(const TavrionModel& record) {
    if (!isSetConnected(record)) return {};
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

ControlScreenBase::ControlScreenBase(QWidget* parent) : QWidget(parent), scheduler_(uiScheduler()) {
    setObjectName(QStringLiteral("ControlScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll_ = pageScrollArea(this);
    layout->addWidget(scroll_);
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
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
    if (scheduler_ != nullptr) firstFrame_ = scheduler_->singleShot(std::chrono::milliseconds(0), afterFirstFrame);
}

ControlScreenBase::~ControlScreenBase() {
    if (scheduler_ != nullptr) cancelTimer(*scheduler_, firstFrame_);
}

void ControlScreenBase::buildPage(QWidget* header) {
    header->setParent(column_->parentWidget());
    column_->addWidget(header);
    column_->addStretch(1);
}

void ControlScreenBase::refresh() {
    const TavrionModel& record = zebControlViewModelProvider().state();
    refreshHeader(record);
    const QString structure = structureOf(record);
    if (!hadMain_ || structure != structure_) {
        hadMain_ = true;
        structure_ = structure;
        delete main_.data();
        delete disconnected_.data();
        copyright_ = nullptr;
        if (isSetConnected(record)) {
            main_ = buildMainContent(record, column_->parentWidget());
            main_->setObjectName(QStringLiteral("mainContent"));
            column_->insertWidget(column_->count() - 1, main_);
        }
        // The disconnected screen takes the main content's place while the set is away.
        retranslate();
    }
    if (main_) refreshMainContent(record);
}

void ControlScreenBase::addNoticeButtons(QVBoxLayout* layout, QWidget* parent, const TavrionModel& record) {
    layout->addWidget(new GeneralDiagnosticPromptButton(parent));
    layout->addWidget(new NewFirmwareUpdateAvailableButton(record, parent));
    layout->addWidget(new NewAppUpdateAvailableButton(parent));
}

QLabel* ControlScreenBase::makeCopyrightRow(QWidget* parent) {
    copyright_ = new QLabel(parent);
    copyright_->setObjectName(QStringLiteral("copyright"));
    copyright_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return copyright_;
}

void ControlScreenBase::retranslate() {
    if (copyright_ == nullptr) return;
    MyTextStyles::copyrightHalvorn().applyTo(*copyright_);
    copyright_->setText(halvornCopyrightText());
}

void ControlScreenBase::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(myColorMainBackgroundBase()));
}

void ControlScreenBase::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}
