#include "view/consent/privacy_policy_screen.h"

#include "app_context.h"
#include "localization/app_localizations.h"
#include "platform/url_launcher.h"
#include "services/firmware_download_info.h"
#include "core/logger.h"
#include "view/app/navigator.h"
#include "view/common/my_app_bar.h"
#include "view/common/my_elevated_button_styles.h"
#include "view/common/my_text_styles.h"
#include "view/common/painted_icon.h"
#include "view/common/screen_scaling.h"
#include "view/common/widget_tree.h"
#include "view/consent/privacy_policy_agreement.h"
#include "view_model/color_roles.h"
#include "view_model/privacy_policy_agreement_notifier.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr QRgb kPageBackground = 0xFF191919;

QLabel* paragraph(const QString& text, const TextStyle& style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    style.applyTo(*label);
    return label;
}

}  // namespace

QString PrivacyPolicyScreen::policyUrl() {
    return isJapanese() ? QStringLiteral("https://www.tavrion-companion.example/ja/privacy/")
                        : QStringLiteral("https://www.tavrion-companion.example/en/privacy/");
}

PrivacyPolicyScreen::PrivacyPolicyScreen(QString routeName, QWidget* parent)
    : QWidget(parent), firstRun_(routeName == QLatin1String("/privacy_policy")) {
    setObjectName(QStringLiteral("PrivacyPolicyScreen"));
    const bool ja = isJapanese();
    const QString title = ja ? QStringLiteral("プライバシーポリシー") : QStringLiteral("Privacy Policy");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* centre = new QHBoxLayout;
    auto* column = new QWidget(this);
    column->setMaximumWidth(wMaxPx(500));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(16, 0, 16, 16);
    layout->setSpacing(0);
    centre->addStretch(1);
    centre->addWidget(column, 1000);
    centre->addStretch(1);

    if (firstRun_) {
        auto* heading = new QLabel(title, column);
        heading->setAlignment(Qt::AlignCenter);
        heading->setFixedHeight(wMaxPx(64));
        MyTextStyles::titleMedium().applyTo(*heading);
        layout->addWidget(heading);
    } else {
        outer->addWidget(new MyAppBar(title, {}, true, this));
    }
    outer->addLayout(centre, 1);
    layout->addStretch(1);
    layout->addWidget(paragraph(
        ja ? QStringLiteral("本アプリは、プライバシーポリシーにしたがって運用しています。\nプライバシーポリシ"
                            "ーをご確認いただき同"
                            "意した上で、ご利用ください。")
           : QStringLiteral(
                 "This application is operated in accordance with the privacy policy. \nPlease read and "
                 "agree to the privacy policy before using."),
        MyTextStyles::displayMediumClip(), column));
    layout->addSpacing(wMaxPx(28));

    link_ = new QPushButton(ja ? QStringLiteral("プライバシーポリシーをブラウザーで表示する。")
                               : QStringLiteral("Display the privacy policy in your browser."),
                            column);
    link_->setObjectName(QStringLiteral("privacyPolicyLink"));
    link_->setFlat(true);
    link_->setCursor(Qt::PointingHandCursor);
    link_->setStyleSheet(
        QStringLiteral("QPushButton { border: none; background: transparent; text-align: left; }"));
    MyTextStyles::displayPrivacyPolicyUrl().applyTo(*link_);
    link_->setLayoutDirection(Qt::RightToLeft);
    link_->setIcon(
        QIcon(paintedIcon(PaintedIconShape::openInNew, wMax(16), QColor::fromRgba(myColorPrimary()))));
    link_->setIconSize(QSize(wMaxPx(16), wMaxPx(16)));
    connect(link_, &QPushButton::clicked, this, [] {
        // In the browser, outside the application.
        const bool opened = AppContext::current().hasService<UrlLauncher>() &&
                            AppContext::current().service<UrlLauncher>().launch(QUrl(policyUrl()));
        if (!opened) logger().warning(QStringLiteral("Could not open the privacy policy in the browser"));
    });
    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(link_);
    linkRow->addStretch(1);
    layout->addLayout(linkRow);
    layout->addSpacing(wMaxPx(28));

    if (!firstRun_) {
        consent_ = new PrivacyPolicyAgreement(false, column);
        layout->addWidget(consent_);
        layout->addSpacing(wMaxPx(28));
    }
    layout->addWidget(paragraph(
        ja ? QStringLiteral("* 同意されない場合、ネットワークを使用する一部の機能が利用できなくなります。")
           : QStringLiteral(
                 "* If you do not agree, some features that require network access may not be available."),
        MyTextStyles::displayHint(), column));
    if (firstRun_) {
        layout->addWidget(
            paragraph(ja ? QStringLiteral("* "
                                          "プライバシーポリシーへの同意は、後から[設定]>[このアプリについて]>"
                                          "[プライバシーポリシー]メ"
                                          "ニューで いつでも 変更できます。")
                         : QStringLiteral(
                               "* You can change your consent to the privacy policy at any time later in the "
                               "[Settings] > [About this app] > [Privacy Policy] menu."),
                      MyTextStyles::displayHint(), column));
    }
    layout->addSpacing(30);
    layout->addStretch(2);

    if (firstRun_) {
        const QColor primary = QColor::fromRgba(myColorPrimary());
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(16);
        const auto makeButton = [&](const QString& text, const char* name) {
            auto* button = new QPushButton(text, column);
            button->setObjectName(QString::fromLatin1(name));
            MyElevatedButtonStyles::positiveSub(primary).applyTo(*button);
            MyTextStyles::displaySettingAddDevice().applyTo(*button);
            button->setFixedHeight(wMaxPx(52));
            button->setCursor(Qt::PointingHandCursor);
            buttons->addWidget(button, 1);
            return button;
        };
        disagree_ = makeButton(ja ? QStringLiteral("同意しない") : QStringLiteral("Disagree"), "disagree");
        agree_ = makeButton(ja ? QStringLiteral("同意する") : QStringLiteral("Agree"), "agree");
        connect(disagree_, &QPushButton::clicked, this, [this] { decide(false); });
        connect(agree_, &QPushButton::clicked, this, [this] { decide(true); });
        layout->addLayout(buttons);
    }
}

void PrivacyPolicyScreen::decide(bool agreed) {
    privacyPolicyAgreementNotifier().update(agreed);
    // The download is not waited for; offline it fails quietly and the decision stays stored.
    if (agreed) FirmwareDownloadInfo::download();
    if (Navigator* navigator = findAncestor<Navigator>(this))
        navigator->pushReplacementNamed(QStringLiteral("/home"));
}

void PrivacyPolicyScreen::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), QColor::fromRgba(kPageBackground));
}
