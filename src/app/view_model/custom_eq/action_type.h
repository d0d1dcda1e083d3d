#pragma once

#include <QString>

// The operations between a device slot and an application slot, in the order the steps offer them.
enum class ActionType { swap, copyToApp, copyToDevice };

[[nodiscard]] inline QString actionTypeName(ActionType action) {
    switch (action) {
        case ActionType::swap:
            return QStringLiteral("ActionType.swap");
        case ActionType::copyToApp:
            return QStringLiteral("ActionType.copyToApp");
        case ActionType::copyToDevice:
            return QStringLiteral("ActionType.copyToDevice");
    }
    return {};
}
