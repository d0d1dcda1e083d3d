#pragma once

#include "platform/documents_folder.h"

#include <QTemporaryDir>

// A documents folder of its own per test, removed with everything in it at the end.
class TempDocumentsFolder final : public DocumentsFolder {
public:
    [[nodiscard]] QString path() const override { return dir_.path(); }
    [[nodiscard]] QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};
