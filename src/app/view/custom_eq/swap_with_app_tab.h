#pragma once

#include "platform/scheduler.h"
#include "view_model/custom_eq/swap_history_entry.h"

#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class AdvancedCustomDialog;
class FrameAnimationController;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class SlidingPair;
class SwapRow;
class ZebControlViewModel;
struct AdvancedCustomState;

// The desktop tab that sets the set's custom slots ("Unit") beside the application's ten slots ("App")
// and copies or swaps the selected pair either way, with undo. It works on the dialog's state and under
// the dialog's operation lock, so the Register tab and the phone steps see what it chose.
class SwapWithAppTab : public QWidget {
    Q_OBJECT
public:
    explicit SwapWithAppTab(AdvancedCustomDialog& dialog, QWidget* parent = nullptr);
    ~SwapWithAppTab() override;

    // Rebuilds both lists and the action column from the set's record, the application slots and the
    // dialog's state.
    void rebuild();

    // The four actions, as their buttons run them: under the dialog's lock, so a press within 1500 ms of
    // the last operation is dropped.
    void swap();
    void copyToApp();
    void copyToDevice();
    void undo();
    // A tap on a row of either list.
    void selectDevice(int slot);
    void selectApp(int slot);

    // Ends the slides at once; the dialog calls it on every change of tab.
    void _clearSwapRowAnimations();
    // After the next frame: close the rows noted on entering the tab and open the selected ones; tried
    // again on later frames while the rows are not built.
    void _scheduleSwapInitialExpand(int retries = 6);
    // After the next frame: scrolls the application list to its selected row.
    void _scheduleSwapAppScrollSelected(int retries = 6);

    // Why the selected application slot may not go to the set, in the active language; none when it may.
    [[nodiscard]] std::optional<QString> refusalReason() const;

    // ---- Parts, for the pictures and the tests ----
    [[nodiscard]] QToolButton* swapButton() const { return swap_; }
    [[nodiscard]] QToolButton* copyToAppButton() const { return copyToApp_; }
    [[nodiscard]] QToolButton* copyToUnitButton() const { return copyToDevice_; }
    [[nodiscard]] QToolButton* undoButton() const { return undo_; }
    [[nodiscard]] const std::vector<SwapRow*>& deviceRows() const { return deviceRows_; }
    [[nodiscard]] const std::vector<SwapRow*>& appRows() const { return appRows_; }
    [[nodiscard]] QScrollArea* appList() const { return _swapAppScrollController; }
    [[nodiscard]] std::optional<int> animatedDeviceRow() const { return _animatedDeviceRowIndex; }
    [[nodiscard]] std::optional<int> animatedAppRow() const { return _animatedAppRowIndex; }

private:
    [[nodiscard]] QWidget* buildHeader();
    [[nodiscard]] QWidget* buildActionButtons();
    [[nodiscard]] QScrollArea* buildEqList(QVBoxLayout*& rows, bool isDevice);
    void fillList(QVBoxLayout* column, std::vector<SwapRow*>& rows, const QList<CustomEqPtr>& items,
                  int selectedIndex, bool isDevice);
    void updateActionButtons();
    // Runs one copy or swap of the selected pair and records it for undo.
    void act(ActionType action);
    // Slides the rows that `entry` names (and stills the other side), ending both 1500 ms later.
    void slideChangedRows(const SwapHistoryEntry& entry, std::optional<SwapRowSnapshot> device,
                          std::optional<SwapRowSnapshot> app, bool undo);
    // Records the slide of one side after an action: the row, what it showed before, which way it runs.
    void slide(bool device, int row, std::optional<SwapRowSnapshot> before, bool undo);
    void clearSlide(bool device);
    void startSlideTimer();
    [[nodiscard]] double slideElapsed() const;
    void scrollAppListTo(int row);

    AdvancedCustomDialog& dialog_;
    AdvancedCustomState& state_;
    ZebControlViewModel& vm_;
    Scheduler* scheduler_;

    std::optional<int> _animatedDeviceRowIndex;
    std::optional<SwapRowSnapshot> _animatedDeviceRowSnapshot;
    bool _deviceRowSlideIsUndo = false;
    std::optional<int> _animatedAppRowIndex;
    std::optional<SwapRowSnapshot> _animatedAppRowSnapshot;
    bool _appRowSlideIsUndo = false;
    TimerId _swapRowAnimationTimer = kNoTimer;
    std::chrono::milliseconds slideStartedAt_{0};
    TimerId expandTimer_ = kNoTimer;
    TimerId scrollTimer_ = kNoTimer;
    std::unique_ptr<FrameAnimationController> scrollAnimation_;

    QToolButton* swap_ = nullptr;
    QToolButton* copyToApp_ = nullptr;
    QToolButton* copyToDevice_ = nullptr;
    QToolButton* undo_ = nullptr;
    QScrollArea* deviceList_ = nullptr;
    QScrollArea* _swapAppScrollController = nullptr;
    QVBoxLayout* deviceColumn_ = nullptr;
    QVBoxLayout* appColumn_ = nullptr;
    std::vector<SwapRow*> deviceRows_;
    std::vector<SwapRow*> appRows_;
};

// One row of the swap lists: the slot's name, its "Source: " line and, when open, its graph. After a
// change each of the three slides from what the row showed before to what it shows now.
class SwapRow : public QWidget {
    Q_OBJECT
public:
    struct Content {
        QString name;
        QString source;
        QList<double> eqValues;
    };
    // `key` names the row's side and index ("dev_0", "app_3"); its moving pieces carry it. With
    // `previous` the row slides from it to `content`, `elapsed` (0 to 1) of the slide having passed.
    SwapRow(QString key, Content content, std::optional<Content> previous = std::nullopt,
            bool oldOutToLeft = false, double elapsed = 1.0, QWidget* parent = nullptr);

    [[nodiscard]] const Content& content() const { return content_; }
    [[nodiscard]] bool isSelected() const { return selected_; }
    [[nodiscard]] bool isExpanded() const { return expanded_; }
    // The pieces now sliding (name, source, graph); empty while the row is still.
    [[nodiscard]] const std::vector<SlidingPair*>& slides() const { return slides_; }
    // What slid out, while the row slides.
    [[nodiscard]] const std::optional<Content>& previous() const { return previous_; }
    // Whether the row already shows `content`.
    [[nodiscard]] bool shows(const Content& content) const;
    // Takes new equalizer values into the graph it shows, when that is all that differs from `content`
    // and the row is still; false when the row must be made anew.
    [[nodiscard]] bool takeValues(const Content& content);
    void setSelected(bool selected);
    void setExpanded(bool expanded);

signals:
    void tapped();

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString key_;
    Content content_;
    std::optional<Content> previous_;
    // The language the row was made in.
    QString sourcePrefix_;
    QWidget* graphBox_ = nullptr;
    std::vector<SlidingPair*> slides_;
    bool selected_ = false;
    bool expanded_ = false;
};
