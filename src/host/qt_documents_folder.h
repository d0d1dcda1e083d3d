#pragma once

#include "platform/documents_folder.h"

// The user's documents folder as the desktop reports it, created when missing.
class QtDocumentsFolder final : public DocumentsFolder {
public:
    [[nodiscard]] QString path() const override;
};
