/*
 * Builds the help page: links for the application (how to use, troubleshooting, news), the current
 * product's links under its model code, and the other products' links inside an AnimatedVisibility
 * opened by a flat button. rebuild() records the product and language it builds for, clears the
 * recorded links, codes and titles, and builds a new content widget that takes the place of the
 * previous one. It runs at construction, on a language change, on a scale change, and from
 * refresh() when the product or the language differs from the last build. Each link tile opens its
 * address through the UrlLauncher service.
 */
#include "view/settings/help_website.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "core/logger.h"
#include "platform/url_launcher.h"
#include "services/app_resources.h"
#include "view/common/layout/centred_column.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/animated_visibility.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view/settings/settings_rows.h"
#include "view_model/locale_notifier.h"
#include "view_model/settings/model_urls.h"
#include "view_model/zeb_control_view_model.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kAboutApp{"About this app", "アプリについて"};
constexpr BilingualText kHowToUse{"How to use this app", "アプリの使い方"};
constexpr BilingualText kTroubleshooting{"Troubleshooting", "困ったときには"};
constexpr BilingualText kNews{"News / Announcements", "最新情報 / お知らせ"};
constexpr BilingualText kAboutProduct{"About product", "製品について"};
constexpr BilingualText kShowAll{"[Show all products]", "[全ての製品：表示する]"};
constexpr BilingualText kCloseAll{"[Close all products]", "[全ての製品：閉じる]"};
constexpr BilingualText kOperatingInstructions{"Operating Instructions", "取扱説明書"};
constexpr BilingualText kFaq{"FAQ", "よくあるご質問"};
constexpr BilingualText kFirmwareInformation{"Firmware update information", "ファームウェアアップデートの情報"};

constexpr double kMaxWidth = 500;

// The product that HelpWebSiteModel picks for the model in the set's current state.
HelpWebSiteModel currentProduct() {
    return HelpWebSiteModel::currentProduct(zebControlViewModelProvider().state().model());
}

// The base text style scaled to the given size, in white.
TextStyle boldStyle(double size) {
    return MyTextStyles::baseTextStyle().scaledCopy(size, Qt::white);
}

void openInBrowser(const QString& address) {
    // Parsed strictly; an empty or invalid address is only logged as information and nothing is
    // opened.
    const QUrl url(address, QUrl::StrictMode);
    if (address.isEmpty() || !url.isValid()) {
        logger().info(QStringLiteral("Help link without a usable address: ") + address);
        return;
    }
    AppContext& context = AppContext::current();
    // A missing launcher service and a failed launch both end in the same warning.
    if (!context.hasService<UrlLauncher>() || !context.service<UrlLauncher>().launch(url))
        logger().warning(QStringLiteral("Could not open ") + address);
}

}  // namespace

HelpWebsite::HelpWebsite(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HelpWebsite"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    rebuild();
    // Every change of the set's state goes through refresh, which rebuilds only when the product
    // or the language has moved.
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { refresh(); });
    // The rows take their lengths when they are built: a new scale builds them again, from the same state.
    connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, this, [this] { rebuild(); });
}

void HelpWebsite::refresh() {
    // Most changes of the set's record change nothing here.
    if (currentProduct() == builtFor_ && activeLanguageIsJapanese() == builtJapanese_) return;
    rebuild();
}

