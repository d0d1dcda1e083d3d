/*
 * Builds the licence agreement page: a scrolling column holds the agreement text split into two
 * labels around a "Display License" key, and the first-run form adds a positive "Agree and start
 * using" key at the column's foot. The constructor lays everything out, registers applyScale with
 * the scale follower, then loadAsset fills both labels from the asset chosen by the stored
 * language. Agreeing stores the agreement against the app version and, once the store answers,
 * replaces this route with the privacy policy through the nearest Navigator.
 */
#include "view/consent/eula_screen.h"

#include "core/bilingual_text.h"
#include "core/logger.h"
#include "localization/app_localizations.h"
#include "repositories/app_settings_repository.h"
#include "services/app_startup.h"
#include "view/app/navigator.h"
#include "view/common/controls/my_app_bar.h"
#include "view/common/input/keyboard_focus_ring.h"
#include "view/common/layout/centred_column.h"
#include "view/common/layout/page_scroll_area.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/layout/widget_tree.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/text/scrolled_text_keys.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/frames/guidance_base_screen.h"
#include "view/license/license_page.h"
#include "view_model/color_roles.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kTitle{"User License Information", "ユーザーライセンス情報"};
constexpr BilingualText kDisplayLicense{"Display License", "ライセンスを表示する"};
constexpr BilingualText kAgreeAndStart{"Agree and start using", "同意して利用を開始する"};

constexpr QRgb kPageBackground = 0xFF191919;

QLabel* textLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MyTextStyles::displayMediumClip().applyTo(*label);
    return label;
}

}  // namespace

EulaScreen::EulaScreen(QString routeName, QWidget* parent)
    : QWidget(parent), firstRun_(routeName == QLatin1String("/eula")) {
    setObjectName(QStringLiteral("EulaScreen"));
    const QString title = kTitle.text();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // Only the plain form gets a title bar; the first-run form puts its title inside the scrolled
    // text instead.
    if (!firstRun_) outer->addWidget(new MyAppBar(title, {}, true, this));

    // The page's content, centred and at most `wMax`(800) wide.
    auto* column = new QWidget(this);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    // The column gets all spare height of the page, so the scroll area and the foot fill the
    // window below any title bar.
    outer->addLayout(scaledCentredColumn(column, 800), 1);

    QScrollArea* scroll = pageScrollArea(column);
    auto* text = new QWidget;
    auto* textLayout = new QVBoxLayout(text);
    textLayout->setContentsMargins(16, 16, 16, 16);
    textLayout->setSpacing(16);
    if (firstRun_) {
        auto* heading = new QLabel(title, text);
        heading->setWordWrap(true);
        MyTextStyles::displayMedium().applyTo(*heading);
        textLayout->addWidget(heading);
    }
    // The text before the marker; the licence key sits between it and the text after the marker.
    first_ = textLabel(text);
    textLayout->addWidget(first_);
    license_ = new QPushButton(kDisplayLicense.text(), text);
    license_->setObjectName(QStringLiteral("displayLicense"));
    MyElevatedButtonStyles::normal().applyTo(*license_);
    MyTextStyles::displayMedium().applyTo(*license_);
    license_->setCursor(Qt::PointingHandCursor);
    connect(license_, &QPushButton::clicked, this, [this] { showMyLicensePage(this); });
    textLayout->addWidget(license_);
    second_ = textLabel(text);
    textLayout->addWidget(second_);
    textLayout->addStretch(1);
    scroll->setWidget(text);
    scrollTextByKeys(*scroll);
    columnLayout->addWidget(scroll, 1);

    // The agree key, its styles and its foot layout exist only in the first-run form, which is why
    // agree_ and foot_ stay null otherwise.
    if (firstRun_) {
        agree_ = new QPushButton(kAgreeAndStart.text(), column);
        agree_->setObjectName(QStringLiteral("agreeAndStart"));
        MyElevatedButtonStyles::positive(QColor::fromRgba(myColorPrimary())).applyTo(*agree_);
        MyTextStyles::firmwareUpdatePositive().applyTo(*agree_);
        agree_->setCursor(Qt::PointingHandCursor);
        connect(agree_, &QPushButton::clicked, this, [this] { agree(); });
        // The key stands where every page's bottom key stands, not on the window's edge.
        foot_ = new QVBoxLayout;
        foot_->addWidget(agree_);
        columnLayout->addLayout(foot_);
    }
    // applyScale reads agree_ and foot_, so this must come after both are created.
    followScale(this, [this] { applyScale(); });
    // Loaded last, once first_ and second_ exist; on a read failure both labels stay empty.
    loadAsset();
}

void EulaScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Focus is offered only on the first show, so returning to the page later does not pull focus
    // back to the agree key.
    if (opened_) return;
    opened_ = true;
    if (agree_ != nullptr) KeyboardFocusRing::offer(*agree_);
}

void EulaScreen::applyScale() {
    license_->setFixedHeight(wMaxPx(32));
    // The plain form has no agree key or foot to size.
    if (agree_ == nullptr) return;
    agree_->setFixedHeight(wMaxPx(52));
    foot_->setContentsMargins(GuidanceBaseScreen::kButtonSideInset, 0, GuidanceBaseScreen::kButtonSideInset,
                              GuidanceBaseScreen::buttonBottomMargin());
}

QString EulaScreen::assetForStoredLanguage() {
    const std::optional<QString> language = AppSettingsRepository::instance().getLanguage();
    // No stored language or "ja" picks the Japanese asset; any other value, even an unknown code,
    // picks the English one.
    if (!language || *language == QLatin1String("ja")) return QStringLiteral(":/assets/eula_windows_ja.txt");
    return QStringLiteral(":/assets/eula_windows_en.txt");
}

std::pair<QString, QString> EulaScreen::splitAtMarker(const QString& text) {
    const qsizetype at = text.indexOf(kMarker);
    // Without the marker the whole text goes first, untrimmed, and the second part is empty; with
    // it, "A marker B" splits into "A" and "B", both trimmed.
    if (at < 0) return {text, QString()};
    return {text.left(at).trimmed(), text.mid(at + kMarker.size()).trimmed()};
}

void EulaScreen::loadAsset() {
    QFile file(assetForStoredLanguage());
    // A missing asset is logged and the page shows with empty text rather than failing.
    if (!file.open(QIODevice::ReadOnly)) {
        logger().error(QStringLiteral("The licence agreement text is missing: ") + file.fileName());
        return;
    }
    const auto [before, after] = splitAtMarker(QString::fromUtf8(file.readAll()));
    first_->setText(before);
    second_->setText(after);
}

void EulaScreen::agree() {
    // Disabled at once so a second click cannot start a second store while the first is pending.
    agree_->setEnabled(false);
    // The store answers through a callback that may run after this screen is gone; the guarded
    // pointer tells when it has.
    QPointer<EulaScreen> self(this);
    // The agreement is stored against this version before the privacy policy follows.
    AppSettingsRepository::instance().setEulaAgreedVersion(appVersion(), [self](const StoreResult& result) {
        if (!result.ok)
            logger().warning(QStringLiteral("Could not store the licence agreement: ") + result.error);
        // A failed store is only logged; the page still moves on to the privacy policy.
        if (!self) return;
        if (Navigator* navigator = findAncestor<Navigator>(self)) {
            navigator->pushReplacementNamed(QStringLiteral("/privacy_policy"));
        }
    });
}

void EulaScreen::paintEvent(QPaintEvent*) {
    // The page paints its own opaque dark ground.
    QPainter(this).fillRect(rect(), QColor::fromRgba(kPageBackground));
}
