#pragma once

#include <cstddef>
#include <functional>

// A Windows main thread has 1 MB of stack, an eighth of Linux's default: a recursion that Linux
// survives can still end the application there.
inline constexpr std::size_t kWindowsMainThreadStack = 1024 * 1024;

// Runs `body` to its end on a thread with a stack of `bytes` and waits for it. `body` must not throw
// and must not create QObjects (they would belong to a thread that is gone).
void runOnStackOf(std::size_t bytes, const std::function<void()>& body);
