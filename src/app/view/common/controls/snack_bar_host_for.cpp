/*
 * Looks up the SnackBarHost for a widget. It walks from the widget up through its parents and
 * returns the nearest one that is a host. Failing that, it returns the service registered in the
 * current AppContext, else null.
 */
#include "view/common/controls/snack_bar_host_for.h"

#include "app_context.h"
#include "core/snack_bar_host.h"

#include <QWidget>

SnackBarHost* snackBarHostFor(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        // The const_cast lets dynamic_cast yield a non-const host from the const chain.
        if (auto* host = dynamic_cast<SnackBarHost*>(const_cast<QWidget*>(w))) return host;
    }
    if (AppContext::exists() && AppContext::current().hasService<SnackBarHost>())
        return &AppContext::current().service<SnackBarHost>();
    return nullptr;
}
