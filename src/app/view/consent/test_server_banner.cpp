/*
 * Shows a strip with a centred label over a lightly tinted ground, visible only while the stored
 * test-server mode is on. refresh sets the label's text and style, keeps the underline in step
 * with the pointer and sets visibility from the stored switch; it runs once at construction and
 * again on every language change. showEvent checks the switch again whenever the banner is shown.
 * Hovering underlines the label. A left-button release updates the diagnostic provider, then
 * switches navigation to the diagnostic section, on the next scheduler turn when a scheduler
 * exists and at once when none does.
 */
#include "view/consent/test_server_banner.h"

#include "core/bilingual_text.h"
#include "repositories/app_settings_repository.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/text/my_text_styles.h"
#include "view_model/diagnostic_notifier.h"
#include "view_model/navigation_notifier.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kConnectedToTestServer{"Connected to test server", "テストサーバー接続中"};

constexpr QRgb kOrange = 0xFFFF9800;
constexpr QRgb kOrangeAccent = 0xFFFFAB40;

}  // namespace

TestServerBanner::TestServerBanner(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TestServerBanner"));
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(this);
    // The gap under the strip.
    layout->setContentsMargins(0, 0, 0, wMaxPx(6));
    strip_ = new QWidget(this);
    auto* stripLayout = new QVBoxLayout(strip_);
    stripLayout->setContentsMargins(wMaxPx(8), wMaxPx(6), wMaxPx(8), wMaxPx(6));
    label_ = new QLabel(strip_);
    label_->setAlignment(Qt::AlignCenter);
    stripLayout->addWidget(label_);
    layout->addWidget(strip_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    refresh();
}

void TestServerBanner::refresh() {
    label_->setText(kConnectedToTestServer.text());
    TextStyle style = MyTextStyles::displayPhoneEditLabel();
    style.color = QColor::fromRgba(kOrange);
    style.applyTo(*label_);
    // Set after the style is applied, so the underline matches whether the pointer is over the
    // banner right now rather than whatever the applied style left on the font.
    setUnderlined(underMouse());
    // Not on: the banner takes no space at all.
    setVisible(AppSettingsRepository::instance().getTestServerMode());
}

void TestServerBanner::showEvent(QShowEvent*) {
    // The stored switch is read again each time the banner is shown, so a switch turned off since
    // the last refresh hides it at once.
    if (!AppSettingsRepository::instance().getTestServerMode()) hide();
}

void TestServerBanner::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) refresh();
    QWidget::changeEvent(event);
}

void TestServerBanner::setUnderlined(bool underlined) {
    QFont font = label_->font();
    font.setUnderline(underlined);
    label_->setFont(font);
}

void TestServerBanner::enterEvent(QEnterEvent*) {
    setUnderlined(true);
}

void TestServerBanner::leaveEvent(QEvent*) {
    setUnderlined(false);
}

void TestServerBanner::mouseReleaseEvent(QMouseEvent* event) {
    // Only the left button acts; other buttons are ignored without reaching the base class.
    if (event->button() != Qt::LeftButton) return;
    diagnosticProvider().update();
    // The home page shows the developer page once it has been unlocked, from the next frame.
    Scheduler* scheduler = uiScheduler();
    if (scheduler == nullptr) {
        navigationProvider().setState(NavigationSection::diagnostic);
        return;
    }
    scheduler->singleShot(std::chrono::milliseconds(0), [] {
        // The zero-delay callback can run after the app context is gone, so the context's
        // existence is checked before the notifier is touched.
        if (AppContext::exists()) navigationProvider().setState(NavigationSection::diagnostic);
    });
}

void TestServerBanner::paintEvent(QPaintEvent*) {
    QColor light = QColor::fromRgba(kOrangeAccent);
    light.setAlphaF(0.15);
    // strip_'s geometry is in this widget's coordinates, so only the strip is tinted and the
    // bottom gap below it stays unpainted.
    QPainter(this).fillRect(strip_->geometry(), light);
}
