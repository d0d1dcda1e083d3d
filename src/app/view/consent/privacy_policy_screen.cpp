/*
 * Builds the privacy policy page in two forms chosen by route: the first-run form with a centred
 * heading and "Disagree"/"Agree" keys, and the plain form with a title bar and the consent row.
 * The constructor builds header, body and keys into a centred column, then hooks applyScale to the
 * scale follower and the link's colouring to the primary colour. The link opens the policy in the
 * browser through the UrlLauncher service. decide stores the first-run choice, starts the firmware
 * download on agreement and replaces the route with "/home".
 */
#include "view/consent/privacy_policy_screen.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "core/logger.h"
#include "platform/url_launcher.h"
#include "services/firmware_download_info.h"
#include "view/app/navigator.h"
#include "view/common/controls/my_app_bar.h"
#include "view/common/controls/one_line_key.h"
#include "view/common/layout/centred_column.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/layout/widget_tree.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view/consent/privacy_policy_agreement.h"
#include "view/frames/guidance_base_screen.h"
#include "view_model/color_roles.h"
#include "view_model/privacy_policy_agreement_notifier.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kTitle{"Privacy Policy", "プライバシーポリシー"};
constexpr BilingualText kIntro{
    "This application is operated in accordance with the privacy policy. \nPlease read and agree to the privacy policy before using.",
    "本アプリは、プライバシーポリシーにしたがって運用しています。\nプライバシーポリシーをご確認いただき同意した上で、ご利用ください。"};
constexpr BilingualText kShowInBrowser{"Display the privacy policy in your browser.",
                                       "プライバシーポリシーをブラウザーで表示する。"};
constexpr BilingualText kWithoutConsent{
    "* If you do not agree, some features that require network access may not be available.",
    "* 同意されない場合、ネットワークを使用する一部の機能が利用できなくなります。"};
constexpr BilingualText kChangeLater{
    "* You can change your consent to the privacy policy at any time later in the [Settings] > [About this app] > [Privacy Policy] menu.",
    "* プライバシーポリシーへの同意は、後から[設定]>[このアプリについて]>[プライバシーポリシー]メニューで いつでも 変更できます。"};
constexpr BilingualText kDisagree{"Disagree", "同意しない"};
constexpr BilingualText kAgree{"Agree", "同意する"};
constexpr BilingualText kPolicyUrl{"https://www.tavrion-companion.example/en/privacy/",
                                   "https://www.tavrion-companion.example/ja/privacy/"};

constexpr QRgb kPageBackground = 0xFF191919;
// Between the explanation, the link, the consent row and the notes.
constexpr double kGap = 28;
// Between the link's text and its mark, and around them.
constexpr int kLinkMarkGap = 12;

QLabel* paragraph(const QString& text, const TextStyle& style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    style.applyTo(*label);
    return label;
}

}  // namespace

QString PrivacyPolicyScreen::policyUrl() {
    return kPolicyUrl.text();
}

