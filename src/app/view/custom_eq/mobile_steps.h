#pragma once

#include "platform/scheduler.h"
#include "view_model/custom_eq/custom_registration.h"
#include "view_model/custom_eq/mobile_step_choices.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class AdvancedCustomDialog;
class FrameAnimationController;
class QAbstractButton;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class ZebControlViewModel;

// A step of the phone form: its title with an arrow, then either the step's whole list (open) or a
// card with what was chosen (closed), cross-fading between the two.
class StepPreviewTile : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kFade{250};

    explicit StepPreviewTile(const QString& title, QWidget* parent = nullptr);
    ~StepPreviewTile() override;

    // The title is the key a step is scrolled to.
    [[nodiscard]] QLabel* titleKey() const { return title_; }
    [[nodiscard]] QToolButton* arrowButton() const { return arrow_; }
    [[nodiscard]] QWidget* previewCard() const { return card_; }
    [[nodiscard]] QString previewText() const;
    // The preview card's equalizer button; none while nothing is chosen.
    [[nodiscard]] QAbstractButton* previewButton() const { return trailing_; }
    [[nodiscard]] QVBoxLayout* list() const { return list_; }
    [[nodiscard]] bool isOpen() const { return open_; }

    void setOpen(bool open);
    // What the card shows; `trailing` (the preview button, or none) is taken over.
    void setPreview(const QString& text, QAbstractButton* trailing);

signals:
    void tapped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFade(double t);

    QLabel* title_ = nullptr;
    QToolButton* arrow_ = nullptr;
    QWidget* listBox_ = nullptr;
    QVBoxLayout* list_ = nullptr;
    QWidget* card_ = nullptr;
    QLabel* cardText_ = nullptr;
    QAbstractButton* trailing_ = nullptr;
    bool open_ = false;
    std::unique_ptr<FrameAnimationController> fade_;
};

// A selectable row of a step: its content, a tint in the primary colour while it is the chosen row,
// and a tap that does nothing while it is disabled.
class MobileListItem : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kTintFade{300};

    // `tintFrom` is how tinted the row stood before this build (0 or 1), so a rebuilt row fades only
    // when its tint changes.
    MobileListItem(QWidget* content, bool tinted, double tintFrom, bool enabled,
                   const QString& disabledTooltip, std::function<void()> onTap, QWidget* parent = nullptr);
    ~MobileListItem() override;

    [[nodiscard]] bool isTinted() const { return tinted_; }
    // 0 untinted to 1 tinted, while it fades.
    [[nodiscard]] double tint() const { return tint_; }
    [[nodiscard]] bool isRowEnabled() const { return enabled_; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString registeredFrom() const;
    [[nodiscard]] QAbstractButton* previewButton() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool tinted_;
    double tint_;
    bool enabled_;
    std::function<void()> onTap_;
    std::unique_ptr<FrameAnimationController> fade_;
};

// The "Continue the action." row: a tap anywhere flips the tick.
class ContinueActionRow : public QWidget {
    Q_OBJECT
public:
    ContinueActionRow(bool checked, std::function<void(bool)> onChanged, QWidget* parent = nullptr);
    [[nodiscard]] bool isChecked() const { return checked_; }
    [[nodiscard]] QAbstractButton* checkBox() const { return box_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool checked_;
    std::function<void(bool)> onChanged_;
    QAbstractButton* box_ = nullptr;
};

// The card shown by an equalizer preview button: a title, the graph and the "Source: " line.
class EqPreviewCard : public QWidget {
    Q_OBJECT
public:
    EqPreviewCard(const QList<double>& values, const QString& title, const QString& registeredFrom,
                  QWidget* parent = nullptr);
    [[nodiscard]] QString title() const { return title_; }
    [[nodiscard]] QString registeredFrom() const { return registeredFrom_; }
    [[nodiscard]] std::vector<double> values() const { return values_; }
    [[nodiscard]] QAbstractButton* closeButton() const { return close_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    QString registeredFrom_;
    std::vector<double> values_;
    QAbstractButton* close_ = nullptr;
};

// The phone form's registration and swap steps of the custom-registration dialog. They work on the
// dialog's one state, so the desktop tabs see every choice made here.
class MobileSteps : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kScrollDelay{400};
    static constexpr std::chrono::milliseconds kScrollDuration{250};
    static constexpr std::chrono::milliseconds kHighlightDelay{500};

    MobileSteps(AdvancedCustomDialog& dialog, AdvancedCustomState& state, ZebControlViewModel& vm);
    ~MobileSteps() override;

    [[nodiscard]] QWidget* buildMobileRegistrationContent();
    [[nodiscard]] QWidget* buildMobileSwapContent();
    // Shows the present state and the set's record.
    void refresh();

