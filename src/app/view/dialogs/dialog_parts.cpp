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
// time and cut with an ellipsis at the smallest, rather than running up to the key's edges. The keys of a
// dialog's bar stand side by side and draw their labels in one size: the smallest that each one's label
// needs. Measured at each layout and paint, the inset follows every new scale and font.
class DialogKey : public QPushButton {
public:
    using QPushButton::QPushButton;

    [[nodiscard]] QSize sizeHint() const override { return withInset(QPushButton::sizeHint()); }
    [[nodiscard]] QSize minimumSizeHint() const override { return withInset(QPushButton::minimumSizeHint()); }

    // The font the label is drawn in now.
    [[nodiscard]] QFont drawnFont() const {
        int pixels = QFontInfo(ownFit()).pixelSize();
        for (const DialogKey* key : barKeys())
            pixels = std::min(pixels, QFontInfo(key->ownFit()).pixelSize());
        QFont drawn = font();
        drawn.setPixelSize(pixels);
        return drawn;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QFont drawn = drawnFont();
        painter.setFont(drawn);
        option.fontMetrics = QFontMetrics(drawn);
        // What does not fit even at the smallest size ends with an ellipsis, inside the inset.
        if (!fits(drawn)) option.text = option.fontMetrics.elidedText(text(), Qt::ElideRight, room());
        painter.drawControl(QStyle::CE_PushButton, option);
    }

    void resizeEvent(QResizeEvent* event) override {
        QPushButton::resizeEvent(event);
        // The other keys of the bar may now draw in the size this one needs.
        for (DialogKey* key : barKeys()) key->update();
    }

private:
    static constexpr double kInset = 16;

    [[nodiscard]] int room() const { return width() - 2 * wMaxPx(kInset); }
    [[nodiscard]] bool fits(const QFont& font) const {
        return QFontMetricsF(font).horizontalAdvance(text()) <= room();
    }
    // The largest font this key's own label fits in.
    [[nodiscard]] QFont ownFit() const {
        return fittedFont(font(), QFontInfo(font()).pixelSize(),
                          [this](const QFont& font) { return fits(font); });
    }
    // The other shown keys of the bar of the dialog this key lies in.
    [[nodiscard]] QList<DialogKey*> barKeys() const {
        QList<DialogKey*> keys;
        const MyDialog* dialog = MyDialog::of(const_cast<DialogKey*>(this));
        if (dialog == nullptr) return keys;
        for (QWidget* cell : {dialog->leftCell(), dialog->rightCell()}) {
            if (cell == nullptr) continue;
            for (QPushButton* button : cell->findChildren<QPushButton*>()) {
                auto* key = dynamic_cast<DialogKey*>(button);
                if (key != nullptr && key != this && !key->isHidden()) keys << key;
            }
        }
        return keys;
    }
    [[nodiscard]] QSize withInset(QSize size) const {
        const int least = fontMetrics().horizontalAdvance(text()) + 2 * wMaxPx(kInset);
        return {std::max(size.width(), least), size.height()};
    }
};

}  // namespace

QFont dialogKeyLabelFont(const QPushButton& key) {
    if (const auto* dialogKey = dynamic_cast<const DialogKey*>(&key)) return dialogKey->drawnFont();
    return key.font();
}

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
