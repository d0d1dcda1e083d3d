#pragma once

#include "view/dialogs/my_dialog.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// Renames a custom sound mode. The set keeps at most 128 bytes of a name, so an edit that would make
// the name longer is undone as it is typed, with the caret put back and a note under the field until
// the next change. "Change" answers the accepted text (also unchanged or empty); "Cancel" answers none.
class EditCustomNameDialog : public MyDialog {
    Q_OBJECT
public:
    static constexpr int kMaxNameBytes = 128;

    explicit EditCustomNameDialog(const QString& name, QWidget* parent = nullptr);

    [[nodiscard]] QLineEdit* field() const { return controller_; }
    [[nodiscard]] QPushButton* changeButton() const { return change_; }
    [[nodiscard]] QPushButton* cancelButton() const { return cancel_; }
    [[nodiscard]] bool isTooLong() const { return tooLong_; }
    [[nodiscard]] QLabel* tooLongLabel() const { return tooLongLabel_; }

private:
    // The field and its note, made before the dialog takes them as its content.
    struct Parts {
        QWidget* content;
        QLineEdit* field;
        QLabel* tooLong;
    };
    [[nodiscard]] static Parts buildBody(const QString& name);
    EditCustomNameDialog(const QString& name, Parts parts, QWidget* parent);

    void _updateName();

    QLineEdit* controller_ = nullptr;
    QLabel* tooLongLabel_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QString lastName_;
    bool tooLong_ = false;
    // Set while the field is put back, so that putting it back is not taken for an edit.
    bool restoring_ = false;
};