PrivacyPolicyScreen::PrivacyPolicyScreen(QString routeName, QWidget* parent)
    : QWidget(parent), firstRun_(routeName == QLatin1String("/privacy_policy")) {
    setObjectName(QStringLiteral("PrivacyPolicyScreen"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* column = new QWidget(this);
    column_ = new QVBoxLayout(column);
    column_->setSpacing(0);
    // The header goes in first so that a title bar lands in the page layout above the column added
    // next.
    buildHeader(*outer, *column_);
    outer->addLayout(scaledCentredColumn(column, 500), 1);
    buildBody(*column_);
    if (firstRun_) buildButtons(*column_);
    // applyScale sizes the spacers, the heading and the keys, so it must be registered after all
    // of them exist.
    followScale(this, [this] { applyScale(); });
    // The link and its mark are drawn in the primary colour, which a colour dot changes while the page
    // shows.
    followPrimaryColour(link_, [this] { colourLink(); });
}

void PrivacyPolicyScreen::colourLink() {
    // Text style and icon are redone together so the link's text and its mark stay in the same
    // primary colour.
    MyTextStyles::displayPrivacyPolicyUrl().applyTo(*link_);
    link_->setIcon(
        QIcon(paintedIcon(PaintedIconShape::openInNew, wMax(16), QColor::fromRgba(myColorPrimary()))));
    link_->setIconSize(QSize(wMaxPx(16), wMaxPx(16)));
}

void PrivacyPolicyScreen::applyScale() {
    // The first-run keys stand where every page's bottom key stands.
    column_->setContentsMargins(16, 0, 16, firstRun_ ? GuidanceBaseScreen::buttonBottomMargin() : 16);
    if (heading_ != nullptr) heading_->setFixedHeight(wMaxPx(64));
    // Every gap is resized to the scaled kGap, fixed in height so the stretches above and below
    // take the spare room instead.
    for (QSpacerItem* gap : gaps_) gap->changeSize(0, wMaxPx(kGap), QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Repeated here because the mark's painted size depends on the scale too.
    colourLink();
    for (QPushButton* button : {disagree_, agree_})
        if (button != nullptr) button->setFixedHeight(wMaxPx(52));
    // Resizing a spacer item does not by itself relayout, so the column is invalidated to apply
    // the new gaps and margins.
    column_->invalidate();
}

void PrivacyPolicyScreen::addGap(QVBoxLayout& column) {
    // Sized by `applyScale`.
    gaps_.push_back(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
    column.addSpacerItem(gaps_.back());
}

void PrivacyPolicyScreen::buildHeader(QVBoxLayout& page, QVBoxLayout& column) {
    // The first-run form has no way back, so no title bar: the title heads the column instead.
    if (firstRun_) {
        heading_ = new QLabel(kTitle.text(), column.parentWidget());
        heading_->setAlignment(Qt::AlignCenter);
        MyTextStyles::titleMedium().applyTo(*heading_);
        column.addWidget(heading_);
    } else {
        page.addWidget(new MyAppBar(kTitle.text(), {}, true, this));
    }
}

void PrivacyPolicyScreen::buildBody(QVBoxLayout& column) {
    QWidget* parent = column.parentWidget();
    // One part of stretch above and two below the body keep the content a little above the middle
    // of spare height.
    column.addStretch(1);
    column.addWidget(paragraph(kIntro.text(), MyTextStyles::displayMediumClip(), parent));
    addGap(column);

    // In a narrow window the link keeps its text whole on one line, smaller, beside its mark.
    link_ = new OneLineKey(
        kShowInBrowser.text(), &MyTextStyles::displayPrivacyPolicyUrl,
        [] { return wMaxPx(16) + kLinkMarkGap; }, parent);
    link_->setObjectName(QStringLiteral("privacyPolicyLink"));
    link_->setFlat(true);
    link_->setCursor(Qt::PointingHandCursor);
    link_->setStyleSheet(
        QStringLiteral("QPushButton { border: none; background: transparent; text-align: left; }"));
    // Right-to-left direction puts the icon after the text, on the link's right.
    link_->setLayoutDirection(Qt::RightToLeft);
    connect(link_, &QPushButton::clicked, this, [] {
        // In the browser, outside the application.
        const bool opened = AppContext::current().hasService<UrlLauncher>() &&
                            AppContext::current().service<UrlLauncher>().launch(QUrl(policyUrl()));
        // The link fails with only a warning both when no UrlLauncher service is registered and
        // when launching returns false.
        if (!opened) logger().warning(QStringLiteral("Could not open the privacy policy in the browser"));
    });
    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(link_);
    linkRow->addStretch(1);
    column.addLayout(linkRow);
    addGap(column);

    // The consent row and its gap are only in the plain form; the first-run form decides with its
    // keys instead.
    if (!firstRun_) {
        consent_ = new PrivacyPolicyAgreement(false, parent);
        column.addWidget(consent_);
        addGap(column);
    }
    column.addWidget(paragraph(kWithoutConsent.text(), MyTextStyles::displayHint(), parent));
    // The note about changing consent later appears only in the first-run form.
    if (firstRun_) column.addWidget(paragraph(kChangeLater.text(), MyTextStyles::displayHint(), parent));
    column.addSpacing(30);
    column.addStretch(2);
}

void PrivacyPolicyScreen::buildButtons(QVBoxLayout& column) {
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    // Captures by reference, which is fine because the lambda runs only inside this function.
    const auto makeButton = [&](const BilingualText& text, const char* name) {
        auto* button = new QPushButton(text.text(), column.parentWidget());
        button->setObjectName(QString::fromLatin1(name));
        // Bordered in the primary colour, which a colour dot changes while the page shows.
        followPrimaryColour(button, [button] {
            MyElevatedButtonStyles::positiveSub(QColor::fromRgba(myColorPrimary())).applyTo(*button);
        });
        MyTextStyles::displaySettingAddDevice().applyTo(*button);
        button->setCursor(Qt::PointingHandCursor);
        // Equal stretch gives the two keys equal widths.
        buttons->addWidget(button, 1);
        return button;
    };
    disagree_ = makeButton(kDisagree, "disagree");
    agree_ = makeButton(kAgree, "agree");
    connect(disagree_, &QPushButton::clicked, this, [this] { decide(false); });
    connect(agree_, &QPushButton::clicked, this, [this] { decide(true); });
    column.addLayout(buttons);
}

void PrivacyPolicyScreen::decide(bool agreed) {
    privacyPolicyAgreementNotifier().update(agreed);
    // The download is not waited for; offline it fails quietly and the decision stays stored.
    if (agreed) FirmwareDownloadInfo::download();
    // Without a Navigator above this page the choice is still stored but the page stays.
    if (Navigator* navigator = findAncestor<Navigator>(this))
        navigator->pushReplacementNamed(QStringLiteral("/home"));
}

void PrivacyPolicyScreen::paintEvent(QPaintEvent*) {
    // The page paints its own opaque dark ground.
    QPainter(this).fillRect(rect(), QColor::fromRgba(kPageBackground));
}
