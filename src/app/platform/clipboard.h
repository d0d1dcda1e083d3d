#pragma once

#include <QString>

// The system clipboard, for texts the user copies out of the application.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Puts `text` on the clipboard. False when the clipboard does not hold it afterwards: another
    // program may own the clipboard, or the system may have none.
    [[nodiscard]] virtual bool setText(const QString& text) = 0;
};
