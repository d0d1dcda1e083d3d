#pragma once

#include "model/state/sound_mode.h"
#include "model/state/tavrion_model.h"
#include "view_model/color_roles.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class MyTooltip;
class QAbstractButton;
class QLabel;

// One row of the sound-mode list: the mode's name (a tap selects the mode), for a custom mode the
// rename key, the check that decides whether the set's button stops at the mode, and the handle that
// drags the row to another place. The current mode's row is lit in the primary colour.
class SoundModeItem : public QWidget {
    Q_OBJECT
public:
    // `pageContext` is the page holding the list: the rename dialog opens over it.
    SoundModeItem(SoundModePtr mode, int index, QWidget* pageContext, QWidget* parent = nullptr);

    // Takes the name, the lit bar and the check from the selected set's record.
    void applyState(const TavrionModel& state);

    [[nodiscard]] const SoundModePtr& mode() const { return mode_; }
    [[nodiscard]] int index() const { return index_; }
    [[nodiscard]] bool isCurrent() const { return current_; }
    [[nodiscard]] bool isChecked() const { return checked_; }
    [[nodiscard]] QLabel* title() const { return title_; }
    [[nodiscard]] MyTooltip* titleTooltip() const { return titleTooltip_; }
    // None for a preset.
    [[nodiscard]] QAbstractButton* renameButton() const { return rename_; }
    [[nodiscard]] QAbstractButton* checkButton() const { return check_; }
    [[nodiscard]] QLabel* dragHandle() const { return handle_; }

    // The row's height and the lit bar's in the phone and desktop layouts.
    [[nodiscard]] static int rowHeight();
    [[nodiscard]] static int barHeight();

signals:
    // A press on the handle starts a drag at once; the handle keeps the pointer until the release.
    void dragPressed(int index);
    void dragMoved(QPoint globalPosition);
    void dragReleased(QPoint globalPosition);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void select();
    void rename();

    SoundModePtr mode_;
    int index_;
    QPointer<QWidget> pageContext_;
    bool current_ = false;
    bool checked_ = false;
    // What the row's bar and mark show.
    struct Look {
        bool current;
        bool checked;
        Argb primary;
        bool operator==(const Look&) const = default;
    };
    std::optional<Look> look_;
    QLabel* title_ = nullptr;
    MyTooltip* titleTooltip_ = nullptr;
    QAbstractButton* rename_ = nullptr;
    QAbstractButton* check_ = nullptr;
    QLabel* handle_ = nullptr;
};
