/*
 * Gives a windowed program console output: it borrows the parent's console or, under a debugger,
 * opens one and reopens the C streams onto it.
 */
#include "host/win/host_console.h"

#include <windows.h>

#include <io.h>
#include <cstdio>
#include <iostream>

void OpenDebugConsole() {
    if (!AllocConsole()) return;
    FILE* reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stdout) != 0) _dup2(_fileno(stdout), 1);
    if (freopen_s(&reopened, "CONOUT$", "w", stderr) != 0) _dup2(_fileno(stdout), 2);
    std::ios::sync_with_stdio(true);
}

void AttachHostConsole() {
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) OpenDebugConsole();
}
