#pragma once

#include "core/snack_bar_host.h"

#include <vector>

// A message area that keeps what it was asked to do, in order, and which snack bar is up now.
class RecordingSnackBarHost final : public SnackBarHost {
public:
    struct Shown {
        SnackBarContent content;
        std::chrono::seconds duration;
    };

    void showSnackBar(const SnackBarContent& content, std::chrono::seconds duration) override {
        shown.push_back({content, duration});
        current = shown.back();
        calls.push_back("show");
    }
    void hideCurrentSnackBar() override {
        current.reset();
        calls.push_back("hide");
    }

    std::vector<Shown> shown;
    std::optional<Shown> current;
    std::vector<const char*> calls;
};
