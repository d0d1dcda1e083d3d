#pragma once

#include "host/win/engine_embedding.h"

// The program's start on Windows: console, COM, the single instance check and the main window, then
// the message loop. Returns the exit code: 0 after the window closed, 1 when another instance runs or
// the window or the UI cannot be created.
[[nodiscard]] int RunHost(EngineEmbedding& embedding);
