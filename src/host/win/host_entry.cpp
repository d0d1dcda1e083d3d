/*
 * Runs the program: attaches a console, enters a COM apartment, opens the main window with the
 * data folder and the arguments, and runs the message loop until quit.
 */
#include "host/win/host_entry.h"

#include "host/win/command_line.h"
#include "host/win/engine_window.h"
#include "host/win/host_console.h"
#include "host/window_placement.h"

#include <objbase.h>

#include <memory>

int RunHost(EngineEmbedding& embedding) {
    AttachHostConsole();
    // The UI thread is a single-threaded apartment: shell dialogs and drag and drop need it.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    EngineProject project{L"data", CollectArguments()};
    auto window = std::make_unique<EngineWindow>(embedding, std::move(project));
    // This also fails when a window with the application's title exists; that window is brought
    // forward.
    if (!window->OpenWindow(kHostWindowTitleWide, {kFirstWindowBounds.x, kFirstWindowBounds.y},
                            {kFirstWindowBounds.width, kFirstWindowBounds.height}))
        return 1;
    window->SetQuitWhenClosed(true);
    embedding.RunMessageLoop();

    CoUninitialize();
    window.reset();
    return 0;
}
