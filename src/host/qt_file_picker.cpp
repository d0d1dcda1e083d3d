#include "host/qt_file_picker.h"

#include "core/logger.h"

#include <QTimer>

QtFilePicker::~QtFilePicker() {
    if (dialog_) dialog_->deleteLater();
}

void QtFilePicker::pickFile(const QString& extension, Picked done) {
    QFileDialog* dialog = newDialog(done);
    if (dialog == nullptr) return;
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilter(QStringLiteral("*.") + extension);
    show(dialog, std::move(done));
}

void QtFilePicker::saveFile(const QString& title, const QString& proposedName, Picked done) {
    QFileDialog* dialog = newDialog(done);
    if (dialog == nullptr) return;
    dialog->setWindowTitle(title);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(proposedName);
    show(dialog, std::move(done));
}

QFileDialog* QtFilePicker::newDialog(Picked& done) {
    if (dialog_) {
        logger().info(QStringLiteral("The file dialog is already open"));
        dialog_->raise();
        dialog_->activateWindow();
        QTimer::singleShot(0, [done = std::move(done)] { done(std::nullopt); });
        return nullptr;
    }
    auto* dialog = new QFileDialog(window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    return dialog;
}

void QtFilePicker::show(QFileDialog* dialog, Picked done) {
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
