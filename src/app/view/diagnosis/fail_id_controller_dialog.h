#pragma once

#include "view/dialogs/my_dialog.h"
#include "view_model/diagnosis/self_diagnostic_id.h"

#include <QMap>
#include <QSet>

class MyCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class SelfDiagnosticIllustration;

// The developer's editor of the fail list: one row per failure page (D01 to D12) with a check box, and
// "ALL ON" / "ALL OFF". Every change rewrites the fail list at once, so each failure page can be
// walked without its fault; "OK" only closes the dialog. It shows the picture of the last ticked page.
// Its texts are Japanese in both languages.
class FailIdControllerDialog : public MyDialog {
    Q_OBJECT
public:
    explicit FailIdControllerDialog(QWidget* parent = nullptr);

    [[nodiscard]] const QSet<SelfDiagnosticId>& checkedIds() const { return _checked; }
    [[nodiscard]] SelfDiagnosticId lastTicked() const { return lastTicked_; }
    [[nodiscard]] MyCheckBox* box(SelfDiagnosticId id) const { return boxes_.value(id); }
    [[nodiscard]] QLabel* label(SelfDiagnosticId id) const { return labels_.value(id); }
    [[nodiscard]] QPushButton* okButton() const { return ok_; }
    [[nodiscard]] QPushButton* allOnButton() const { return allOn_; }
    [[nodiscard]] QPushButton* allOffButton() const { return allOff_; }
    [[nodiscard]] SelfDiagnosticIllustration* picture() const { return picture_; }

    // A tap on a row's label turns its tick over; ticking makes it the page whose picture shows.
    void tapLabel(SelfDiagnosticId id);
    void setTicked(SelfDiagnosticId id, bool ticked);
    void _checkAll();
    void _uncheckAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FailIdControllerDialog(QWidget* content, QWidget* parent);
    void buildContent(QScrollArea* content);
    void changed();
    void _applyCheckedToFailList();
    void refresh();
    void showPicture();

    QSet<SelfDiagnosticId> _checked;
    SelfDiagnosticId lastTicked_ = SelfDiagnosticId::hdmiAvOut;
    QMap<SelfDiagnosticId, MyCheckBox*> boxes_;
    QMap<SelfDiagnosticId, QLabel*> labels_;
    QPushButton* ok_ = nullptr;
    QPushButton* allOn_ = nullptr;
    QPushButton* allOff_ = nullptr;
    QWidget* pictureBox_ = nullptr;
    QVBoxLayout* pictureSlot_ = nullptr;
    SelfDiagnosticIllustration* picture_ = nullptr;
};

// Opens the editor over `context`'s page, unless it is open already, and leaves it to the user.
void showFailIdControllerDialog(QWidget* context);

// The developer's grey "[NG項目 設定]" text button, which opens the editor over `parent`'s page.
[[nodiscard]] QPushButton* failIdEditorButton(QWidget* parent);
