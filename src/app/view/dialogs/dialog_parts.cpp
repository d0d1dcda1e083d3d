#include "view/dialogs/dialog_parts.h"

#include "view/common/my_elevated_button_styles.h"
#include "view/common/my_text_styles.h"
#include "view/dialogs/my_dialog.h"
#include "view_model/color_roles.h"

#include <QLabel>
#include <QPushButton>

QLabel* dialogTitleLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    MyTextStyles::displayMedium().applyTo(*label);
    return label;
}

QPushButton* positiveDialogButton(const QString& label, QWidget* parent) {
    auto* button = new QPushButton(label, parent);
    MyElevatedButtonStyles::positive(QColor::fromRgba(myColorPrimary())).applyTo(*button);
    MyTextStyles::displayDialogOk().applyTo(*button);
    button->setMinimumHeight(MyDialog::keyHeight());
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QPushButton* negativeDialogButton(const QString& label, QWidget* parent) {
    auto* button = new QPushButton(label, parent);
    MyElevatedButtonStyles::negative().applyTo(*button);
    MyTextStyles::displayPhoneEditLabel().applyTo(*button);
    button->setMinimumHeight(MyDialog::keyHeight());
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
