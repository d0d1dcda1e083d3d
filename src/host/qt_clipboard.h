#pragma once

#include "platform/clipboard.h"

// The desktop's clipboard through the application's GUI session.
class QtClipboard final : public Clipboard {
public:
    [[nodiscard]] bool setText(const QString& text) override;
};
