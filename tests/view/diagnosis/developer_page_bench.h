#pragma once

#include "../setup/setup_app_bench.h"
#include "view/app/snack_bar_area.h"
#include "view/diagnosis/diagnostic_screen.h"
#include "view_model/diagnostic_notifier.h"
#include "view_model/navigation_notifier.h"

#include <QWidget>

// The application on home with one emulated set of `model`, the developer mode on and its section
// chosen in the navigation, as a developer reaches the page.
struct DeveloperPageBench : SetupAppBench {
    explicit DeveloperPageBench(Model model, const std::function<void(EmulatedDevice&)>& prepare = {},
                                Options options = {})
        : SetupAppBench(model, prepare, options) {
        diagnosticProvider().update();
        navigationProvider().setState(NavigationSection::diagnostic);
        advance(std::chrono::milliseconds(400));
    }

    [[nodiscard]] DiagnosticScreen* developerPage() const {
        for (auto* page : host.findChildren<DiagnosticScreen*>())
            if (page->isVisible()) return page;
        return nullptr;
    }
    // The message of the snack bar shown now.
    [[nodiscard]] QString snackBarText() const { return app->snackBarArea()->text(); }
};
