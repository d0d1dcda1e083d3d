/*
 * Builds numbered guidance steps and plain guidance paragraphs. Both take one text style, the
 * "done" style when dimmed, otherwise displayMedium. A step puts its number and wrapped text in a
 * row, with an optional picture centred below that the step takes ownership of.
 */
#include "view/setup/guide_step.h"

#include "view/common/text/my_text_styles.h"
#include "view/common/text/shared_baseline.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

GuideStep::GuideStep(int number, const QString& text, QWidget* picture, QWidget* parent, bool dimmed)
    : QWidget(parent), text_(QString::number(number) + QStringLiteral(". ") + text) {
    setObjectName(QStringLiteral("GuideStep"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* row = new QHBoxLayout;
    auto* numberLabel = new QLabel(QString::number(number) + QStringLiteral(". "), this);
    auto* textLabel = new QLabel(text, this);
    textLabel->setWordWrap(true);
    // Both labels get the same style, so the number and the text match in font and colour.
    const TextStyle style = dimmed ? MyTextStyles::wirelessPairingGuidanceDone() : MyTextStyles::displayMedium();
    style.applyTo(*numberLabel);
    style.applyTo(*textLabel);
    // The number keeps to the top of the row while the text wraps below it, and the text takes all
    // the spare width.
    row->addWidget(numberLabel, 0, Qt::AlignTop);
    row->addWidget(textLabel, 1);
    new SharedBaseline(numberLabel, textLabel);
    column->addLayout(row);
    if (picture) {
        // Reparenting makes the step the picture's owner.
        picture->setParent(this);
        column->addWidget(picture, 0, Qt::AlignHCenter);
    }
}

QLabel* guideParagraph(const QString& text, QWidget* parent, bool dimmed) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    (dimmed ? MyTextStyles::wirelessPairingGuidanceDone() : MyTextStyles::displayMedium()).applyTo(*label);
    return label;
}
