/*
 * Builds the first add-device page: a prompt and two large product buttons inside a
 * GuidanceBaseScreen headed by the step header at position 0. Pressing a button stores the chosen
 * model in the add-device flow, then replaces this page with the connect route.
 */
#include "view/setup/usb_select_target_product_screen.h"

#include "core/bilingual_text.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/frames/guidance_base_screen.h"
#include "view/setup/add_device_flow.h"
#include "view/setup/setup_picture.h"
#include "view/setup/usb_progress.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const BilingualText kTitle{"Register device", "機器を登録する"};
const BilingualText kPrompt{"Please select the product to add.", "追加する製品を選択してください。"};
const BilingualText kQ20Label{"XV-Q20/Q20S series*", "XV-Q20/Q20Sシリーズ*"};
const BilingualText kQ20Note{"* XV-Q20S series:\n      XV-Q20S-CN/Q20S-MV/Q20S",
                             "* XV-Q20Sシリーズ:\n      XV-Q20S-CN/Q20S-MV/Q20S"};

// Every label passes mouse events through, so text drawn inside a button never swallows the
// button's click.
QLabel* label(const QString& text, const TextStyle& style, QWidget* parent) {
    auto* out = new QLabel(text, parent);
    out->setAttribute(Qt::WA_TransparentForMouseEvents);
    style.applyTo(*out);
    return out;
}

// A large button: the set's picture above its name, and an optional note below.
QPushButton* productButton(SetupPicture picture, const QString& name, const QString& note, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setCursor(Qt::PointingHandCursor);
    MyElevatedButtonStyles::normal().applyTo(*button);
    auto* column = new QVBoxLayout(button);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(6);
    // The picture is fitted to 186×80 and is made transparent to the mouse for the same reason as
    // the labels.
    auto* view = SetupPictureView::scaled(picture, QSizeF(186, 80), button);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(view, 0, Qt::AlignHCenter);
    auto* title = label(name, MyTextStyles::titleMedium(), button);
    // Object names let the name and note labels be found later with findChild.
    title->setObjectName(QStringLiteral("name"));
    column->addWidget(title, 0, Qt::AlignHCenter);
    // The XV-Q50 button passes an empty note, so only the Q20 button gets a note label.
    if (!note.isEmpty()) {
        auto* small = label(note, MyTextStyles::displayHint(), button);
        small->setObjectName(QStringLiteral("note"));
        column->addWidget(small, 0, Qt::AlignHCenter);
    }
    keepLayoutHeight(button, column);
    return button;
}

}  // namespace

USBSelectTargetProductScreen::USBSelectTargetProductScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("USBSelectTargetProductScreen"));
    // The body has no parent here; it is passed to the frame as options.body.
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    setScaledMargins(column, {0, 16, 0, 24});
    setScaledSpacing(column, 16);
    auto* prompt = label(kPrompt.text(), MyTextStyles::displayMedium(), body);
    prompt->setWordWrap(true);
    column->addWidget(prompt);
    q50_ = productButton(SetupPicture::q50Set, QStringLiteral("XV-Q50"), {}, body);
    q20_ = productButton(SetupPicture::q20Set, kQ20Label.text(), kQ20Note.text(), body);
    column->addWidget(q50_);
    column->addWidget(q20_);
    connect(q50_, &QPushButton::clicked, this, [this] {
        // The model is stored before the route is replaced, so pages built after the change read
        // this choice through addDeviceFlow::targetModel().
        addDeviceFlow::setTargetModel(Model::xvq50);
        addDeviceFlow::replaceWith(this, addDeviceFlow::kConnectRoute);
    });
    connect(q20_, &QPushButton::clicked, this, [this] {
        addDeviceFlow::setTargetModel(Model::xvq20);
        addDeviceFlow::replaceWith(this, addDeviceFlow::kConnectRoute);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    GuidanceBaseScreen::Options options;
    options.title = kTitle.text();
    options.header = new UsbProgress(0);
    options.body = body;
    frame_ = new GuidanceBaseScreen(options, this);
    layout->addWidget(frame_);
}
