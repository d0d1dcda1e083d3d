#pragma once

#include <QString>

#include <functional>
#include <optional>

// Lets the user choose one of their own files with the desktop's open dialog. The dialog does not
// stop the event loop: devices and timers keep running while it is up.
class FilePicker {
public:
    // The chosen file's path, or none when the user cancelled.
    using Picked = std::function<void(std::optional<QString>)>;

    virtual ~FilePicker() = default;
    // Asks for one existing file whose name ends in "." followed by `extension`; `done` runs once,
    // after this call has returned.
    virtual void pickFile(const QString& extension, Picked done) = 0;
};
