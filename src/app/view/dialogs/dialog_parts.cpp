#include "view/dialogs/dialog_parts.h"

#include "view/common/fitted_font.h"
#include "view/common/my_elevated_button_styles.h"
#include "view/common/my_text_styles.h"
#include "view/common/screen_scaling.h"
#include "view/dialogs/my_dialog.h"
#include "view_model/color_roles.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {

// A footer key whose label keeps an inset from both of its edges: a long label widens the key, and
// with it the dialog; where the window leaves no room for that, the label is drawn smaller, a pixel at a
// time and cut with an ellipsis at the smallest, rather than running up to the key's edges. Measured at each
// layout and paint, the inset follows every new scale and font.
class DialogKey : public QPushButton {
public:
    using QPushButton::QPushButton;

    [[nodiscard]] QSize sizeHint() const override { return withInset(QPushButton::sizeHint()); }
    [[nodiscard]] QSize minimumSizeHint() const override { return withInset(QPushButton::minimumSizeHint()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const int room = width() - 2 * wMaxPx(kInset);
        const auto fits = [this, room](const QFont& font) {
            return QFontMetricsF(font).horizontalAdvance(text()) <= room;
        };
        const QFont fitted = fittedFont(font(), QFontInfo(font()).pixelSize(), fits);
        painter.setFont(fitted);
        option.fontMetrics = QFontMetrics(fitted);
        // What does not fit even at the smallest size ends with an ellipsis, inside the inset.
        if (!fits(fitted))
            option.text = option.fontMetrics.elidedText(text(), Qt::ElideRight, room);
        painter.drawControl(QStyle::CE_PushButton, option);
    }

private:
    static constexpr double kInset = 16;

    [[nodiscard]] QSize withInset(QSize size) const {
        const int least = fontMetrics().horizontalAdvance(text()) + 2 * wMaxPx(kInset);
        return {std::max(size.width(), least), size.height()};
    }
};

}  // namespace

QLabel* dialogTitleLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    MyTextStyles::displayMedium().applyTo(*label);
    return label;
}

QPushButton* positiveDialogButton(const QString& label, QWidget* parent) {
    auto* button = new DialogKey(label, parent);
    MyElevatedButtonStyles::positive(QColor::fromRgba(myColorPrimary())).applyTo(*button);
    MyTextStyles::displayDialogOk().applyTo(*button);
    followScale(button, [button] { button->setMinimumHeight(MyDialog::keyHeight()); });
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QPushButton* negativeDialogButton(const QString& label, QWidget* parent) {
    auto* button = new DialogKey(label, parent);
    MyElevatedButtonStyles::negative().applyTo(*button);
    MyTextStyles::displayPhoneEditLabel().applyTo(*button);
    followScale(button, [button] { button->setMinimumHeight(MyDialog::keyHeight()); });
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
