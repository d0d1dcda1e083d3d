/*
 * Lays out one tappable settings entry inside TapRow: an optional leading widget, a word-wrapped
 * title that takes the spare width, and a chevron. The leading widget and the chevron ignore the
 * mouse, so a tap on them lands on the row. Margins, spacing, the chevron picture and the minimum
 * height are recomputed through followScale whenever the window's scale changes. An event filter
 * on the title lines the leading widget up again each time the title's font changes. Selection
 * only decides whether paintEvent fills the row with the selected-row bar colour.
 */
#include "view/settings/setting_entry_row.h"

#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/capitals_offset.h"
#include "view/common/theme/selected_row.h"
#include "view_model/my_color_primary_notifier.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>

SettingEntryRow::SettingEntryRow(const QString& title, std::function<void()> onTap, QWidget* leading,
                                 QWidget* parent)
    : TapRow(std::move(onTap), parent) {
    auto* row = new QHBoxLayout(this);
    if (leading != nullptr) {
        leading->setParent(this);
        leading->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(leading, 0, Qt::AlignVCenter);
        leading_ = leading;
    }
    title_ = rowTitle(title, this);
    title_->setWordWrap(true);
    // The face of the title comes with the theme and its size with the window.
    title_->installEventFilter(this);
    row->addWidget(title_, 1, Qt::AlignVCenter);
    auto* chevron = new QLabel(this);
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(chevron, 0, Qt::AlignVCenter);
    followScale(this, [this, row, chevron] {
        row->setContentsMargins(wMaxPx(16), wMaxPx(12), wMaxPx(12), wMaxPx(12));
        row->setSpacing(wMaxPx(8));
        chevron->setPixmap(
            paintedIcon(PaintedIconShape::chevronRight, wMax(24), Qt::white, devicePixelRatioF()));
        setMinimumHeight(wMaxPx(48));
    });
    centreLeadingOnTitle();
}

bool SettingEntryRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == title_ && event->type() == QEvent::FontChange) centreLeadingOnTitle();
    // The font check never consumes the event; TapRow's own filter still sees every event and
    // decides the result.
    return TapRow::eventFilter(watched, event);
}

void SettingEntryRow::centreLeadingOnTitle() {
    if (leading_ == nullptr) return;
    // The icon moves to the title's capitals, which a face may draw above or below its line's middle.
    const int offset = capitalsOffset(title_->font(), title_->text());
    // A positive offset becomes top margin and a negative one bottom margin, each doubled because
    // a margin on one side moves the centre by half. Example: offset 3 gives margins 6 top and 0
    // bottom, moving the icon down 3; offset -2 gives 0 top and 4 bottom, moving it up 2.
    leading_->setContentsMargins(0, std::max(0, 2 * offset), 0, std::max(0, -2 * offset));
}

void SettingEntryRow::setTitleColor(const QColor& color) {
    QPalette palette = title_->palette();
    palette.setColor(QPalette::WindowText, color);
    title_->setPalette(palette);
}

void SettingEntryRow::setSelected(bool selected) {
    // Setting the same state again returns early and skips the repaint.
    if (selected == selected_) return;
    selected_ = selected;
    update();
}

void SettingEntryRow::paintEvent(QPaintEvent*) {
    if (!selected_) return;
    QPainter painter(this);
    painter.fillRect(rect(), selectedRowColors(myColorPrimaryProvider().state()).bar);
}
