#pragma once

#include "app_context.h"
#include "view_model/color_roles.h"
#include "core/state_notifier.h"

// The current primary colour, for the screens that follow it as soon as the theme changes.
class MyColorPrimaryNotifier : public StateNotifier<Argb> {
public:
    MyColorPrimaryNotifier() : StateNotifier(myColorPrimary()) {}
    static MyColorPrimaryNotifier& instance() {
        return AppContext::current().single<MyColorPrimaryNotifier>();
    }
};

inline MyColorPrimaryNotifier& myColorPrimaryProvider() {
    return MyColorPrimaryNotifier::instance();
}
