#pragma once

#include "view_model/diagnosis/self_diagnostic_id.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class MyCheckBox;
class QLabel;

// The remedies of a failure page as rows the user ticks off while trying them: a check box and the
// text, struck through and dimmed once ticked. When it first appears it takes the ticks remembered for
// its page (route name and failure) and keeps them there after every change; on a page without a
// route name the ticks live only as long as the page.
class RemediesChecklist : public QWidget {
    Q_OBJECT
public:
    RemediesChecklist(QStringList remedies, SelfDiagnosticId failure, QWidget* parent = nullptr);

    [[nodiscard]] const QList<bool>& checked() const { return _checked; }
    // The key the ticks are remembered under; empty while not set up or on an unnamed page.
    [[nodiscard]] const QString& screenKey() const { return screenKey_; }
    [[nodiscard]] MyCheckBox* box(int row) const { return boxes_.value(row); }
    [[nodiscard]] QLabel* text(int row) const { return texts_.value(row); }

    // A tap on a remedy's text: its tick turns over.
    void toggle(int row);
    // The check box's new value.
    void setChecked(int row, bool value);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUp();
    void apply();
    void changed();

    QStringList remedies_;
    SelfDiagnosticId failure_;
    QList<bool> _checked;
    QString screenKey_;
    bool setUp_ = false;
    QList<MyCheckBox*> boxes_;
    QList<QLabel*> texts_;
};
