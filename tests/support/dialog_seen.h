#pragma once

#include "app_bench.h"
#include "view/dialogs/my_dialog.h"

// `dialog` is seen now, as the user sees it: it lies inside the window at a size that is not empty, and
// the screen there shows its content, not only the veil beneath it. A dialog that turns a busy indicator
// shows it turning: its angle and the screen over it change as time passes.
void expectSeen(AppBench& app, MyDialog* dialog);
