#pragma once

// Text and argument handling of the host program. Plain C++ without Qt or Win32, so the Windows layer
// and the Qt host share it and the rules are checked on every platform.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Strict UTF-16 to UTF-8: a text with an unpaired surrogate converts to "" as a whole, never to a
// partly replaced text, so the application sees either the user's exact argument or nothing.
[[nodiscard]] std::string WideToUtf8(std::u16string_view text);

// A missing (null) or empty text gives "". Works on any 16-bit code unit (wchar_t on Windows).
template <class Unit>
requires(sizeof(Unit) == 2 && std::is_integral_v<Unit>) [[nodiscard]] std::string
    WideToUtf8(const Unit* text) {
    if (text == nullptr) return {};
    std::u16string units;
    for (const Unit* unit = text; *unit != 0; ++unit) units.push_back(static_cast<char16_t>(*unit));
    return WideToUtf8(std::u16string_view(units));
}

// `text` when it is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF),
// else "".
[[nodiscard]] std::string StrictUtf8(std::string_view text);

// The arguments of a split command line less the program name (the first item), each converted
// strictly; an item that does not convert stays in the list as "". A missing list gives no arguments.
template <class Unit>
[[nodiscard]] std::vector<std::string> CollectArguments(int count, const Unit* const* items) {
    std::vector<std::string> arguments;
    if (items == nullptr) return arguments;
    for (int index = 1; index < count; ++index) {
        if constexpr (sizeof(Unit) == 1)
            arguments.push_back(items[index] == nullptr ? std::string() : StrictUtf8(items[index]));
        else
            arguments.push_back(WideToUtf8(items[index]));
    }
    return arguments;
}
