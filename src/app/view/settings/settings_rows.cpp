#include "view/settings/settings_rows.h"

#include "view/common/my_text_styles.h"
#include "view/common/my_tooltip.h"
#include "view/common/painted_icon.h"
#include "view/common/screen_scaling.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int kRowHeight = 48;

}  // namespace

TapRow::TapRow(std::function<void()> onTap, QWidget* parent) : QWidget(parent), onTap_(std::move(onTap)) {
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(kRowHeight);
}

void TapRow::tap() {
    if (onTap_) onTap_();
}

void TapRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) tap();
}

QLabel* rowTitle(const QString& text, QWidget* parent, bool wrap) {
    auto* label = new QLabel(text, parent);
    MyTextStyles::displaySettingAddDevice().applyTo(*label);
    label->setWordWrap(wrap);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QWidget* titleWithHelp(const QString& text, const QString& help, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(wMaxPx(4));
    QLabel* title = rowTitle(text, box, true);
    row->addWidget(title, 0);
    row->addWidget(myTooltipInfoIcon(help, box), 0, Qt::AlignVCenter);
    row->addStretch(1);
    return box;
}

QWidget* titleValueRow(const QString& title, QWidget* value, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setMinimumHeight(kRowHeight);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(16, 0, 16, 0);
    row->addWidget(rowTitle(title, box), 0);
    row->addStretch(1);
    value->setParent(box);
    row->addWidget(value, 0, Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

TapRow* chevronRow(const QString& title, std::function<void()> onTap, QWidget* parent) {
    auto* box = new TapRow(std::move(onTap), parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(16, 0, 16, 0);
    row->addWidget(rowTitle(title, box), 1);
    auto* chevron = new QLabel(box);
    const double size = wMax(24);
    chevron->setPixmap(paintedIcon(PaintedIconShape::chevronRight, size, Qt::white, box->devicePixelRatioF()));
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(chevron, 0, Qt::AlignVCenter);
    return box;
}

QFrame* settingsDivider(bool thin, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFixedHeight(thin ? 1 : 2);
    line->setStyleSheet(thin ? QStringLiteral("background: rgba(255, 255, 255, 40);")
                             : QStringLiteral("background: rgba(255, 255, 255, 70);"));
    return line;
}

void replaceBodyContent(QWidget* body, QPointer<QWidget>& content, QWidget* next) {
    if (content) {
        body->layout()->removeWidget(content);
        content->hide();
        content->setParent(nullptr);
        content->deleteLater();
    }
    next->setParent(body);
    body->layout()->addWidget(next);
    next->show();
    content = next;
}
