/*
 * Returns the desktop's documents folder, falling back to home, creating it and cleaning the path.
 */
#include "host/qt_documents_folder.h"

#include <QDir>
#include <QStandardPaths>

QString QtDocumentsFolder::path() const {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    QDir().mkpath(folder);
    return QDir::cleanPath(folder);
}