void HelpWebsite::rebuild() {
    // Recorded before building, because _buildLinkTiles reads builtJapanese_ and refresh compares
    // both with the current values.
    builtFor_ = currentProduct();
    builtJapanese_ = activeLanguageIsJapanese();
    // Cleared so that the accessors describe only this build.
    links_.clear();
    others_.clear();
    currentTitles_.clear();

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, wMaxPx(8), 0, wMaxPx(24));
    column->setSpacing(0);

    auto* appHeading = new QLabel(kAboutApp.text(), content);
    boldStyle(18).applyTo(*appHeading);
    appHeading->setContentsMargins(16, wMaxPx(8), 16, wMaxPx(8));
    column->addWidget(appHeading);
    const QLocale locale = localeProvider().state();
    // The application links use the locale's addresses; they enter links_ through _buildLinkTile
    // but never currentTitles_.
    for (const LinkData& link : {LinkData{kHowToUse.text(), AppResources::howToUseUrl(locale)},
                                 LinkData{kTroubleshooting.text(), AppResources::troubleshootingUrl(locale)},
                                 LinkData{kNews.text(), AppResources::newsUrl(locale)}})
        column->addWidget(_buildLinkTile(link, content));
    column->addSpacing(wMaxPx(24));
    column->addWidget(settingsDivider(false, content));
    column->addSpacing(wMaxPx(24));

    auto* header = new QWidget(content);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 0, 8, 0);
    auto* productHeading = new QLabel(kAboutProduct.text(), header);
    boldStyle(18).applyTo(*productHeading);
    headerRow->addWidget(productHeading);
    headerRow->addStretch(1);
    auto* toggle = new QPushButton(header);
    toggle->setObjectName(QStringLiteral("showAll"));
    toggle->setFlat(true);
    toggle->setCursor(Qt::PointingHandCursor);
    MyTextStyles::displayPrivacyPolicyUrl().applyTo(*toggle);
    // A link in the primary colour, which a colour dot changes while the panel shows. The colour is
    // written into the style: the window's next polish would put back a palette's.
    followPrimaryColour(toggle, [toggle] {
        toggle->setStyleSheet(
            QStringLiteral("QPushButton { background: transparent; border: none; padding: 4px; color: %1; }")
                .arg(MyTextStyles::displayPrivacyPolicyUrl().color.name()));
    });
    // The button only shows or hides the others' box; it does not rebuild the page.
    connect(toggle, &QPushButton::clicked, this, [this] { toggleShowAll(); });
    headerRow->addWidget(toggle);
    toggle_ = toggle;
    column->addWidget(header);

    // current_ is the model code that ModelUrls gives for builtFor_ in this locale.
    const ModelUrls urls = ModelUrls::fromHelpModel(builtFor_, locale);
    current_ = urls.modelCode;
    auto* code = new QLabel(current_, content);
    code->setObjectName(QStringLiteral("currentModelCode"));
    MyTextStyles::displaySubtitle().applyTo(*code);
    code->setContentsMargins(16, 0, 16, wMaxPx(4));
    column->addWidget(code);
    _buildLinkTiles(column, content, urls, &currentTitles_);

    auto* others = new QWidget;
    auto* othersColumn = new QVBoxLayout(others);
    othersColumn->setContentsMargins(0, 0, 0, 0);
    othersColumn->setSpacing(0);
    // Each other product adds its code to others_ in page order, then a divider, its code label
    // and its tiles; titles is null, so currentTitles_ holds only the current product's.
    for (const HelpWebSiteModel& product : HelpWebSiteModel::otherProducts(builtFor_, builtJapanese_)) {
        const ModelUrls productUrls = ModelUrls::fromHelpModel(product, locale);
        others_ << productUrls.modelCode;
        othersColumn->addWidget(settingsDivider(true, others));
        othersColumn->addSpacing(wMaxPx(8));
        auto* productCode = new QLabel(productUrls.modelCode, others);
        boldStyle(16).applyTo(*productCode);
        productCode->setContentsMargins(16, 0, 16, 0);
        othersColumn->addWidget(productCode);
        _buildLinkTiles(othersColumn, others, productUrls, nullptr);
        othersColumn->addSpacing(wMaxPx(16));
    }
    // Built with showAll_, so a rebuild keeps the others open or closed as they were, and the
    // button text below matches that state.
    othersBox_ = new AnimatedVisibility(showAll_, others, content);
    column->addWidget(othersBox_);
    column->addStretch(1);
    toggle_->setText((showAll_ ? kCloseAll : kShowAll).text());

    auto* holder = new QWidget;
    // The content is centred in a column no wider than kMaxWidth passed through wMaxPx.
    holder->setLayout(centredColumn(content, wMaxPx(kMaxWidth)));
    // The new holder takes the place of the content that content_ tracks.
    replaceBodyContent(this, content_, holder);
}

void HelpWebsite::_buildLinkTiles(QVBoxLayout* column, QWidget* parent, const ModelUrls& urls, QStringList* titles) {
    // Order is instructions, FAQ for Japanese only, then firmware information; an English page
    // gives two links per product, a Japanese one three.
    std::vector<LinkData> links{{kOperatingInstructions.text(), urls.instructionManualUrl}};
    // The maker answers questions in Japanese only.
    if (builtJapanese_) links.push_back({kFaq.text(), urls.faqUrl});
    links.push_back({kFirmwareInformation.text(), urls.firmwareDownloadUrl});
    for (const LinkData& link : links) {
        column->addWidget(_buildLinkTile(link, parent));
        // Titles are collected only when a list is passed, which only the current product's call
        // does.
        if (titles != nullptr) *titles << link.title;
    }
}

TapRow* HelpWebsite::_buildLinkTile(const LinkData& link, QWidget* parent) {
    // The address is captured by value, so the tile does not depend on link after this call
    // returns.
    auto* tile = new TapRow([address = link.url] { openInBrowser(address); }, parent);
    // The tile is named by its link title; the same title repeats for each product, so these names
    // are not unique.
    tile->setObjectName(link.title);
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(wMaxPx(24), 0, 16, 0);
    auto* title = new QLabel(link.title, tile);
    boldStyle(16).applyTo(*title);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(title, 1);
    auto* launch = new QLabel(tile);
    launch->setPixmap(paintedIcon(PaintedIconShape::openInNew, wMax(20), Qt::white, devicePixelRatioF()));
    launch->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(launch);
    // Every tile is recorded with its link, whether it is shown or sits in the closed others' box.
    links_.emplace_back(tile, link);
    return tile;
}

void HelpWebsite::toggleShowAll() {
    showAll_ = !showAll_;
    // Only visibility changes, so the others' tiles stay the same objects before and after.
    othersBox_->setShown(showAll_);
    toggle_->setText((showAll_ ? kCloseAll : kShowAll).text());
}

void HelpWebsite::changeEvent(QEvent* event) {
    // Texts are resolved while building, so a language change rebuilds, which also records the new
    // language in builtJapanese_.
    if (event->type() == QEvent::LanguageChange) rebuild();
    QWidget::changeEvent(event);
}
