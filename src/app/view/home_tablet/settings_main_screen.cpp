#include "view/home_tablet/settings_main_screen.h"

#include "core/bilingual_text.h"
#include "model/managers/tavrion_list_manager.h"
#include "view/common/layout/page_scroll_area.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/text/my_text_styles.h"
#include "view/consent/test_server_banner.h"
#include "view/home/device_select_dropdown_button_menu.h"
#include "view/settings/about_app.h"
#include "view/settings/help_website.h"
#include "view/settings/product_info.h"
#include "view/settings/setting_screen.h"
#include "view/setup/select_device.h"
#include "view_model/zeb_control_view_model.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace home_tablet {

namespace {

constexpr BilingualText kTitle{"Setting:", "設定:"};
constexpr BilingualText kPrompt{"Please select from the menu on the left", "左のメニューから選択してください。"};

constexpr double kColumnWidth = 450;
constexpr int kHeaderGapFixed = 25;
constexpr int kPromptInsetFixed = 20;

// The settings page's column: the page at the right, 8 from a grey line that runs down the column's
// right edge, stopping 16 above its bottom.
class LeftColumn : public QWidget {
public:
    explicit LeftColumn(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(width() - 1, 0, 1, std::max(0, height() - wMaxPx(16))), QColor::fromRgba(0xFF707070));
    }
};

}  // namespace

SettingsMainScreen::SettingsMainScreen(QWidget* parent) : QWidget(parent), scheduler_(uiScheduler()) {
    setObjectName(QStringLiteral("SettingsMainScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll_ = pageScrollArea(this);
    layout->addWidget(scroll_);
    buildContent();

    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { onScrolled(); });
    connect(&settingSubDisplayProvider(), &StateNotifierBase::changed, this, [this] { onSubDisplayChanged(); });
    lastUuid_ = zebControlViewModelProvider().state().uuid();
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] {
        dropdown_->setVisible(!tavrionListManager().isEmpty());
        const QString uuid = zebControlViewModelProvider().state().uuid();
        if (uuid == lastUuid_) return;
        lastUuid_ = uuid;
        // The header's drop-down may change its height with the set; measure once it has settled.
        if (scheduler_ == nullptr) return;
        cancelTimer(*scheduler_, remeasure_);
        remeasure_ = scheduler_->singleShot(kRemeasureDelay, [this] {
            remeasure_ = kNoTimer;
            measureHeaderAfterFrame();
        });
    });
    measureHeaderAfterFrame();
}

SettingsMainScreen::~SettingsMainScreen() {
    if (scheduler_ == nullptr) return;
    cancelTimer(*scheduler_, measure_);
    cancelTimer(*scheduler_, remeasure_);
    cancelTimer(*scheduler_, relayout_);
    cancelTimer(*scheduler_, languageHold_);
}

void SettingsMainScreen::buildContent() {
    builtScale_ = wMax(1);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new TestServerBanner(content));
    buildHeader(content);
    buildColumns(content);
    column->addStretch(1);
    // The page made before goes with its widgets; the sub-page is made again inside the new one.
    delete scroll_->takeWidget();
    scroll_->setWidget(content);
    showSubPage();
    applyOffset();
}

void SettingsMainScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (scheduler_ == nullptr) return;
    // Lengths grow with the window: once it has kept a new size for a moment, a page made for another
    // scale is made again, where the user was, and its header measured anew.
    cancelTimer(*scheduler_, relayout_);
    relayout_ = scheduler_->singleShot(kRelayoutWait, [this] {
        relayout_ = kNoTimer;
        if (wMax(1) == builtScale_) return;
        const int scrolled = scroll_->verticalScrollBar()->value();
        buildContent();
        scroll_->widget()->adjustSize();
        scroll_->verticalScrollBar()->setValue(scrolled);
        measureHeaderAfterFrame();
    });
}

void SettingsMainScreen::buildHeader(QWidget* content) {
    header_ = new QWidget(content);
    header_->setObjectName(QStringLiteral("settingsHeader"));
    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    title_ = new QLabel(header_);
    row->addWidget(title_);
    row->addSpacing(wMaxPx(10));
    dropdown_ = new DeviceSelectDropdownButtonMenu(header_);
    dropdown_->setVisible(!tavrionListManager().isEmpty());
    row->addWidget(dropdown_);
    row->addStretch(1);
    content->layout()->addWidget(header_);
    static_cast<QVBoxLayout*>(content->layout())->addSpacing(kHeaderGapFixed);
    retranslate();
}

