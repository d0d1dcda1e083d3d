#include "app_context.h"

#include <QtGlobal>

namespace {
AppContext* currentContext = nullptr;
}

AppContext::AppContext() : previous_(currentContext) { currentContext = this; }

AppContext::~AppContext() {
    // Singletons go first, newest first, while the services they hold references to still exist.
    while (!owned_.empty()) owned_.pop_back();
    singles_.clear();
    services_.clear();
    currentContext = previous_;
}

AppContext& AppContext::current() {
    if (currentContext == nullptr) qFatal("No application context exists");
    return *currentContext;
}

bool AppContext::exists() { return currentContext != nullptr; }

void AppContext::missingService(const char* name) { qFatal("Platform service not registered: %s", name); }
