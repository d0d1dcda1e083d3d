#include "view/settings/setting_entry_row.h"

#include "view/common/my_text_styles.h"
#include "view/common/painted_icon.h"
#include "view/common/screen_scaling.h"
#include "view_model/my_color_primary_notifier.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

SettingEntryRow::SettingEntryRow(const QString& title, std::function<void()> onTap, QWidget* leading,
                                 QWidget* parent)
    : QWidget(parent), onTap_(std::move(onTap)) {
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(wMaxPx(16), wMaxPx(12), wMaxPx(12), wMaxPx(12));
    row->setSpacing(wMaxPx(8));
    if (leading != nullptr) {
        leading->setParent(this);
        row->addWidget(leading, 0, Qt::AlignVCenter);
    }
    title_ = new QLabel(title, this);
    title_->setWordWrap(true);
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);
    MyTextStyles::displaySettingAddDevice().applyTo(*title_);
    row->addWidget(title_, 1, Qt::AlignVCenter);
    auto* chevron = new QLabel(this);
    chevron->setPixmap(paintedIcon(PaintedIconShape::chevronRight, wMax(24), Qt::white, devicePixelRatioF()));
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(chevron, 0, Qt::AlignVCenter);
}

void SettingEntryRow::setTitleColor(const QColor& color) {
    QPalette palette = title_->palette();
    palette.setColor(QPalette::WindowText, color);
    title_->setPalette(palette);
}

void SettingEntryRow::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    update();
}

void SettingEntryRow::tap() {
    // The action may replace the page that holds this row; call a copy.
    const auto action = onTap_;
    if (action) action();
}

QSize SettingEntryRow::sizeHint() const {
    return QWidget::sizeHint().expandedTo(QSize(0, wMaxPx(48)));
}

void SettingEntryRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) tap();
}

void SettingEntryRow::paintEvent(QPaintEvent*) {
    if (!selected_) return;
    QPainter painter(this);
    QColor fill = QColor::fromRgba(myColorPrimaryProvider().state());
    fill.setAlpha(128);
    painter.fillRect(rect(), fill);
}
