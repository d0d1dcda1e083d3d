/*
 * Splits the wide command line by shell rules, converts it through the two-argument overload, then
 * frees the split's array with LocalFree.
 */
#include "host/win/command_line.h"

#include "host/host_arguments.h"

// windows.h declares what shellapi.h builds on.
#include <windows.h>

#include <shellapi.h>

std::vector<std::string> CollectArguments() {
    int count = 0;
    wchar_t** items = CommandLineToArgvW(GetCommandLineW(), &count);
    if (items == nullptr) return {};
    std::vector<std::string> arguments = CollectArguments(count, items);
    LocalFree(items);
    return arguments;
}
