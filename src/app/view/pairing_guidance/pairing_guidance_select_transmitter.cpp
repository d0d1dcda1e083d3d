/*
 * Shows the transmitter choice at header slot 3 as two large picture buttons, one for a single
 * model and one for the remaining models. Clicking either button replaces this screen through
 * addDeviceFlow, each with its own next route. The frame gets neither a button label nor an
 * action, so these two buttons are the way forward from this page.
 */
#include "view/pairing_guidance/pairing_guidance_select_transmitter.h"

#include "core/bilingual_text.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/pairing_guidance/pairing_guidance_progress.h"
#include "view/setup/add_device_flow.h"
#include "view/setup/guide_step.h"
#include "view/setup/setup_picture.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const BilingualText kIntro{"Next, operate the transmitter.", "次に送信機を操作します。"};
const BilingualText kPrompt{"Please select the transmitter to pair with the neck speaker.",
                            "ネックスピーカーをペアリングする送信機を選択してください。"};


// Builds one picture-and-name button whose object name is the shown name, so each button can be
// found by it.
QPushButton* transmitterButton(SetupPicture picture, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    setScaledMaximumWidth(button, 382);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    MyElevatedButtonStyles::normal().applyTo(*button);
    auto* column = new QVBoxLayout(button);
    column->setContentsMargins(12, 12, 12, 12);
    auto* view = SetupPictureView::scaled(picture, QSizeF(198, 108), button);
    // The picture and the label let mouse events through, so a click anywhere on the card reaches
    // the button.
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(view, 0, Qt::AlignHCenter);
    auto* label = new QLabel(name, button);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    MyTextStyles::titleMedium().applyTo(*label);
    column->addWidget(label, 0, Qt::AlignHCenter);
    keepLayoutHeight(button, column);
    return button;
}

}  // namespace

PairingGuidanceSelectTransmitter::PairingGuidanceSelectTransmitter(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PairingGuidanceSelectTransmitter"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    setScaledMargins(column, {0, 16, 0, 24});
    setScaledSpacing(column, 16);
    column->addWidget(guideParagraph(kIntro.text(), body));
    column->addWidget(guideParagraph(kPrompt.text(), body));
    q50_ = transmitterButton(SetupPicture::q50Set, QStringLiteral("XV-Q50"), body);
    others_ = transmitterButton(SetupPicture::q20Set, QStringLiteral("XV-Q20S-CN/Q20S-MV/Q20S/Q20"), body);
    column->addWidget(q50_);
    // The extra gap is 50 less wMaxPx(16) and is recomputed at each scale; for example, if
    // wMaxPx(16) gives 16, then 34 is added on top of the column's own spacing.
    addSpacingAtEachScale(column, [] { return 50 - wMaxPx(16); });
    column->addWidget(others_);
    // The two buttons lead to different routes, and the second one's route ends in
    // "transmitter_ble"; replaceWith swaps this screen out rather than stacking a new one.
    connect(q50_, &QPushButton::clicked, this,
            [this] { addDeviceFlow::replaceWith(this, QStringLiteral("/home/pairing_guidance/transmitter")); });
    connect(others_, &QPushButton::clicked, this,
            [this] { addDeviceFlow::replaceWith(this, QStringLiteral("/home/pairing_guidance/transmitter_ble")); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    GuidanceBaseScreen::Options options;
    options.body = body;
    frame_ = pairingGuidanceFrame(3, options, this);
    layout->addWidget(frame_);
}
