#pragma once

#include "view/dialogs/my_dialog.h"

// Any content shown as a dialog of its own kind, without the dialog card: a busy indicator or a
// whole page over the backdrop. `showCenteredModalDialogWithBackdrop` keeps the one-per-kind rule and
// the result callback for it as for any dialog; the content closes it through `MyDialog::of`.
class FramelessDialog : public MyDialog {
    Q_OBJECT
public:
    // The kind is `kind`, or the content's class name when `kind` is empty.
    explicit FramelessDialog(QWidget* content, QString kind = {}, QWidget* parent = nullptr);

    [[nodiscard]] QString shortDescription() const override { return kind_; }
    [[nodiscard]] QWidget* content() const { return content_; }
    // The content's own measure within its least and largest size, asked anew each time: a page shown
    // as a dialog measures itself by the window, whose resize tells its layout nothing.
    [[nodiscard]] QSize sizeHint() const override;

private:
    QWidget* content_;
    QString kind_;
};
