/*
 * Makes the two footer keys of the question dialogs and the "Cancel" label text; each key gets its
 * button style, then its text style, then a pointing-hand cursor.
 */
#include "view/dialogs/dialog_buttons.h"

#include "core/bilingual_text.h"
#include "view/common/my_elevated_button_styles.h"
#include "view/common/my_text_styles.h"
#include "view_model/color_roles.h"

#include <QPushButton>

namespace {

const BilingualText kCancel{"Cancel", "キャンセル"};

}  // namespace

// The key is made without a parent, so the caller owns it until it is placed in a layout or given
// a parent.
QPushButton* positiveDialogButton(const QString& text) {
    auto* button = new QPushButton(text);
    MyElevatedButtonStyles::positive(QColor::fromRgba(myColorPrimary())).applyTo(*button);
    MyTextStyles::displayDialogOk().applyTo(*button);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QPushButton* negativeDialogButton(const QString& text) {
    auto* button = new QPushButton(text);
    MyElevatedButtonStyles::negative().applyTo(*button);
    MyTextStyles::displayPhoneEditLabel().applyTo(*button);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QString cancelText() {
    return kCancel.text();
}
