#include "host/qt_file_picker.h"

#include "core/logger.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <QTimer>

namespace {

// `palette` with each of its colours set in its own right, so the dialog hands every one of them down
// to its fields and keys rather than only those a palette was given since.
QPalette everyRoleOf(const QPalette& palette) {
    QPalette explicitRoles;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            explicitRoles.setBrush(g, r, palette.brush(g, r));
        }
    return explicitRoles;
}

// The chooser is the system's, not a page of the application: the colours and the face an edition gives
// its pages (translucent cards, light keys made to lie over a wallpaper) would leave its fields, column
// titles and keys blank. It takes the style's own complete palette and the system's face, whatever the
// edition. Its parts, made for the mode it was given, took the palette in force when they were made as
// their own, so each is given the chooser's.
void keepToTheSystemsLook(QFileDialog& dialog) {
    const QPalette palette = everyRoleOf(dialog.style()->standardPalette());
    QFont face = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Where the platform names no face of its own, its general face is the application's, which an
    // edition replaces with its own: the system's generic sans-serif face is taken instead.
    if (face.families() == QApplication::font().families()) {
        face.setFamilies({QStringLiteral("Sans Serif")});
        face.setStyleHint(QFont::SansSerif);
    }
    dialog.setPalette(palette);
    dialog.setFont(face);
    for (QWidget* part : dialog.findChildren<QWidget*>()) {
        part->setPalette(palette);
        part->setFont(face);
    }
}

}  // namespace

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
    keepToTheSystemsLook(*dialog);
    dialog->open();
}
