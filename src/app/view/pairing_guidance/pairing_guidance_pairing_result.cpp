/*
 * Builds the last page of pairing from one success flag. On success it shows a headline, two
 * notices and a link that opens the operating instructions for the current set. On failure it
 * shows only the failure headline. Either way the body sits in the shared pairing frame at header
 * slot 6, and that frame's emphasised "OK" button pops this screen off its navigator. The flag is
 * kept for result(), and manualLink_ stays null when pairing failed.
 */
#include "view/pairing_guidance/pairing_guidance_pairing_result.h"

#include "core/bilingual_text.h"
#include "services/model_resources.h"
#include "view/app/navigator.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/pairing_guidance/pairing_guidance_progress.h"
#include "view/pairing_guidance/pairing_guidance_top_screen.h"
#include "view_model/my_color_primary_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const BilingualText kDone{"Pairing is complete.\nYou can use two neck speakers simultaneously.",
                          "ペアリングが完了しました。\n2台のネックスピーカーを同時に使用できます。"};
const BilingualText kNotice1{
    "Volume adjustment and sound mode settings on the first neck speaker will be reflected on the second neck speaker "
    "(the second neck speaker cannot be operated).",
    "1台目のネックスピーカーの音量調整やサウンドモードの設定は、2台目のネックスピーカーにも反映されます(2台目のネックスピーカーは操作できません)。"};
const BilingualText kNotice2{"The neck speaker that is turned on first will be recognized as the first (main) speaker.",
                             "先に電源を入れたネックスピーカーが1台目(メイン)として認識されます。"};
const BilingualText kHowToReset{"* How to reset pairing?", "※ ペアリングを元に戻すには？"};
const BilingualText kSeeInstructions{"➔ Please see these instructions", "➔こちらの手順をご覧ください"};
const BilingualText kFailed{"Pairing was not completed.\nPlease start over.",
                            "ペアリングが完了しませんでした。\n最初からやり直してください。"};

// Makes a word-wrapped label in the given style, owned by `parent`; every text label on this page
// is built through it.
QLabel* text(const QString& content, const TextStyle& style, QWidget* parent) {
    auto* label = new QLabel(content, parent);
    label->setWordWrap(true);
    style.applyTo(*label);
    return label;
}

}  // namespace

PairingGuidancePairingResult::PairingGuidancePairingResult(bool result, QWidget* parent)
    : QWidget(parent), result_(result) {
    setObjectName(QStringLiteral("PairingGuidancePairingResult"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    setScaledMargins(column, {0, 16, 0, 24});
    column->setSpacing(0);
    // The flag alone picks the headline, so the failure page consists of this label and the
    // frame's button.
    headline_ = text((result ? kDone : kFailed).text(), MyTextStyles::displayMedium(), body);
    column->addWidget(headline_);
    if (result) {
        column->addSpacing(48);
        column->addWidget(text(QStringLiteral("※ お知らせ"), MyTextStyles::displayMedium(), body));
        for (const BilingualText* notice : {&kNotice1, &kNotice2}) {
            auto* indented = text(notice->text(), MyTextStyles::displayMedium(), body);
            // Each notice is indented 16 under the heading; these margins are set directly, while
            // the column's margins go through setScaledMargins.
            indented->setContentsMargins(16, 4, 0, 0);
            column->addWidget(indented);
        }
        column->addSpacing(32);
        column->addWidget(text(kHowToReset.text(), MyTextStyles::displayMedium(), body));
        manualLink_ = new QPushButton(kSeeInstructions.text(), body);
        manualLink_->setObjectName(QStringLiteral("manualLink"));
        manualLink_->setCursor(Qt::PointingHandCursor);
        manualLink_->setFlat(true);
        MyTextStyles::displayLinkManualUrl().applyTo(*manualLink_);
        // The link is drawn in the primary colour, which a colour dot changes while the page shows.
        followPrimaryColour(manualLink_, [link = manualLink_] {
            link->setStyleSheet(
                QStringLiteral("QPushButton { border: none; background: transparent; text-align: left; "
                               "color: %1; padding: 0; }")
                    .arg(myColorPrimaryText().name()));
        });
        // The address is worked out at click time from the current set's model and region and the
        // language active then, so it follows the set and language of that moment rather than
        // those at construction.
        connect(manualLink_, &QPushButton::clicked, this, [] {
            const TavrionModel& set = zebControlViewModelProvider().state();
            const QLocale locale(activeLanguageIsJapanese() ? QLocale::Japanese : QLocale::English);
            PairingGuidanceTopScreen::launchUrl(ModelResources::instructionManualUrl(set.model(), set.region(), locale));
        });
        column->addWidget(manualLink_, 0, Qt::AlignLeft);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    GuidanceBaseScreen::Options options;
    options.body = body;
    options.buttonLabel = QStringLiteral("OK");
    options.emphasis = true;
    // When navigatorOf finds no navigator, "OK" does nothing.
    options.onPressed = [this] {
        if (Navigator* navigator = navigatorOf(this)) navigator->pop();
    };
    // Slot 6 is the last of the header's seven slots, so the header shows the flow as finished.
    frame_ = pairingGuidanceFrame(6, options, this);
    layout->addWidget(frame_);
}
