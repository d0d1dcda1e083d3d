#pragma once

#include "model/state/sound_mode.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QVBoxLayout;
class SoundModeItem;

// The list of the set's sound modes in the user's order, one `SoundModeItem` per mode. A row dragged
// by its handle is dropped in front of another row (or at the end) and the set gets the new order.
// Rows follow the selected set in place; they are made anew only when the order itself changed, and
// never under a drag.
class SoundModeReorderableList : public QWidget {
    Q_OBJECT
public:
    // `pageContext`: the page holding the list, over which the rows open their dialogs. `top` and
    // `bottom`: the space above and below the rows, in design pixels.
    SoundModeReorderableList(QWidget* pageContext, int top, int bottom, QWidget* parent = nullptr);

    [[nodiscard]] const std::vector<SoundModeItem*>& rows() const { return rows_; }
    // While a row is dragged: its position and the position of the row it would land in front of.
    [[nodiscard]] bool isDragging() const { return dragFrom_.has_value(); }
    [[nodiscard]] std::optional<int> dropBefore() const { return dropBefore_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void rebuild();
    void startDrag(int index);
    void moveDrag(QPoint globalPosition);
    void endDrag(QPoint globalPosition);
    [[nodiscard]] int insertionAt(QPoint globalPosition) const;

    QPointer<QWidget> pageContext_;
    QVBoxLayout* rowsLayout_ = nullptr;
    QList<SoundModePtr> modes_;
    std::vector<SoundModeItem*> rows_;
    std::optional<int> dragFrom_;
    std::optional<int> dropBefore_;
    bool refreshAfterDrag_ = false;
    // The scale changed during a drag: the rows are made anew once it ends.
    bool rebuildAfterDrag_ = false;
};
