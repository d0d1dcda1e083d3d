/*
 * Shows a banner while the update-available provider holds true. The constructor wraps a
 * NoticeBannerButton in an AnimatedVisibility, and every change of the provider reruns rebuild,
 * which shows or hides it. Both the tap and the cross set the provider to false, and that change
 * hides the banner through the same path. The tap also opens the download page for the active
 * language through the UrlLauncher service.
 */
#include "view/notifications/new_app_update_available_button.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "core/logger.h"
#include "platform/url_launcher.h"
#include "services/app_config.h"
#include "view/common/motion/animated_visibility.h"
#include "view/notifications/notice_banner_button.h"
#include "view_model/app_update_available_notifier.h"
#include "view_model/color_roles.h"

#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kNewApp{"A new app has been released. Open the download page.",
                                "新しいアプリが公開されています。ダウンロードページを開きます。"};

}  // namespace

NewAppUpdateAvailableButton::NewAppUpdateAvailableButton(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("NewAppUpdateAvailableButton"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    banner_ = new NoticeBannerButton(QColor::fromRgba(myColorPrimary()));
    banner_->setBannerText(kNewApp.text());
    visibility_ = new AnimatedVisibility(false, banner_, this);
    visibility_->setStandIn(this);
    layout->addWidget(visibility_);
    connect(banner_, &QPushButton::clicked, this, &NewAppUpdateAvailableButton::openDownloadPage);
    connect(banner_, &NoticeBannerButton::closeClicked, this,
            [] { appUpdateAvailableProvider().setState(false); });
    connect(&appUpdateAvailableProvider(), &StateNotifierBase::changed, this,
            &NewAppUpdateAvailableButton::rebuild);
    rebuild();
}

bool NewAppUpdateAvailableButton::isBannerShown() const {
    return visibility_->isShown();
}

void NewAppUpdateAvailableButton::rebuild() {
    visibility_->setShown(appUpdateAvailableProvider().state());
}

void NewAppUpdateAvailableButton::openDownloadPage() {
    // A click that arrives while the banner is not shown does nothing.
    if (!isBannerShown()) return;
    // The state is cleared before the launch, so the banner goes away even when the browser does
    // not open.
    appUpdateAvailableProvider().setState(false);
    const QString address = AppConfig::appDownloadPageUrl(activeLanguageIsJapanese());
    // The && short-circuits: with no launcher service registered, launch is never called and the
    // attempt counts as failed. A failure is only logged.
    const bool opened = AppContext::current().hasService<UrlLauncher>() &&
                        AppContext::current().service<UrlLauncher>().launch(QUrl(address));
    if (!opened) logger().info(QStringLiteral("Could not launch ") + address);
}
