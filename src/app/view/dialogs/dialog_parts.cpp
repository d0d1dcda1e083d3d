#include "view/dialogs/dialog_parts.h"

#include "view/common/layout/screen_scaling.h"
#include "view/common/text/fitted_font.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/dialogs/my_dialog.h"
#include "view_model/color_roles.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// A footer key whose label keeps an inset from both of its edges: a long label widens the key, and
// with it the dialog; where the window leaves no room for that, the label takes a second line and the key
// grows to hold it, and only a label that two lines do not hold is drawn smaller, a pixel at a time and
// cut with an ellipsis at the smallest, rather than running up to the key's edges. The keys of a dialog's
// bar stand side by side, draw their labels in one size (the smallest that each one's label needs) and
// are equally high. Measured at each layout and paint, the inset follows every new scale and font.
class DialogKey : public QPushButton {
public:
    explicit DialogKey(const QString& label, QWidget* parent = nullptr) : QPushButton(label, parent) {
        // It fills its cell's height, which the higher key of the bar sets.
        setSizePolicy(sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    }

    [[nodiscard]] QSize sizeHint() const override { return withInset(QPushButton::sizeHint()); }
    [[nodiscard]] QSize minimumSizeHint() const override { return withInset(QPushButton::minimumSizeHint()); }

    // A key's height for a label of one line; as high as the lines need for a label of two, at the key's
    // width now. The bar's cells are equally high and a key fills its cell: the keys beside it grow alike.
    void fitHeight() {
        const int room = this->room();
        const QFont fitted = ownFitIn(room);
        const auto lines = std::min<qsizetype>(linesOf(fitted, room).size(), kMostLines);
        const int needed = lines <= 1
                               ? MyDialog::keyHeight()
                               : std::max(MyDialog::keyHeight(),
                                          static_cast<int>(lines) * QFontMetrics(fitted).lineSpacing() +
                                              2 * wMaxPx(kLinePad));
        if (minimumHeight() != needed) setMinimumHeight(needed);
    }

    // The font the label is drawn in now.
    [[nodiscard]] QFont drawnFont() const {
        int pixels = QFontInfo(ownFit()).pixelSize();
        for (const DialogKey* key : barKeys())
            pixels = std::min(pixels, QFontInfo(key->ownFit()).pixelSize());
        QFont drawn = font();
        drawn.setPixelSize(pixels);
        return drawn;
    }
    // The lines the label is drawn in now.
    [[nodiscard]] QStringList drawnLines() const { return linesOf(drawnFont(), room()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QFont drawn = drawnFont();
        painter.setFont(drawn);
        option.fontMetrics = QFontMetrics(drawn);
        QStringList lines = linesOf(drawn, room());
        // What two lines do not hold even at the smallest size ends with an ellipsis, inside the inset.
        if (lines.size() > kMostLines) {
            const int shownUpTo = textOfLines(lines, kMostLines - 1).size();
            lines = lines.mid(0, kMostLines);
            lines.back() =
                option.fontMetrics.elidedText(text().mid(shownUpTo).trimmed(), Qt::ElideRight, room());
        }
        for (QString& line : lines)
            if (option.fontMetrics.horizontalAdvance(line) > room())
                line = option.fontMetrics.elidedText(line, Qt::ElideRight, room());
        option.text = lines.join(QLatin1Char('\n'));
        painter.drawControl(QStyle::CE_PushButton, option);
    }

    void resizeEvent(QResizeEvent* event) override {
        QPushButton::resizeEvent(event);
        // The width decides the lines; the height follows them, also after the cell took it down to a key's
        // height at a new scale.
        fitHeight();
        // The other keys of the bar may now draw in the size this one needs.
        for (DialogKey* key : barKeys()) key->update();
    }

private:
    static constexpr double kInset = 16;
    static constexpr double kLinePad = 6;
    static constexpr int kMostLines = 2;

    [[nodiscard]] static int roomAt(int width) { return width - 2 * wMaxPx(kInset); }
    [[nodiscard]] int room() const { return roomAt(width()); }
    // The label broken at its spaces (and between Japanese characters) into lines of `room` at `font`.
    [[nodiscard]] QStringList linesOf(const QFont& font, int room) const {
        QTextLayout layout(text(), font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(room, 1));
            lines << text().mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        return lines;
    }
    [[nodiscard]] QString textOfLines(const QStringList& lines, int count) const {
        int length = 0;
        for (int i = 0; i < count && i < lines.size(); ++i)
            length = text().indexOf(lines[i], length) + lines[i].size();
        return text().left(length);
    }
    // Whether the label is whole in at most two lines of `room` at `font`, no word running past the edge.
    [[nodiscard]] bool fitsIn(const QFont& font, int room) const {
        const QStringList lines = linesOf(font, room);
        if (lines.size() > kMostLines) return false;
        const QFontMetricsF metrics(font);
        return std::all_of(lines.begin(), lines.end(),
                           [&](const QString& line) { return metrics.horizontalAdvance(line) <= room; });
    }
    // The largest font this key's own label fits in, at `room` and now.
    [[nodiscard]] QFont ownFitIn(int room) const {
        return fittedFont(
            font(), QFontInfo(font()).pixelSize(),
            [this, room](const QFont& font) { return fitsIn(font, room); }, kSmallestReadablePixels);
    }
    [[nodiscard]] QFont ownFit() const { return ownFitIn(room()); }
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
        // Rounded up: a label measured a fraction short would not fit the key made for it.
        const int least =
            static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) + 2 * wMaxPx(kInset);
        return {std::max(size.width(), least), size.height()};
    }
};

}  // namespace

QFont dialogKeyLabelFont(const QPushButton& key) {
    if (const auto* dialogKey = dynamic_cast<const DialogKey*>(&key)) return dialogKey->drawnFont();
    return key.font();
}

QStringList dialogKeyLabelLines(const QPushButton& key) {
    if (const auto* dialogKey = dynamic_cast<const DialogKey*>(&key)) return dialogKey->drawnLines();
    return {key.text()};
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
    followScale(button, [button] { button->fitHeight(); });
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QPushButton* negativeDialogButton(const QString& label, QWidget* parent) {
    auto* button = new DialogKey(label, parent);
    MyElevatedButtonStyles::negative().applyTo(*button);
    MyTextStyles::displayPhoneEditLabel().applyTo(*button);
    followScale(button, [button] { button->fitHeight(); });
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
