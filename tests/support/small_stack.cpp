#include "small_stack.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>

namespace {
void* runBody(void* body) {
    (*static_cast<const std::function<void()>*>(body))();
    return nullptr;
}
}  // namespace

void runOnStackOf(std::size_t bytes, const std::function<void()>& body) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, bytes);
    pthread_t thread;
    // Without the thread the test would not show what it claims: stop rather than run on a big stack.
    if (pthread_create(&thread, &attributes, runBody, const_cast<std::function<void()>*>(&body)) != 0) {
        std::fputs("runOnStackOf: cannot start a thread\n", stderr);
        std::abort();
    }
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}
