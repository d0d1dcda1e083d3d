/*
 * Builds the first page of pairing: a picture, an intro, one button per applicable product with
 * its release note, and a footnote chosen by platform. In Japanese two extra products are listed
 * and every product button carries its page address. In other languages every button carries an
 * empty address, so clicking it does nothing. The emphasised button replaces this screen with the
 * first pairing route through addDeviceFlow. launchUrl is static, and the result page also uses it
 * to open the manual.
 */
#include "view/pairing_guidance/pairing_guidance_top_screen.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "core/logger.h"
#include "platform/host_platform.h"
#include "platform/url_launcher.h"
#include "services/model_resources.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/text/shared_baseline.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/pairing_guidance/pairing_guidance_progress.h"
#include "view/setup/add_device_flow.h"
#include "view/setup/guide_step.h"
#include "view/setup/setup_picture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const BilingualText kIntro{"By preparing the following products, two people can enjoy the same music simultaneously.",
                           "以下の製品をご用意いただくことで、2人で同時に同じ音楽を楽しむことができます。"};
const BilingualText kApplicable{"Applicable product: Corvana Neck Speaker", "対象製品：コルヴァナ製 ネックスピーカー"};
const BilingualText kReleased2026{"<Released in 2026>", "<2026年発売>"};
const BilingualText kReleased2025{"<Released in 2025>", "<2025年発売>"};
const BilingualText kReleased2023{" <Released in 2023>", "<2023年発売>"};
const BilingualText kFootnote{"※ The XV-Q20 may require a firmware update.",
                              "※ XV-Q20は、ファームウェアの更新が必要な場合があります。"};
// A phone cannot update the first model: the footnote says where that is done.
const BilingualText kPhoneFootnote{
    "※ For XV-Q20, it may be necessary to update the firmware using a computer.",
    "※ XV-Q20は、パソコンを使用したファームウェアの更新が必要な場合があります。"};
const BilingualText kTryIt{"Try it (Set it up)", "使ってみる(設定する)"};
// The route that the emphasised button replaces this screen with.
const QString kFirstRoute = QStringLiteral("/home/pairing_guidance/first");


}  // namespace

PairingGuidanceTopScreen::PairingGuidanceTopScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PairingGuidanceTopScreen"));
    // The language is read once here, so the listed products and their addresses stay as built for
    // this page's life.
    const bool japanese = activeLanguageIsJapanese();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    setScaledMargins(column, {0, 16, 0, 24});
    setScaledSpacing(column, 16);
    column->addWidget(SetupPictureView::scaled(SetupPicture::neckSpeakerPair, QSizeF(350, 200), body), 0,
                      Qt::AlignHCenter);
    column->addWidget(guideParagraph(kIntro.text(), body));
    column->addWidget(guideParagraph(kApplicable.text(), body));
    // The product site is in Japanese only: the English texts open nothing.
    const auto address = [japanese](const QString& url) { return japanese ? url : QString(); };
    // The Japanese-only products are added in two separate blocks so that the fixed order of the
    // list is kept: the two regional entries come first, and one more sits between the two shared
    // entries.
    if (japanese) {
        column->addWidget(productButton(QStringLiteral("XV-Q20S-CN"), kReleased2026.text(),
                                        address(ModelResources::featurePageUrl(Model::xvq20s, Region::cindral)), body));
        column->addWidget(productButton(QStringLiteral("XV-Q20S-MV"), kReleased2025.text(),
                                        address(ModelResources::featurePageUrl(Model::xvq20s, Region::morvith)), body));
    }
    column->addWidget(productButton(QStringLiteral("XV-Q50"), kReleased2025.text(),
                                    address(ModelResources::productPageUrl(Model::xvq50, std::nullopt)), body));
    if (japanese) {
        column->addWidget(productButton(QStringLiteral("XV-Q20S"), kReleased2025.text(),
                                        address(ModelResources::productPageUrl(Model::xvq20s, std::nullopt)), body));
    }
    column->addWidget(productButton(QStringLiteral("XV-Q20(※)"), kReleased2023.text(),
                                    address(ModelResources::productPageUrl(Model::xvq20, std::nullopt)), body));
    // The platform only picks the footnote; the product list is the same on desktop and phone.
    const bool desktop = isDesktopPlatform(hostPlatform());
    column->addWidget(guideParagraph((desktop ? kFootnote : kPhoneFootnote).text(), body));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    GuidanceBaseScreen::Options options;
    options.body = body;
    options.buttonLabel = kTryIt.text();
    options.emphasis = true;
    options.onPressed = [this] { addDeviceFlow::replaceWith(this, kFirstRoute); };
    // Slot 0 is the first of the header's slots, marking the start of the flow.
    frame_ = pairingGuidanceFrame(0, options, this);
    layout->addWidget(frame_);
}

// Makes one fixed-height row with the name on the left and the release note on the right. It
// stores the address as the "address" property and appends the button to products_, so
// productButtons() returns them in creation order.
QPushButton* PairingGuidanceTopScreen::productButton(const QString& label, const QString& note, const QString& address,
                                                     QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(label);
    button->setProperty("address", address);
    button->setFixedHeight(40);
    button->setCursor(Qt::PointingHandCursor);
    MyElevatedButtonStyles::productInfo().applyTo(*button);
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(8, 0, 8, 0);
    auto* name = new QLabel(label, button);
    auto* release = new QLabel(note, button);
    for (QLabel* part : {name, release}) {
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
        MyTextStyles::displayMedium().applyTo(*part);
    }
    row->addWidget(name);
    row->addStretch(1);
    row->addWidget(release);
    new SharedBaseline(name, release);
    // The address is captured by value; an empty one, as every English button has, makes the click
    // a no-op with no launcher call.
    connect(button, &QPushButton::clicked, button, [address] {
        if (!address.isEmpty()) launchUrl(address);
    });
    products_ << button;
    return button;
}

// Uses the app context's UrlLauncher. Because || stops early, launch is tried only after canLaunch
// agrees, and a refusal or a failed launch is only logged together with the address.
void PairingGuidanceTopScreen::launchUrl(const QString& address) {
    auto& launcher = AppContext::current().service<UrlLauncher>();
    const QUrl url(address);
    if (!launcher.canLaunch(url) || !launcher.launch(url)) logger().error(QStringLiteral("Could not launch ") + address);
}
