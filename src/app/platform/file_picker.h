#pragma once

#include <QString>

#include <functional>
#include <optional>

// The desktop's file dialogs: the user chooses one of their own files to open, or a place to save a
// file. A dialog does not stop the event loop: devices and timers keep running while it is up.
class FilePicker {
public:
    // The chosen file's path, or none when the user cancelled.
    using Picked = std::function<void(std::optional<QString>)>;

    virtual ~FilePicker() = default;
    // Asks for one existing file whose name ends in "." followed by `extension`; `done` runs once,
    // after this call has returned.
    virtual void pickFile(const QString& extension, Picked done) = 0;
    // Asks where to save a file, proposing `proposedName` in the dialog titled `title`; `done` runs
    // once, after this call has returned, with the path the user confirmed.
    virtual void saveFile(const QString& title, const QString& proposedName, Picked done) = 0;
};
