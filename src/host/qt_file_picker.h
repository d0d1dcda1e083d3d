#pragma once

#include "platform/file_picker.h"

#include <QFileDialog>
#include <QPointer>

class QWidget;

// The desktop's open and save dialogs, window-modal over the main window and opened without a nested
// event loop. One dialog at a time: while one is up a further request raises it again and is answered
// as cancelled.
class QtFilePicker final : public FilePicker {
public:
    explicit QtFilePicker(QWidget& window) : window_(&window) {}
    ~QtFilePicker() override;

    void pickFile(const QString& extension, Picked done) override;
    void saveFile(const QString& title, const QString& proposedName, Picked done) override;

    // The dialog that is up, if any.
    [[nodiscard]] QFileDialog* openDialog() const { return dialog_; }

private:
    // Null when a dialog is up already (the request has then been answered as cancelled).
    QFileDialog* newDialog(Picked& done);
    void show(QFileDialog* dialog, Picked done);

    QPointer<QWidget> window_;
    QPointer<QFileDialog> dialog_;
};
