/*
 * Lays out the first phone pairing page: an introduction, then two product headings, each followed
 * by indented instructions, all inside the shared guidance frame for step 1. The second block
 * joins three texts so the shared pairing guidance title appears inside the quoted menu name.
 * Pressing the frame's button replaces this page with the neck speaker page of the add-device
 * flow.
 */
#include "view/pairing_guidance/pairing_guidance_android_top.h"

#include "core/bilingual_text.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/pairing_guidance/pairing_guidance_progress.h"
#include "view/setup/add_device_flow.h"
#include "view/setup/guide_step.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const BilingualText kIntro{
    "To enjoy the same music with two neck speakers, pairing between the transmitter and neck speaker is required first.",
    "2台のネックスピーカーで同じ音楽を楽しむには、まず送信機とネックスピーカーのペアリングが必要です。"};
const BilingualText kNewModels{"<XV-Q50 or XV-Q20S>", "<XV-Q50 または XV-Q20S>"};
const BilingualText kSelectNext{"➔ Please select 'Next' below.", "➔下記「次へ」を選択してください。"};
const BilingualText kFirstModel{"<XV-Q20>", "<XV-Q20>"};
const BilingualText kComputerStart{
    "To pair the transmitter and neck speaker, operations on a computer (Windows or Mac) are required.\nSearch for "
    "'TAVRION Engine' on your computer, download, install, and set it up again from the '",
    "送信機とネックスピーカーのペアリングには、パソコン(WindowsまたはMac)での操作が必要です。\nパソコンで「TAVRION "
    "Engine」を検索してダウンロード、インストールし、「"};
const BilingualText kComputerEnd{"' menu.", "」メニューから改めて設定してください。"};
const BilingualText kExit{"Exit this screen with the '<' at the top left.",
                          "左上「＜」で、この画面を終了してください。"};
const BilingualText kNext{"Next", "次へ"};

// Paragraphs that belong to the product line above them, set in by 20.
QWidget* indented(std::initializer_list<QString> texts) {
    // The box is created without a parent and is reparented when the caller adds it to a layout.
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    // Only the left margin is set, so indented paragraphs line up under the heading above them.
    setScaledMargins(column, {20, 0, 0, 0});
    setScaledSpacing(column, 8);
    // Each text becomes its own paragraph, 8 scaled units apart from the next.
    for (const QString& text : texts) column->addWidget(guideParagraph(text, box));
    return box;
}

}  // namespace

PairingGuidanceAndroidTop::PairingGuidanceAndroidTop(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PairingGuidanceAndroidTop"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    setScaledMargins(column, {0, 16, 0, 24});
    setScaledSpacing(column, 16);
    // Headings and indented blocks alternate in one column, 16 scaled units apart.
    column->addWidget(guideParagraph(kIntro.text(), body));
    column->addWidget(guideParagraph(kNewModels.text(), body));
    column->addWidget(indented({kSelectNext.text()}));
    column->addWidget(guideParagraph(kFirstModel.text(), body));
    // The title from pairingGuidanceTitle is placed between the two halves, so the menu name is
    // quoted in both languages.
    column->addWidget(
        indented({kComputerStart.text() + pairingGuidanceTitle() + kComputerEnd.text(), kExit.text()}));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    GuidanceBaseScreen::Options options;
    options.body = body;
    options.buttonLabel = kNext.text();
    // The callback captures this and runs from the frame, which is a child of this page.
    options.onPressed = [this] {
        addDeviceFlow::replaceWith(this, QStringLiteral("/home/pairing_guidance/neckspeaker"));
    };
    // The frame gets the finished body and the button options together, then fills the page with
    // no margins.
    frame_ = pairingGuidanceFrame(1, options, this);
    layout->addWidget(frame_);
}
