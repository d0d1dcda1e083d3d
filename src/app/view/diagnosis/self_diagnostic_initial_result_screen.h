#pragma once

#include "view_model/diagnosis/self_diagnostic_item.h"

#include <QList>
#include <QWidget>

class GuidanceBaseScreen;
class QAbstractButton;
class QLabel;
class QPlainTextEdit;

// The self-diagnosis' developer page of raw results: every check with its three-state result, the TV's
// audio mode and the whole joined device log, which can be copied. Each line opens the failure page
// of its check.
class SelfDiagnosticInitialResultScreen : public QWidget {
    Q_OBJECT
public:
    explicit SelfDiagnosticInitialResultScreen(QWidget* parent = nullptr);

    // The lines as built, in order, and their rows on the page.
    [[nodiscard]] const QList<SelfDiagnosticItem>& items() const { return items_; }
    [[nodiscard]] QAbstractButton* lineButton(int index) const { return lines_.value(index); }
    [[nodiscard]] QString selectorText() const;
    [[nodiscard]] QString modeText() const;
    [[nodiscard]] bool modeKnown() const { return modeKnown_; }
    [[nodiscard]] QString logBoxText() const;
    [[nodiscard]] QAbstractButton* copyLogButton() const { return copyLog_; }
    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }

private:
    QWidget* buildBody();
    void openLine(const SelfDiagnosticItem& item);
    void copyLog();

    QList<SelfDiagnosticItem> items_;
    QList<QAbstractButton*> lines_;
    QLabel* selector_ = nullptr;
    QLabel* mode_ = nullptr;
    bool modeKnown_ = false;
    QPlainTextEdit* log_ = nullptr;
    QAbstractButton* copyLog_ = nullptr;
    GuidanceBaseScreen* frame_ = nullptr;
};
