#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

// Holds the process-wide objects: the platform services that the host registers and the singletons
// that are made on first use (`TavrionManager::instance()` and the like). A test makes a fresh
// context, so nothing it does survives into the next test.
class AppContext {
public:
    AppContext();
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // The context in force; there is exactly one while the application or a test runs.
    static AppContext& current();
    static bool exists();

    // Platform services, registered once by the host (or by a test with its doubles).
    template <class Interface>
    void provide(std::shared_ptr<Interface> service) {
        services_[std::type_index(typeid(Interface))] = std::move(service);
    }
    template <class Interface>
    [[nodiscard]] Interface& service() {
        auto found = services_.find(std::type_index(typeid(Interface)));
        if (found == services_.end()) missingService(typeid(Interface).name());
        return *static_cast<Interface*>(found->second.get());
    }
    template <class Interface>
    [[nodiscard]] bool hasService() const {
        return services_.count(std::type_index(typeid(Interface))) != 0;
    }

    // A process-wide object made on first use with `make()` (default construction when not given).
    // Objects are destroyed in the reverse order of their making, before the services.
    template <class T>
    T& single() {
        auto found = singles_.find(std::type_index(typeid(T)));
        if (found != singles_.end()) return *static_cast<T*>(found->second);
        std::unique_ptr<T> made = std::make_unique<T>();
        T* raw = made.get();
        singles_[std::type_index(typeid(T))] = raw;
        owned_.push_back(std::shared_ptr<void>(made.release(), [](void* p) { delete static_cast<T*>(p); }));
        return *raw;
    }
    template <class T>
    [[nodiscard]] bool hasSingle() const {
        return singles_.count(std::type_index(typeid(T))) != 0;
    }

private:
    [[noreturn]] static void missingService(const char* name);

    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::unordered_map<std::type_index, void*> singles_;
    std::vector<std::shared_ptr<void>> owned_;
    AppContext* previous_ = nullptr;
};
