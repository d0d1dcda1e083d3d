/*
 * Pumps and dispatches messages until GetMessageW reports the quit message or fails.
 */
#include "host/win/engine_embedding.h"

void EngineEmbedding::RunMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
