#pragma once

#include <QString>

// One firmware component as the server offers it.
struct UpdateTarget {
    QString version;           // empty when the document does not name it
    bool forceUpdate = false;  // never set by a download; only the developer page raises it

    [[nodiscard]] UpdateTarget copyWith(bool force) const { return {version, force}; }
    friend bool operator==(const UpdateTarget&, const UpdateTarget&) = default;
};
