/*
 * Shows the set's sound modes as a vertical stack of `SoundModeItem` rows and turns a drag on a
 * row's handle into a reorder request. Changes to the view model's state and to the primary colour
 * both go through `refresh`, which remakes the rows only when the sequence of mode numbers differs
 * and otherwise updates each row in place. While `dragFrom_` is set, refreshes and rebuilds caused
 * by scale changes are held back by flags, and `endDrag` carries them out once the drag ends. Rows
 * report press, move and release through signals; `insertionAt` turns the pointer into a gap
 * index, and `paintEvent` draws the veil and the drop line.
 */
#include "view/home/sound_mode_reorderable_list.h"

#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/home/sound_mode_item.h"
#include "view_model/home/sound_mode_list_handler.h"
#include "view_model/my_color_primary_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QPainter>
#include <QVBoxLayout>

#include <utility>

namespace {

// Lists are compared by mode number only, so a change to a mode's other fields keeps the rows and
// reaches them through `applyState`.
QList<qint64> modeNumbers(const QList<SoundModePtr>& modes) {
    QList<qint64> numbers;
    for (const SoundModePtr& mode : modes) numbers.append(mode->modeNo());
    return numbers;
}

}  // namespace

SoundModeReorderableList::SoundModeReorderableList(QWidget* pageContext, int top, int bottom, QWidget* parent)
    : QWidget(parent), pageContext_(pageContext) {
    rowsLayout_ = new QVBoxLayout(this);
    setScaledMargins(rowsLayout_, QMarginsF(0, top, 0, bottom));
    rowsLayout_->setSpacing(0);
    rebuild();
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { refresh(); });
    // The rows take their lengths when they are made: a new scale makes them anew (after a drag).
    connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, this, [this] {
        // A rebuild now would delete the row that holds the pointer and leave `dragFrom_` pointing
        // at a row that is gone.
        if (dragFrom_)
            rebuildAfterDrag_ = true;
        else
            rebuild();
    });
    connect(&myColorPrimaryProvider(), &StateNotifierBase::changed, this, [this] { refresh(); });
}

void SoundModeReorderableList::refresh() {
    if (dragFrom_) {
        refreshAfterDrag_ = true;
        return;
    }
    const TavrionModel& state = zebControlViewModelProvider().state();
    // For example, rows built for modes 3, 1, 2 and a state listing 1, 3, 2 give different
    // numbers, so the rows are made anew.
    if (modeNumbers(SoundModeListHandler::createSoundModeListView(state)) != modeNumbers(modes_)) {
        rebuild();
        return;
    }
    for (SoundModeItem* row : rows_) row->applyState(state);
}

void SoundModeReorderableList::rebuild() {
    // A row may be rebuilt from inside its own click: it goes once the click is over.
    for (SoundModeItem* row : rows_) {
        row->hide();
        rowsLayout_->removeWidget(row);
        row->deleteLater();
    }
    rows_.clear();
    modes_ = SoundModeListHandler::createSoundModeListView(zebControlViewModelProvider().state());
    for (int index = 0; index < modes_.size(); ++index) {
        auto* row = new SoundModeItem(modes_[index], index, pageContext_, this);
        connect(row, &SoundModeItem::dragPressed, this, [this](int from) { startDrag(from); });
        connect(row, &SoundModeItem::dragMoved, this, [this](QPoint at) { moveDrag(at); });
        connect(row, &SoundModeItem::dragReleased, this, [this](QPoint at) { endDrag(at); });
        rowsLayout_->addWidget(row);
        rows_.push_back(row);
    }
}

void SoundModeReorderableList::startDrag(int index) {
    dragFrom_ = index;
    dropBefore_ = index;
    update();
}

int SoundModeReorderableList::insertionAt(QPoint globalPosition) const {
    const int y = mapFromGlobal(globalPosition).y();
    int before = 0;
    for (const SoundModeItem* row : rows_) {
        // Counts the rows whose centre lies above the pointer. With centres at 20, 60 and 100 and
        // y = 70, the result is 2, the gap in front of the third row. Below the last centre the
        // result equals the row count, which means the end of the list.
        if (y > row->geometry().center().y()) ++before;
    }
    return before;
}

void SoundModeReorderableList::moveDrag(QPoint globalPosition) {
    if (!dragFrom_) return;
    dropBefore_ = insertionAt(globalPosition);
    update();
}

void SoundModeReorderableList::endDrag(QPoint globalPosition) {
    if (!dragFrom_) return;
    const int from = *dragFrom_;
    const int before = insertionAt(globalPosition);
    dragFrom_.reset();
    dropBefore_.reset();
    update();
    // In front of itself or of the next row, the row stays where it was.
    if (before != from && before != from + 1) {
        // The indices refer to the order before the move. For example, from = 1 and before = 3
        // moves the second row in front of what was the fourth.
        SoundModeListHandler::onReorder(zebControlViewModelProvider(), modes_, from, before);
    } else if (refreshAfterDrag_) {
        refresh();
    }
    refreshAfterDrag_ = false;
    // `std::exchange` clears the flag and rebuilds only if the scale changed during the drag.
    if (std::exchange(rebuildAfterDrag_, false)) rebuild();
}

void SoundModeReorderableList::paintEvent(QPaintEvent*) {
    if (!dragFrom_ || !dropBefore_ || rows_.empty()) return;
    QPainter painter(this);
    const QColor primary = QColor::fromRgba(myColorPrimaryProvider().state());
    // The dragged row is veiled and a line marks where it would land.
    QColor veil = primary;
    veil.setAlpha(60);
    painter.fillRect(rows_[static_cast<size_t>(*dragFrom_)]->geometry(), veil);
    // When `dropBefore_` equals the row count, the line goes just under the last row; otherwise it
    // runs along the top of the row that the dragged row would land in front of.
    const int y = *dropBefore_ < static_cast<int>(rows_.size())
                      ? rows_[static_cast<size_t>(*dropBefore_)]->geometry().top()
                      : rows_.back()->geometry().bottom() + 1;
    // The marker is two pixels tall, spanning y - 1 and y, so it straddles the boundary between
    // rows.
    painter.fillRect(QRect(0, y - 1, width(), 2), primary);
}
