#pragma once

#include "view/dialogs/my_dialog.h"
#include "view_model/custom_eq/custom_registration.h"

#include <QIcon>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class AdvancedEqEdit;
class FrameAnimationController;
class MobileSteps;
class QAbstractButton;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTabBar;
class QToolButton;
class QVBoxLayout;
class RegisterRow;
class Scheduler;
class SwapWithAppTab;
class ZebControlViewModel;

// Opens the custom-registration dialog over `context`'s page. Every "Custom Registration" key of the
// sound page goes through here.
void openAdvancedCustomDialog(QWidget* context);

// A square button that shows only its icon, with its tooltip; disabled without a handler.
[[nodiscard]] QToolButton* buildActionButton(const QIcon& icon, std::function<void()> onPressed,
                                             const QString& tooltip, double iconSize,
                                             QWidget* parent = nullptr);

// The custom-registration dialog: register the set's sound modes into its three custom slots, adjust
// the current custom mode's equalizer and exchange slots with the application. It takes the phone or
// the desktop form by the window's layout flag at every rebuild; both forms share one state.
class AdvancedCustomDialog : public MyDialog {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kSlideHold{1500};
    static constexpr std::chrono::milliseconds kSlideDuration{1000};

    explicit AdvancedCustomDialog(QWidget* parent = nullptr);
    ~AdvancedCustomDialog() override;

    [[nodiscard]] QString shortDescription() const override { return QStringLiteral("AdvancedCustomDialog"); }

    [[nodiscard]] const AdvancedCustomState& state() const { return state_; }
    [[nodiscard]] bool isPhoneForm() const { return phone_; }
    [[nodiscard]] bool tabletOperationBusy() const { return lock_ && lock_->busy(); }
    // Rebuilds from the set's record and takes the form the layout flag asks for.
    void relayout();

    // Runs a desktop-tab operation under the shared lock; false when it was dropped.
    bool _runTabletOperationLocked(const std::function<void()>& operation);
    void _closeDialogOnDisconnect();
    // The transfer panel over this dialog; `closed` once it has gone.
    void _showOverlaySnackBar(std::function<void()> onCancel, ActionType action,
                              std::function<void()> closed = {});

    // Register tab actions, as the buttons run them.
    void selectRegSource(int position);
    void selectRegSlot(int slot);
    void registerSelected();
    void undoRegister();
    void _showRenameDialog(int slot, const QString& name);
    // The phone footer's Register.
    void registerFromPhoneFooter();
    void setMobileRegistration(int position, int slot, bool continueAfter);

