#pragma once

// Access rights that the operating system may grant or refuse to the application.
enum class Permission { microphone };

class Permissions {
public:
    virtual ~Permissions() = default;
    // Whether the application may use `permission` now.
    [[nodiscard]] virtual bool isGranted(Permission permission) const = 0;
};
