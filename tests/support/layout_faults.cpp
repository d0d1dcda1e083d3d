#include "layout_faults.h"

#include "view/common/text/auto_size_label.h"
#include "view/custom_eq/selector_button.h"
#include "view/dialogs/dialog_parts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextDocument>

#include <algorithm>

namespace {

// The scroll area whose visible part `widget` is, if it is one.
QAbstractScrollArea* areaOfViewport(const QWidget* widget) {
    auto* area = qobject_cast<QAbstractScrollArea*>(widget->parentWidget());
    return area != nullptr && area->viewport() == widget ? area : nullptr;
}

QString place(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Where `widget` runs past a box above it, or none.
std::optional<QString> pastABoxAbove(QWidget* widget, const QList<const QWidget*>& sideways) {
    QRect rect = widget->rect();
    QWidget* inner = widget;
    for (QWidget* box = widget->parentWidget(); box != nullptr; inner = box, box = box->parentWidget()) {
        rect.translate(inner->pos());
        QRect room = box->rect();
        if (QAbstractScrollArea* area = areaOfViewport(box)) {
            // What scrolls into view is not cut: the visible part bounds it only across its scrolling.
            const bool acrossToo = sideways.contains(area) || area->horizontalScrollBar()->isVisible();
            room = QRect(acrossToo ? rect.left() : room.left(), rect.top(),
                         acrossToo ? rect.width() : room.width(), rect.height());
        }
        if (!room.contains(rect))
            return QStringLiteral("%1 at %2 runs past %3 (%4)")
                .arg(widgetName(widget), place(rect), widgetName(box), place(box->rect()));
        // Above an area's visible part the widget counts as scrolled into it: whatever the area can
        // show of it, at its top.
        if (areaOfViewport(box) != nullptr)
            rect = QRect(rect.left(), 0, rect.width(), std::min(rect.height(), box->height())) & box->rect();
        if (box->isWindow()) break;
    }
    return std::nullopt;
}

void collectFaults(QWidget* widget, const QList<const QWidget*>& sideways, QStringList& faults) {
    if (!widget->isVisible() || widget->size().isEmpty()) return;
    if (const auto past = pastABoxAbove(widget, sideways)) {
        faults << *past;
        if (qEnvironmentVariableIsSet("FAULT_CHAIN")) {
            QString chain;
            for (QWidget* up = widget; up != nullptr; up = up->parentWidget())
                chain += widgetName(up) + QStringLiteral(" < ");
            faults << chain;
        }
        // Whatever it holds runs past with it: one line names the cause.
        return;
    }
    if (const auto text = cutText(widget))
        faults << QStringLiteral("%1 shows \"%2\" cut").arg(widgetName(widget), *text);
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) collectFaults(child, sideways, faults);
}

bool isRichText(const QLabel* label) {
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

}  // namespace

QString widgetName(const QWidget* widget) {
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty()) name += QLatin1Char('#') + widget->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
        button && !button->text().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(button->text());
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(label->text().left(40));
    return name;
}

std::optional<QString> cutText(QWidget* widget) {
    // A selector key breaks its text into lines of its own: each of them is whole.
    if (auto* selector = qobject_cast<SelectorButton*>(widget)) {
        const QRect text = selector->textRect();
        const QFontMetrics metrics(selector->paintedFont());
        const QStringList lines = selector->textLines();
        bool whole = lines.join(QString()) == selector->text() && selector->rect().contains(text) &&
                     metrics.lineSpacing() * lines.size() <= text.height();
        for (const QString& line : lines) whole = whole && metrics.horizontalAdvance(line) <= text.width();
        if (!whole) return selector->text();
        return std::nullopt;
    }
    if (auto* button = qobject_cast<QPushButton*>(widget); button && !button->text().isEmpty()) {
        // A dialog's key may draw its label on two lines, in the size its bar shares: each line is whole.
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width();
        const QFontMetrics metrics(dialogKeyLabelFont(*button));
        const QStringList lines = dialogKeyLabelLines(*button);
        bool whole = metrics.lineSpacing() * lines.size() <= button->height() || lines.size() == 1;
        for (const QString& line : lines)
            whole = whole && metrics.horizontalAdvance(line) + icon <= button->width();
        if (!whole) return button->text();
        return std::nullopt;
    }
    // A text that fits its font to its box draws each of its lines within its width: where it is cut on
    // purpose, its last line ends in an ellipsis after a whole letter.
    if (auto* fitted = qobject_cast<AutoSizeLabel*>(widget); fitted && !fitted->text().isEmpty()) {
        const QFontMetricsF metrics(fitted->shownFont());
        const QStringList lines = fitted->shownLines();
        if (std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
                return metrics.horizontalAdvance(line) > fitted->width();
            }))
            return fitted->text();
        return std::nullopt;
    }
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)) > tabs->tabRect(i).width())
                return tabs->tabText(i);
        return std::nullopt;
    }
    if (auto* label = qobject_cast<QLabel*>(widget);
        label && !label->text().isEmpty() && !isRichText(label)) {
        const QRect room = label->contentsRect();
        // A wrapping label's height for a width counts its margins on both axes, as its size does.
        const bool cut = label->wordWrap()
                             ? label->heightForWidth(label->width()) > label->height()
                             : label->fontMetrics().size(0, label->text()).width() > room.width();
        if (cut) return label->text();
    }
    return std::nullopt;
}

QStringList widgetsPastTheirRoom(QWidget* root, const QList<const QWidget*>& sideways) {
    QStringList faults;
    collectFaults(root, sideways, faults);
    return faults;
}
