#pragma once

#include "platform/window_controller.h"

#include <algorithm>
#include <vector>

// The listeners registered with a window controller, each once.
class WindowListeners {
public:
    void add(WindowListener* listener) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
            listeners_.push_back(listener);
    }

    void remove(WindowListener* listener) {
        listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
    }

    template <class Call>
    void tell(Call call) {
        // A copy: a listener may unregister itself while it is told.
        const auto listeners = listeners_;
        for (WindowListener* listener : listeners) {
            if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) call(*listener);
        }
    }

private:
    std::vector<WindowListener*> listeners_;
};