    // ---- The footer's Execute ----
    // The reason a refused application slot gives, or none.
    [[nodiscard]] std::optional<QString> executeRefusal() const;
    [[nodiscard]] bool executeEnabled() const;
    void execute();
    // Records `entry`, starts `operation`, shows the transfer panel and tells `done` once it closed.
    void _applyMobileAction(ActionType action, SwapHistoryEntry entry, const std::function<void()>& operation,
                            std::function<void()> done);

    // ---- Choices, as the rows and tiles make them ----
    void _handleMobileSelect(int step, std::optional<ActionType> action = std::nullopt,
                             std::optional<int> index = std::nullopt);
    void tapRegistrationTile(int step);
    void tapSwapTile(int step);
    void chooseRegSource(int position);
    void chooseRegSlot(int slot);
    void _scrollToKey(QWidget* key);
    void _clearStepHighlights();
    void _scheduleStepHighlight(int step);

    // Opens the preview of `values` over the dialog; an outside tap closes it.
    void _showEqPreview(const QList<double>& values, const QString& title, const QString& registeredFrom);
    [[nodiscard]] QAbstractButton* _eqPreviewButton(const QList<double>& values, const QString& title,
                                                    const QString& registeredFrom);

    // ---- Parts, for the pictures and the tests ----
    [[nodiscard]] StepPreviewTile* registrationTile(int step) const { return regTiles_.at(step - 1); }
    [[nodiscard]] StepPreviewTile* swapTile(int step) const { return swapTiles_.at(step - 1); }
    [[nodiscard]] const std::vector<MobileListItem*>& rows(bool swap, int step) const;
    [[nodiscard]] ContinueActionRow* registrationContinueRow() const { return regContinue_; }
    [[nodiscard]] ContinueActionRow* swapContinueRow() const { return swapContinue_; }
    [[nodiscard]] QScrollArea* registrationScroll() const { return regScroll_; }
    [[nodiscard]] QScrollArea* swapScroll() const { return swapScroll_; }

signals:
    // A choice changed the state: the footer follows.
    void changed();

private:
    [[nodiscard]] QScrollArea* stepArea(const QString& intro, QVBoxLayout*& column);
    [[nodiscard]] QWidget* rowContent(const QString& title, const QString& registeredFrom, bool showSource,
                                      const QList<double>& values);
    [[nodiscard]] MobileListItem* _buildMobileListItem(QWidget* content, const QString& key, bool selected,
                                                       std::optional<int> step, bool enabled,
                                                       const QString& disabledTooltip,
                                                       std::function<void()> onTap);
    // Puts the rows `made` into the list (swap, step) of `tile` in place of those it held, each in the
    // place of the old row at its index.
    void fillRows(StepPreviewTile* tile, std::pair<bool, int> list, const std::vector<MobileListItem*>& made);
    // The card of a slot step: the chosen slot's name and preview, or "Please select".
    void setSlotPreview(StepPreviewTile* tile, const CustomEqPtr& chosen, bool withModel);
    void buildMobileStepList(StepPreviewTile* tile, std::pair<bool, int> list, const QList<CustomEqPtr>& eqs,
                             int chosen, std::optional<int> step, bool withModel,
                             const std::function<void(int)>& choose);
    [[nodiscard]] MobileListItem* buildActionTile(ActionType action, bool selected, const QString& title,
                                                  const QString& subtitle,
                                                  const std::optional<QString>& refusal);
    void refreshRegistration();
    void refreshSwap();
    void stateChanged();

    AdvancedCustomDialog& dialog_;
    AdvancedCustomState& state_;
    ZebControlViewModel& vm_;
    Scheduler* scheduler_;
    const std::array<MobileStepParam, 3>& _stepParams;

    std::vector<StepPreviewTile*> regTiles_;
    std::vector<StepPreviewTile*> swapTiles_;
    std::map<std::pair<bool, int>, std::vector<MobileListItem*>> rows_;
    // How tinted each row stood at the last build, by list and row.
    std::map<QString, bool> tinted_;
    QScrollArea* regScroll_ = nullptr;
    QScrollArea* swapScroll_ = nullptr;
    QVBoxLayout* regColumn_ = nullptr;
    QVBoxLayout* swapColumn_ = nullptr;
    ContinueActionRow* regContinue_ = nullptr;
    ContinueActionRow* swapContinue_ = nullptr;
    TimerId _stepHighlightTimer = kNoTimer;
    TimerId scrollTimer_ = kNoTimer;
    std::unique_ptr<FrameAnimationController> scrollAnimation_;
};
