#pragma once

#include "view/frames/self_diagnostic_connectivity_guard_screen.h"
#include "view_model/diagnosis/self_diagnostic_template.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

class AnimatedVisibility;
class HdmiDiagramToggle;
class QPushButton;
class QVBoxLayout;
class RemediesChecklist;
class SelfDiagnosticIllustration;

// The result step of the HDMI self-diagnosis: one failure of the fail list with its picture, finding,
// common causes (some of which skip the checks they rule out), a checklist of remedies, links to the
// operating instructions and the HDMI connection diagram, and the buttons to go on, run again or
// finish. With no failure left it is the success page.
//
// Routed (no id) it shows the fail list's entry on show and moves along the list by replacing itself.
// Opened with an id (from the detailed results) it shows that check, touches no list and closes itself
// where the routed page would move on; the id `success` shows the success page.
class SelfDiagnosticDetailScreen : public QWidget {
    Q_OBJECT
public:
    explicit SelfDiagnosticDetailScreen(std::optional<SelfDiagnosticId> id = std::nullopt, QWidget* parent = nullptr);

    [[nodiscard]] const std::optional<SelfDiagnosticId>& id() const { return id_; }
    [[nodiscard]] bool showsSuccess() const { return showsSuccess_; }
    // The failure on show; `success` on the success page.
    [[nodiscard]] SelfDiagnosticId shownId() const { return shownId_; }
    [[nodiscard]] bool audioPresent() const { return audioPresent_; }

    [[nodiscard]] SelfDiagnosticConnectivityGuardScreen* guard() const { return guard_; }
    [[nodiscard]] SelfDiagnosticIllustration* illustration() const { return illustration_; }
    [[nodiscard]] QPushButton* causesToggle() const { return causesToggle_; }
    [[nodiscard]] AnimatedVisibility* causes() const { return causes_; }
    // One per skippable cause, in order.
    [[nodiscard]] const QList<QPushButton*>& skipButtons() const { return skipButtons_; }
    [[nodiscard]] QPushButton* manualLink() const { return manualLink_; }
    [[nodiscard]] HdmiDiagramToggle* diagramToggle() const { return diagramToggle_; }
    [[nodiscard]] RemediesChecklist* checklist() const { return checklist_; }
    [[nodiscard]] QPushButton* firmwareUpdateButton() const { return firmwareUpdateButton_; }
    [[nodiscard]] QPushButton* firmwareLink() const { return firmwareLink_; }
    // "Next" or "Run diagnostic again", and "Finish".
    [[nodiscard]] QPushButton* leftButton() const { return leftButton_; }
    [[nodiscard]] QPushButton* finishButton() const { return finishButton_; }
    // The developer tools; none unless the debug display is on.
    [[nodiscard]] QPushButton* detailedResultsButton() const { return detailedResultsButton_; }
    [[nodiscard]] QPushButton* failIdEditorButton() const { return failIdEditorButton_; }

    // Moves past the failure on show: a page with an id closes, a routed page skips the checks it rules
    // out and shows the next entry.
    void _skipCurrentDiagnosticAndAdvance();

protected:
    // A page uncovered again looks at the set anew: a D10 or D11 page held back under the detailed
    // results moves on now.
    void showEvent(QShowEvent* event) override;

private:
    void _buildItems();
    // Chooses what to show from the fail list and the selected set, builds it anew when that changed,
    // and moves on by itself once a D10 or D11 page hears audio.
    void refresh();
    void build();
    [[nodiscard]] QWidget* buildFailureBody(const SelfDiagnosticTemplate& item);
    [[nodiscard]] QWidget* _buildCausesList(const QList<CauseEntry>& causes);
    [[nodiscard]] QWidget* _buildFooterButtons(const SelfDiagnosticTemplate& item);
    [[nodiscard]] QWidget* _buildFirmwareUpdateSection();
    [[nodiscard]] QWidget* _buildInitialResultButton();
    [[nodiscard]] QWidget* _buildSuccessScreen();
    // The developer's way to the detailed results, under a divider.
    void addDetailedResultsButton(QVBoxLayout* column, QWidget* parent);
    void scheduleAdvance();
    void onLeftPressed(bool rerunNeedsSetup);
    void finishWizard();
    void openDetailedResults();
    void toggleCauses();
    void applyLeftLabel();
    [[nodiscard]] bool isOnTop() const;

    std::optional<SelfDiagnosticId> id_;
    QList<SelfDiagnosticTemplate> _items;
    bool causesShown_ = true;
    bool showsSuccess_ = false;
    SelfDiagnosticId shownId_ = SelfDiagnosticId::success;
    bool audioPresent_ = false;
    bool built_ = false;
    // The move past a D10 or D11 page is under way: the list moves once per page, however often the
    // page is rebuilt before its replacement arrives.
    bool advanceScheduled_ = false;

    QPointer<SelfDiagnosticConnectivityGuardScreen> guard_;
    SelfDiagnosticIllustration* illustration_ = nullptr;
    QPushButton* causesToggle_ = nullptr;
    AnimatedVisibility* causes_ = nullptr;
    QList<QPushButton*> skipButtons_;
    QPushButton* manualLink_ = nullptr;
    HdmiDiagramToggle* diagramToggle_ = nullptr;
    RemediesChecklist* checklist_ = nullptr;
    QPushButton* firmwareUpdateButton_ = nullptr;
    QPushButton* firmwareLink_ = nullptr;
    QPushButton* leftButton_ = nullptr;
    QPushButton* finishButton_ = nullptr;
    QPushButton* detailedResultsButton_ = nullptr;
    QPushButton* failIdEditorButton_ = nullptr;
};
