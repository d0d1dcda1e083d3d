/*
 * Builds the chooser as a column of painted candidate rows inside the dialog's page scroll area,
 * with a thin divider between neighbours and a Cancel key in the right cell. A click on a row
 * finishes the dialog with that row's position wrapped in a QVariant, and Cancel calls finish with
 * no argument. The row whose position equals `checked` draws a check and becomes the opening key;
 * every other row draws an equalizer icon. After the rows are built, the scroll area takes the
 * rows' height up to a cap, and it widens by 10 when that cap cuts them off.
 */
#include "view/custom_eq/registered_source_dialog.h"

#include "core/bilingual_text.h"
#include "view/common/layout/page_scroll_area.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"
#include "view/dialogs/dialog_parts.h"
#include "view_model/color_roles.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kTitle{"Change the registered source sound mode", "登録元サウンドモードを変更する"};
constexpr BilingualText kCancel{"Cancel", "キャンセル"};

// One candidate: its icon (a check for the present mode), its name cut to one line, a chevron.
class CandidateRow : public QAbstractButton {
public:
    // `checked_` is set once here and only chooses the icon; the button itself is not made
    // checkable. WA_Hover makes the row repaint when the mouse enters or leaves it, which the
    // hover tint in paintEvent relies on.
    CandidateRow(QString name, bool checked, QWidget* parent) : QAbstractButton(parent), checked_(checked) {
        setText(std::move(name));
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }
    // The height is the taller of the text line and the 24-unit chevron, plus 16 for the 8 taken
    // off at the top and bottom in paintEvent. The width matches the fixed column width set in the
    // constructor.
    [[nodiscard]] QSize sizeHint() const override {
        const QFontMetricsF metrics(MyTextStyles::displayMedium().font());
        return QSize(wMaxPx(200), static_cast<int>(std::max(metrics.height(), wMax(24))) + 16);
    }
    [[nodiscard]] bool isCheckedSource() const { return checked_; }

protected:
    // Hover or focus tints the whole row at 18% of the primary colour. The icon, chevron and text
    // are then each centred vertically in a rect inset by 6 at the sides and 8 at the top and
    // bottom.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor primary = QColor::fromRgba(myColorPrimary());
        if (underMouse() || hasFocus()) {
            QColor highlight = primary;
            highlight.setAlphaF(0.18);
            painter.fillRect(rect(), highlight);
        }
        const QRectF inner = QRectF(rect()).adjusted(6, 8, -6, -8);
        const double icon = wMax(20);
        const double y = inner.center().y() - icon / 2;
        painter.drawPixmap(QPointF(inner.left(), y),
                           checked_ ? paintedIcon(PaintedIconShape::check, icon, primary, devicePixelRatioF())
                                    : paintedIcon(PaintedIconShape::equalizer, icon, QColor(255, 255, 255, 179),
                                                  devicePixelRatioF()));
        const double chevron = wMax(24);
        painter.drawPixmap(QPointF(inner.right() - chevron, inner.center().y() - chevron / 2),
                           paintedIcon(PaintedIconShape::chevronRight, chevron, QColor(255, 255, 255, 61),
                                       devicePixelRatioF()));
        const TextStyle style = MyTextStyles::displayMedium();
        painter.setFont(style.font());
        painter.setPen(style.color);
        // The text starts 6 after the icon and stops before the chevron. The 12 taken off the
        // width covers the two 6-unit gaps, so the name never runs under either picture.
        const QRectF textBox(inner.left() + icon + 6, inner.top(), inner.width() - icon - chevron - 12, inner.height());
        // Eliding at the right keeps a long mode name on one line ending in an ellipsis, which is
        // why sizeHint needs only one line of height.
        const QString shown = QFontMetricsF(style.font()).elidedText(text(), Qt::ElideRight, textBox.width());
        painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, shown);
    }

private:
    bool checked_;
};

// Word wrap lets a long title take several lines instead of widening the dialog.
QLabel* title() {
    auto* label = new QLabel(kTitle.text());
    label->setWordWrap(true);
    MyTextStyles::displayHint().applyTo(*label);
    return label;
}

}  // namespace

RegisteredSourceDialog::RegisteredSourceDialog(const QList<SoundModePtr>& candidates, int checked, QWidget* parent)
    : MyDialog(title(), pageScrollArea(), nullptr, negativeDialogButton(kCancel.text()), parent) {
    auto* scroll = findChild<QScrollArea*>();
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < candidates.size(); ++i) {
        // A divider goes only before rows after the first, so n candidates get n-1 dividers.
        if (i > 0) {
            auto* divider = new QFrame(column);
            divider->setFixedHeight(1);
            divider->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 31);"));
            layout->addWidget(divider);
        }
        // A null candidate gets an empty name. Only the row whose index equals `checked` is
        // marked, so -1 marks none.
        auto* row = new CandidateRow(candidates[i] ? candidates[i]->name() : QString(), i == checked, column);
        // `i` is captured by value, so each row answers its own position when clicked.
        connect(row, &QAbstractButton::clicked, this, [this, i] { finish(QVariant(i)); });
        layout->addWidget(row);
        rows_.append(row);
        // The source in force is where the keys start, as a list opens on its current entry.
        if (i == checked) setOpeningKey(row);
    }
    column->setFixedWidth(wMaxPx(200));
    scroll->setWidget(column);
    // Example: if the rows need 500 and the cap is 360, the area is 360 high and scrolls; if they
    // need 200, it is exactly 200 high and shows no bar.
    const int rowsHeight = column->sizeHint().height();
    const int shown = std::min(rowsHeight, wMaxPx(360));
    scroll->setFixedHeight(shown);
    // Room for the slim bar beside the rows when they do not all fit.
    scroll->setFixedWidth(wMaxPx(200) + (shown < rowsHeight ? 10 : 0));
    // The Cancel key is the QPushButton found in the right cell, which holds the negative button
    // passed to the base constructor above.
    cancel_ = rightCell()->findChild<QPushButton*>();
    connect(cancel_, &QAbstractButton::clicked, this, [this] { finish(); });
}