    // ---- Parts, for the pictures and the tests ----
    [[nodiscard]] QTabBar* tabletTabs() const { return _tabletTabController; }
    [[nodiscard]] QTabBar* mobileTabs() const { return _mobileTabController; }
    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] QAbstractButton* infoIcon() const { return info_; }
    [[nodiscard]] QPushButton* closeButton() const;
    [[nodiscard]] QPushButton* registerFooterButton() const { return footerRegister_; }
    [[nodiscard]] QPushButton* executeFooterButton() const { return footerExecute_; }
    [[nodiscard]] QToolButton* registerButton() const { return register_; }
    [[nodiscard]] QToolButton* undoButton() const { return undo_; }
    [[nodiscard]] const std::vector<RegisterRow*>& sourceRows() const { return sourceRows_; }
    [[nodiscard]] const std::vector<RegisterRow*>& destinationRows() const { return destinationRows_; }
    [[nodiscard]] QScrollArea* sourceList() const { return _regPresetScrollController; }
    [[nodiscard]] AdvancedEqEdit* eqEditor() const { return eqEdit_; }
    [[nodiscard]] const std::vector<QPushButton*>& quickAdjustButtons() const { return quick_; }
    [[nodiscard]] MobileSteps* mobileSteps() const { return mobileSteps_; }
    [[nodiscard]] QWidget* mobileTabsBox() const { return mobileBox_; }
    [[nodiscard]] SwapWithAppTab* swapTab() const { return swapTab_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    struct Parts;

private:
    // The tab works on the dialog's state and lock and moves the Register tab's destination.
    friend class SwapWithAppTab;

    AdvancedCustomDialog(Parts parts, QWidget* parent);

    void onRecordChanged();
    void onTabletTabChanged(int index);
    void onMobileTabChanged(int index);
    void _scheduleRegPresetScroll(int retries = 6);
    void _scrollSelectedPresetNearTop();
    void rebuildRegisterTab();
    void rebuildEqTab();
    void updateFooter();
    [[nodiscard]] QWidget* _buildTabletTabs();
    [[nodiscard]] QWidget* buildMobileTabs();
    // The phone content's height follows the window: what is left of it around the dialog's frame.
    void sizeMobileTabs();
    [[nodiscard]] QWidget* buildRegisterTab();
    [[nodiscard]] QWidget* _quickAdjustFallback();
    void startSlideTimer();
    // 0 to 1: how far the destination row's slide has run.
    [[nodiscard]] double slideElapsed() const;

    ZebControlViewModel& vm_;
    Scheduler* scheduler_;
    AdvancedCustomState state_;
    std::unique_ptr<TabletOperationLock> lock_;
    std::unique_ptr<FrameAnimationController> scrollAnimation_;
    std::optional<TavrionModel> previous_;
    TimerId _regAnimationTimer = kNoTimer;
    std::chrono::milliseconds slideStartedAt_{0};
    TimerId closeTimer_ = kNoTimer;
    TimerId scrollTimer_ = kNoTimer;
    bool phone_ = false;
    bool showingEditor_ = false;

    QLabel* title_ = nullptr;
    QAbstractButton* info_ = nullptr;
    QWidget* tabletForm_ = nullptr;
    QWidget* mobileForm_ = nullptr;
    QTabBar* _tabletTabController = nullptr;
    QTabBar* _mobileTabController = nullptr;
    QStackedWidget* tabletViews_ = nullptr;
    QStackedWidget* mobileViews_ = nullptr;
    QWidget* mobileBox_ = nullptr;
    MobileSteps* mobileSteps_ = nullptr;
    QWidget* tabletEqHolder_ = nullptr;
    QWidget* mobileEqHolder_ = nullptr;
    QPushButton* closeLeft_ = nullptr;
    QPushButton* closeRight_ = nullptr;
    QPushButton* footerRegister_ = nullptr;
    QPushButton* footerExecute_ = nullptr;
    QToolButton* register_ = nullptr;
    QToolButton* undo_ = nullptr;
    QScrollArea* _regPresetScrollController = nullptr;
    QVBoxLayout* sourceColumn_ = nullptr;
    QVBoxLayout* destinationColumn_ = nullptr;
    std::vector<RegisterRow*> sourceRows_;
    std::vector<RegisterRow*> destinationRows_;
    AdvancedEqEdit* eqEdit_ = nullptr;
    std::vector<QPushButton*> quick_;
    SwapWithAppTab* swapTab_ = nullptr;
};

// One row of the Register tab's lists: a title, an optional "Source: " line, and the graph when open.
class RegisterRow : public QWidget {
    Q_OBJECT
public:
    RegisterRow(QString title, QString source, QList<double> values, QWidget* parent = nullptr);

    [[nodiscard]] QString title() const { return title_; }
    [[nodiscard]] QString source() const { return source_; }
    [[nodiscard]] bool isSelected() const { return selected_; }
    [[nodiscard]] bool isExpanded() const { return expanded_; }
    [[nodiscard]] QToolButton* renameButton() const { return rename_; }
    // Whether the row's Source line and graph slide now, and which way.
    [[nodiscard]] bool isSliding() const { return sliding_; }
    // Whether the row already shows this content, so it can stay as it is.
    [[nodiscard]] bool shows(const QString& title, const QString& source, const QList<double>& values) const;
    // Takes new values into the graph it shows, when they are all that differs and the row is still;
    // false when the row must be made anew.
    [[nodiscard]] bool takeValues(const QString& title, const QString& source, const QList<double>& values);
    void setSelected(bool selected);
    void setExpanded(bool expanded);
    // Shows the previous source and graph leaving and the new ones arriving, over one second.
    void slideFrom(const QString& previousSource, const QList<double>& previousValues, bool undo,
                   double elapsed);
    void addRenameButton(QToolButton* button);

signals:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    QString source_;
    QList<double> values_;
    // The language the row was made in.
    QString sourcePrefix_;
    QWidget* graphBox_ = nullptr;
    QToolButton* rename_ = nullptr;
    bool selected_ = false;
    bool expanded_ = false;
    bool sliding_ = false;
};