void SettingsMainScreen::buildColumns(QWidget* content) {
    auto* columns = new QWidget(content);
    auto* row = new QHBoxLayout(columns);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(wMaxPx(8));

    auto* left = new LeftColumn(columns);
    auto* leftRow = new QHBoxLayout(left);
    leftRow->setContentsMargins(0, 0, wMaxPx(8), 0);
    leftRow->addStretch(1);
    auto* settings = new SettingScreen(left);
    settings->setMaximumWidth(wMaxPx(kColumnWidth));
    leftRow->addWidget(settings, 0, Qt::AlignTop | Qt::AlignRight);
    row->addWidget(left, 1);

    rightColumn_ = new QWidget(columns);
    auto* right = new QVBoxLayout(rightColumn_);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    blank_ = new QWidget(rightColumn_);
    blank_->setObjectName(QStringLiteral("subPageBlank"));
    blank_->setFixedHeight(0);
    right->addWidget(blank_);
    // The column takes the row's height and keeps its sub-page at the top: a column aligned to the top
    // would be as high as its sub-page's preferred size, one line short where a wide font wraps a text.
    right->addStretch(1);
    row->addWidget(rightColumn_, 1);
    content->layout()->addWidget(columns);
}

void SettingsMainScreen::showSubPage() {
    shown_ = settingSubDisplayProvider().state();
    delete subPage_.data();
    QWidget* page = nullptr;
    switch (shown_) {
    case SettingSubDisplay::init: {
        auto* prompt = new QWidget(rightColumn_);
        // As wide as the panel lets it be, so that the prompt wraps only where the panel ends.
        prompt->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto* row = new QHBoxLayout(prompt);
        row->setContentsMargins(kPromptInsetFixed, 0, 0, 0);
        auto* label = new QLabel(kPrompt.text(), prompt);
        label->setObjectName(QStringLiteral("prompt"));
        // Wrapped: in a wide edition font the prompt is longer than the column.
        label->setWordWrap(true);
        MyTextStyles::displayMedium().applyTo(*label);
        row->addWidget(label);
        page = prompt;
        break;
    }
    case SettingSubDisplay::selectDevice: page = new SelectDevice(rightColumn_); break;
    case SettingSubDisplay::productInfo: page = new ProductInfo(rightColumn_); break;
    case SettingSubDisplay::aboutApp: page = new AboutApp(rightColumn_); break;
    case SettingSubDisplay::helpWebsite: page = new HelpWebsite(rightColumn_); break;
    }
    page->setMaximumWidth(wMaxPx(kColumnWidth));
    static_cast<QVBoxLayout*>(rightColumn_->layout())->insertWidget(1, page);
    page->show();
    subPage_ = page;
}

void SettingsMainScreen::onSubDisplayChanged() {
    offset_.onSubDisplayChanged(settingSubDisplayProvider().state(), scroll_->verticalScrollBar()->value());
    showSubPage();
    applyOffset();
}

void SettingsMainScreen::onScrolled() {
    offset_.onScrolled(scroll_->verticalScrollBar()->value());
    applyOffset();
}

void SettingsMainScreen::measureHeaderAfterFrame() {
    if (scheduler_ == nullptr) {
        offset_.setHeaderHeight(header_->isVisible() ? header_->height() : 0);
        return;
    }
    cancelTimer(*scheduler_, measure_);
    measure_ = scheduler_->singleShot(std::chrono::milliseconds(0), [this] {
        measure_ = kNoTimer;
        offset_.setHeaderHeight(header_->isVisible() ? header_->height() : 0);
    });
}

void SettingsMainScreen::applyOffset() {
    blank_->setFixedHeight(static_cast<int>(std::round(offset_.offset())));
}

int SettingsMainScreen::subPageOffset() const {
    return blank_->height();
}

void SettingsMainScreen::retranslate() {
    MyTextStyles::titleMedium().applyTo(*title_);
    title_->setText(kTitle.text());
    if (shown_ == SettingSubDisplay::init && subPage_)
        if (auto* prompt = subPage_->findChild<QLabel*>(QStringLiteral("prompt"))) prompt->setText(kPrompt.text());
}

void SettingsMainScreen::holdLengthForLanguage() {
    // The lists of the page are made anew in the new language, and stand short until their layouts have
    // settled, round by round: the page would scroll back to where that short page ends, and the sub-page
    // follow it up. The page keeps its length, and so the place the user was at, until they have settled.
    if (scheduler_ == nullptr) return;
    QWidget* content = scroll_->widget();
    if (held_ != content) {
        held_ = content;
        heldMinimum_ = content->minimumHeight();
    }
    content->setMinimumHeight(std::max(heldMinimum_, content->height()));
    cancelTimer(*scheduler_, languageHold_);
    languageHold_ = scheduler_->singleShot(kLanguageHold, [this] {
        languageHold_ = kNoTimer;
        if (held_) held_->setMinimumHeight(heldMinimum_);
        held_ = nullptr;
    });
}

void SettingsMainScreen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        holdLengthForLanguage();
    }
    QWidget::changeEvent(event);
}

}  // namespace home_tablet
