#include "host/qt_file_picker.h"

#include "core/logger.h"

#include <QFileDialog>
#include <QTimer>

QtFilePicker::~QtFilePicker() {
    if (dialog_) dialog_->deleteLater();
}

void QtFilePicker::pickFile(const QString& extension, Picked done) {
    if (dialog_) {
        logger().info(QStringLiteral("The file dialog is already open"));
        dialog_->raise();
        dialog_->activateWindow();
        QTimer::singleShot(0, [done = std::move(done)] { done(std::nullopt); });
        return;
    }
    auto* dialog = new QFileDialog(window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilter(QStringLiteral("*.") + extension);
    dialog->setWindowModality(Qt::WindowModal);
    // finished() comes once, for a choice and for a cancel alike (also when the dialog is closed).
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        const QStringList files = dialog->selectedFiles();
        if (result == QDialog::Accepted && !files.isEmpty())
            done(files.front());
        else
            done(std::nullopt);
    });
    dialog_ = dialog;
    dialog->open();
}
