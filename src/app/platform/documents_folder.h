#pragma once

#include <QString>

// The user's documents folder, where the temporary recording file lives.
class DocumentsFolder {
public:
    virtual ~DocumentsFolder() = default;
    // The absolute path of the folder, without a trailing separator.
    [[nodiscard]] virtual QString path() const = 0;
};
