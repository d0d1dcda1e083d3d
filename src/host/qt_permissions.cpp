/*
 * Answers permission queries: the microphone counts as granted, nothing else.
 */
#include "host/qt_permissions.h"

bool QtPermissions::isGranted(Permission permission) const {
    switch (permission) {
        case Permission::microphone:
            return true;
    }
    return false;
}
