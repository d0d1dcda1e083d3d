#pragma once

#include "platform/clipboard.h"

#include <QStringList>

// The clipboard of the tests: keeps every text put on it; while `refuse` is set every write fails and
// the clipboard keeps what it held.
class RecordingClipboard final : public Clipboard {
public:
    bool setText(const QString& text) override {
        if (refuse) return false;
        written << text;
        return true;
    }
    // What the clipboard holds now; empty before the first write.
    [[nodiscard]] QString text() const { return written.isEmpty() ? QString() : written.last(); }

    QStringList written;
    bool refuse = false;
};
