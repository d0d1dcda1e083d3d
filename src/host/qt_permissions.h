#pragma once

#include "platform/permissions.h"

// The desktop grants the application every permission it asks for at install time; the operating
// system's own privacy settings act below the application (a muted microphone records silence).
class QtPermissions final : public Permissions {
public:
    [[nodiscard]] bool isGranted(Permission permission) const override;
};
