#pragma once

#include "platform/store_result.h"

#include <QString>

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>

// The completions of a store double's operations, held until the test releases them, so a test sees
// what happens between a call and its completion and the code under test never gets its callback
// inside the call that started the operation.
class HeldCompletions {
public:
    void hold(std::function<void()> completion) { pending_.push_back(std::move(completion)); }

    // Runs every held completion, including those that completions add meanwhile, in order.
    void completeAll() {
        while (!pending_.empty()) {
            auto next = std::move(pending_.front());
            pending_.pop_front();
            next();
        }
    }
    [[nodiscard]] std::size_t pendingCount() const { return pending_.size(); }

    // Applies `change` unless writes fail, and holds the completion with the outcome: a failed write
    // changes nothing.
    void write(const std::function<void()>& change, StoreCallback done) {
        if (!writeFailure_) change();
        const StoreResult result = writeFailure_ ? StoreResult::failure(*writeFailure_) : StoreResult::success();
        hold([done = std::move(done), result] { finishWith(done, result); });
    }

    // While set, every write fails with this reason; reads keep working.
    void failWritesWith(std::optional<QString> reason) { writeFailure_ = std::move(reason); }

private:
    std::deque<std::function<void()>> pending_;
    std::optional<QString> writeFailure_;
};
