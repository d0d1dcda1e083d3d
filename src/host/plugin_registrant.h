#pragma once

#include "app_context.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The host's platform services ("plug-ins") in the order in which they are registered into the
// application context. Order matters: a service may look up one registered before it when it is made.
class PluginRegistrant {
public:
    using Registration = std::function<void(AppContext&)>;

    // Adds a service under `name`; `make` builds the implementation when `registerAll` runs.
    template <class Interface, class Make>
    PluginRegistrant& add(QString name, Make make) {
        entries_.push_back({std::move(name), [make = std::move(make)](AppContext& context) {
                                context.provide<Interface>(std::shared_ptr<Interface>(make()));
                            }});
        return *this;
    }

    // Makes and provides every service, in the order they were added.
    void registerAll(AppContext& context) const;

    [[nodiscard]] QStringList names() const;

private:
    struct Entry {
        QString name;
        Registration registration;
    };
    std::vector<Entry> entries_;
};
