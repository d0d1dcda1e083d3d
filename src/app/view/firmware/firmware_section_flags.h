#pragma once

#include "app_context.h"

// What the firmware section remembers across its pages and its own life: a file pick under way and an
// open window-close dialog.
struct FirmwareSectionFlags {
    bool picking = false;
    bool closeDialogOpen = false;

    static FirmwareSectionFlags& instance() { return AppContext::current().single<FirmwareSectionFlags>(); }
};
