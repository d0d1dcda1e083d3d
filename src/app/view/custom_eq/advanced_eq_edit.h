#pragma once

#include "platform/scheduler.h"
#include "view_model/custom_eq/advanced_eq_adjustments.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class CompactEqGraph;
class FrameAnimationController;
class HomeEqualizer;
class LabeledMySlider;
class MySlider;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class UnderlinedClickableLabel;

// The band editor of the current custom sound mode: the target selector (front and rear together,
// front, rear), the slot's name and source rows, the equalizer itself (band columns on the desktop, a
// compact graph on the phone) and the coarse controls: Overall level, Sound balance, Flatten and its
// Undo, Reset to the registered mode and the Advanced Adjustment groups. It takes the phone or the
// desktop form by the window's layout flag and changes form when the flag does.
class AdvancedEqEdit : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kScrollDelay{220};
    static constexpr std::chrono::milliseconds kScrollDuration{300};

    explicit AdvancedEqEdit(QWidget* parent = nullptr);
    ~AdvancedEqEdit() override;

    [[nodiscard]] AdvancedEqAdjustments& adjustments() const { return *adjustments_; }
    [[nodiscard]] bool isPhoneForm() const { return phone_; }
    // Takes the other form when the window's layout flag changed.
    void relayout();

    // The rows about the slot.
    void showRename();
    void showSelectSource();
    void switchToNextCustomMode();

    // Opens or closes the Advanced Adjustment section; opening scrolls its sliders into view.
    void setAdvancedExpanded(bool expanded);
    [[nodiscard]] bool advancedExpanded() const { return _advancedExpanded; }

    // ---- Parts, for the pictures and the tests ----
    [[nodiscard]] const std::array<QPushButton*, 3>& selectorButtons() const { return selector_; }
    [[nodiscard]] LabeledMySlider* overallSlider() const { return overall_; }
    [[nodiscard]] LabeledMySlider* tiltSlider() const { return tilt_; }
    [[nodiscard]] MySlider* bandSlider(AdvancedEqAdjustments::BandKind kind) const {
        return bands_[static_cast<int>(kind)];
    }
    [[nodiscard]] QPushButton* flattenButton() const { return flatten_; }
    [[nodiscard]] QPushButton* resetButton() const { return reset_; }
    [[nodiscard]] QPushButton* advancedHeader() const { return advancedHeader_; }
    [[nodiscard]] QWidget* advancedColumn() const { return advancedColumn_; }
    [[nodiscard]] QScrollArea* scrollArea() const { return scroll_; }
    [[nodiscard]] CompactEqGraph* compactGraph() const { return graph_; }
    // The desktop's band columns: one combined set, or the front and the rear set.
    [[nodiscard]] std::vector<HomeEqualizer*> equalizers() const;
    [[nodiscard]] UnderlinedClickableLabel* nameLabel() const { return name_; }
    [[nodiscard]] QToolButton* editButton() const { return edit_; }
    [[nodiscard]] QToolButton* nextButton() const { return next_; }
    [[nodiscard]] QWidget* nameRow() const { return nameRow_; }
    [[nodiscard]] QWidget* sourceRow() const { return sourceRow_; }
    [[nodiscard]] UnderlinedClickableLabel* sourceLabel() const { return source_; }
    [[nodiscard]] QToolButton* swapButton() const { return swap_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    [[nodiscard]] QWidget* buildSelectorRow();
    [[nodiscard]] QWidget* selectorButton(int index);
    [[nodiscard]] QWidget* modeNameRow();
    [[nodiscard]] QWidget* registeredFromRow();
    [[nodiscard]] QWidget* rightBodyChildren();
    [[nodiscard]] QWidget* buildTiltSlider();
    [[nodiscard]] QWidget* buildAdvancedSection();
    void rebuildEqualizerColumns(OperationTarget target);
    // The desktop form's row is as high as the page that holds the editor leaves it, up to its design
    // height, and its band columns shrink with it: the lowest knob never runs under what follows the page.
    // The phone form fits its graph instead.
    void fitToPage();
    // The phone form's graph as high as the page leaves it beside the scroll area's least height.
    void fitGraphToPage();
    void fitToPageSoon();
    [[nodiscard]] HomeEqualizer* dialogTabletEqualizer(const QString& title, int startIndex, int endIndex,
                                                       bool useFrontRearMethod,
                                                       const QString& backgroundImagePath, bool enabled,
                                                       QWidget* parent);
    void refresh();
    void pressTarget(OperationTarget target);
    void scrollToAdvanced();

    AdvancedEqAdjustments* adjustments_;
    bool phone_ = false;
    bool _advancedExpanded = false;
    QWidget* body_ = nullptr;

    std::array<QPushButton*, 3> selector_{};
    std::array<std::optional<bool>, 3> selectorActive_{};
    // Whether the Advanced Adjustment header's chevron points up (the section open).
    std::optional<bool> headerShowsExpanded_;
    UnderlinedClickableLabel* name_ = nullptr;
    QToolButton* edit_ = nullptr;
    QToolButton* next_ = nullptr;
    QWidget* nameRow_ = nullptr;
    QWidget* sourceRow_ = nullptr;
    UnderlinedClickableLabel* source_ = nullptr;
    QToolButton* swap_ = nullptr;
    CompactEqGraph* graph_ = nullptr;
    QWidget* columns_ = nullptr;
    std::optional<OperationTarget> columnsTarget_;
    LabeledMySlider* overall_ = nullptr;
    LabeledMySlider* tilt_ = nullptr;
    QWidget* tiltLabels_ = nullptr;
    QPushButton* flatten_ = nullptr;
    QPushButton* reset_ = nullptr;
    QPushButton* advancedHeader_ = nullptr;
    QWidget* advancedColumn_ = nullptr;
    std::array<MySlider*, 3> bands_{};
    QScrollArea* scroll_ = nullptr;
    std::unique_ptr<FrameAnimationController> scrollAnimation_;
    TimerId scrollDelay_ = kNoTimer;
    bool relayoutQueued_ = false;
    // The desktop form's parts that fit the page, and the page (the viewport of the scroll area that
    // holds the editor, when one does).
    QWidget* selectorRow_ = nullptr;
    QWidget* row_ = nullptr;
    QWidget* left_ = nullptr;
    QPointer<QWidget> page_;
    // How far the band columns are shrunk from their design size (1) to fit the page.
    double columnsFit_ = 1.0;
    bool fitQueued_ = false;
    bool fitting_ = false;
};
