#pragma once

#include "platform/file_picker.h"

#include <QFileDialog>
#include <QPointer>

class QWidget;

// The desktop's open dialog, window-modal over the main window and opened without a nested event loop.
// While one is up a further request raises it again and is answered as cancelled.
class QtFilePicker final : public FilePicker {
public:
    explicit QtFilePicker(QWidget& window) : window_(&window) {}
    ~QtFilePicker() override;

    void pickFile(const QString& extension, Picked done) override;

    // The dialog that is up, if any.
    [[nodiscard]] QFileDialog* openDialog() const { return dialog_; }

private:
    QPointer<QWidget> window_;
    QPointer<QFileDialog> dialog_;
};
