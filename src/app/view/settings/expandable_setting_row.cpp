/*
 * Builds a row that opens and closes: a clickable header holding the title, a summary label and an
 * arrow, over an optional body wrapped in AnimatedVisibility. A left-button release on the header,
 * caught by the event filter, and key activation both go through toggle(). toggle() flips
 * expanded_, calls applyExpansion() to set the summary's visibility, the arrow icon and the body's
 * shown state, and then tells the owner. applyExpansion() also runs on each scale change, so the
 * arrow is painted again at the new size.
 */
#include "view/settings/expandable_setting_row.h"

#include "view/common/input/key_activation.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/animated_visibility.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/auto_size_label.h"
#include "view/common/text/my_text_styles.h"
#include "view/settings/settings_rows.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

ExpandableSettingRow::ExpandableSettingRow(const QString& title, const QString& help, bool expanded,
                                           Summary summary, std::function<void(bool)> onExpansionChanged,
                                           QWidget* parent)
    : QWidget(parent), expanded_(expanded), summaryPlace_(summary), onExpansionChanged_(std::move(onExpansionChanged)) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);

    header_ = new QWidget(this);
    header_->setCursor(Qt::PointingHandCursor);
    // The row filters its own header's events, so eventFilter can turn a release on the header
    // into a toggle.
    header_->installEventFilter(this);
    activateByKeys(*header_, [this] { toggle(); });
    auto* grid = new QGridLayout(header_);
    title_ = titleWithHelp(title, help, header_);
    grid->addWidget(title_, 0, 0);
    summary_ = new AutoSizeLabel(QString(), MyTextStyles::displayMedium(), 1, 8, header_);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    summary_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A summary on a line of its own keeps the arrow at its end, as every other row has its value and
    // arrow on one line.
    const int valueLine = summaryPlace_.ownLine ? 1 : 0;
    // The grid has title (0,0), summary and arrow; with ownLine the summary spans columns 0 and 1
    // on row 1 and the arrow sits at (1,2), otherwise summary is (0,1) and arrow (0,2).
    if (summaryPlace_.ownLine)
        grid->addWidget(summary_, valueLine, 0, 1, 2);
    else
        grid->addWidget(summary_, valueLine, 1);
    arrow_ = new QLabel(header_);
    arrow_->setAttribute(Qt::WA_TransparentForMouseEvents);
    grid->addWidget(arrow_, valueLine, 2, Qt::AlignVCenter);
    // The title keeps its width; the summary takes what is left and shrinks first.
    grid->setColumnStretch(summaryPlace_.ownLine ? 0 : 1, 1);
    column_->addWidget(header_);
    // On a scale change the header's lengths are set again and applyExpansion repaints the arrow
    // pixmap at the new size and pixel ratio.
    followScale(this, [this, grid] {
        header_->setMinimumHeight(wMaxPx(48));
        grid->setContentsMargins(wMaxPx(16), wMaxPx(8), wMaxPx(12), wMaxPx(8));
        grid->setHorizontalSpacing(wMaxPx(8));
        grid->setVerticalSpacing(wMaxPx(4));
        applyExpansion();
    });
}

void ExpandableSettingRow::setBody(QWidget* body) {
    // Deleting the old wrapper (nothing while body_ is null) lets setBody be called again; the new
    // wrapper starts in the row's current expanded state.
    delete body_;
    body_ = new AnimatedVisibility(expanded_, body, this);
    column_->addWidget(body_);
}

void ExpandableSettingRow::setSummaryText(const QString& text) {
    // Setting only on a real change leaves the auto-sizing label untouched when the same summary
    // is written again.
    if (summary_->text() != text) summary_->setText(text);
}

void ExpandableSettingRow::toggle() {
    expanded_ = !expanded_;
    applyExpansion();
    // The owner may rebuild around this row; call a copy.
    const auto changed = onExpansionChanged_;
    if (changed) changed(expanded_);
}

void ExpandableSettingRow::applyExpansion() {
    // Example: shown true and whileExpanded false shows the summary while closed and hides it
    // while open; shown false hides it in both states.
    summary_->setVisible(summaryPlace_.shown && (!expanded_ || summaryPlace_.whileExpanded));
    arrow_->setPixmap(paintedIcon(expanded_ ? PaintedIconShape::expandLess : PaintedIconShape::expandMore,
                                  wMax(24), Qt::white, devicePixelRatioF()));
    if (body_ != nullptr) body_->setShown(expanded_);
}

bool ExpandableSettingRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == header_ && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The release must fall inside the header, so a press dragged off the header and released
        // outside does not toggle.
        if (mouse->button() == Qt::LeftButton && header_->rect().contains(mouse->position().toPoint())) {
            toggle();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
