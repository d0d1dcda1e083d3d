/*
 * Builds one grid row per remedy, with a check box centred in a 32 px cell and a wrapping label,
 * and keeps their state in a list of flags. Box toggles and left-button releases on a label both
 * end in setChecked. setChecked stores the flag, hands the whole list to RemediesChecklistMemory
 * and restyles every row through apply. On first show, setUp builds the memory key from the route
 * name and the failure and replaces the flags with the restored ones.
 */
#include "view/diagnosis/remedies_checklist.h"

#include "view/app/navigator.h"
#include "view/common/controls/my_check_box.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view_model/diagnosis/remedies_checklist_memory.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Alpha of a ticked remedy's text colour.
constexpr double kDoneOpacity = 0.55;

}  // namespace

RemediesChecklist::RemediesChecklist(QStringList remedies, SelfDiagnosticId failure, QWidget* parent)
    : QWidget(parent), remedies_(std::move(remedies)), failure_(failure), _checked(remedies_.size(), false) {
    setObjectName(QStringLiteral("RemediesChecklist"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    followScale(grid, [grid] { grid->setHorizontalSpacing(wMaxPx(4)); });
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(1, 1);
    for (int row = 0; row < remedies_.size(); ++row) {
        auto* cell = new QWidget(this);
        auto* box = new MyCheckBox(cell);
        followScale(cell, [cell, box] {
            cell->setFixedSize(wMaxPx(32), wMaxPx(32));
            box->move((cell->width() - box->width()) / 2, (cell->height() - box->height()) / 2);
        });
        // row is captured by value, so each box reports its own index.
        connect(box, &MyCheckBox::toggled, this, [this, row](bool value) { setChecked(row, value); });
        auto* text = new QLabel(remedies_[row], this);
        text->setWordWrap(true);
        text->setCursor(Qt::PointingHandCursor);
        followScale(text, [text] { text->setMinimumHeight(wMaxPx(32)); });
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The label's clicks come to eventFilter here.
        text->installEventFilter(this);
        grid->addWidget(cell, row, 0, Qt::AlignTop);
        grid->addWidget(text, row, 1, Qt::AlignTop);
        boxes_ << box;
        texts_ << text;
    }
    apply();
}

void RemediesChecklist::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Runs once; later shows keep the state as it is.
    if (!setUp_) setUp();
}

void RemediesChecklist::setUp() {
    setUp_ = true;
    const Navigator* navigator = navigatorOf(this);
    // Without a navigator or a route, the route name is empty.
    const Route* route = navigator != nullptr ? navigator->routeOf(this) : nullptr;
    const QString routeName = route != nullptr ? route->settings.name.value_or(QString()) : QString();
    screenKey_ = RemediesChecklistMemory::screenKey(routeName, failure_);
    // Unnamed pages start clear and keep their ticks to themselves.
    if (screenKey_.isEmpty()) return;
    _checked = RemediesChecklistMemory::instance().restore(screenKey_, static_cast<int>(remedies_.size()));
    apply();
}

bool RemediesChecklist::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // indexOf gives −1 for any watched object that is not one of the labels, a failed cast
        // included.
        const int row = static_cast<int>(texts_.indexOf(qobject_cast<QLabel*>(watched)));
        if (row >= 0 && mouse->button() == Qt::LeftButton) {
            toggle(row);
            // The release is consumed, so the label does not handle it further.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RemediesChecklist::toggle(int row) {
    if (row < 0 || row >= _checked.size()) return;
    setChecked(row, !_checked[row]);
}

void RemediesChecklist::setChecked(int row, bool value) {
    // Out-of-range rows and unchanged values are dropped, so nothing is remembered or restyled for
    // them.
    if (row < 0 || row >= _checked.size() || _checked[row] == value) return;
    _checked[row] = value;
    changed();
}

void RemediesChecklist::changed() {
    RemediesChecklistMemory::instance().remember(screenKey_, _checked);
    apply();
}

void RemediesChecklist::apply() {
    for (int row = 0; row < _checked.size(); ++row) {
        const bool done = _checked[row];
        // Blocks toggled while the box is set, so apply does not call back into setChecked.
        QSignalBlocker quiet(boxes_[row]);
        boxes_[row]->setChecked(done);
        // Each row starts again from the base style, so an unticked row loses the dimming and the
        // strike-through.
        TextStyle style = MyTextStyles::displayMediumClip();
        style.weight = 400;
        if (done) style.color.setAlphaF(kDoneOpacity);
        QLabel* text = texts_[row];
        style.applyTo(*text);
        QFont font = text->font();
        font.setStrikeOut(done);
        text->setFont(font);
    }
}
