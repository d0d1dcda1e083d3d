#pragma once

#include "model/utils/external_json.h"

#include <array>
#include <string>

// JSON text of `levels` lists nested in one another: "[[[]]]" for 3. Hostile stored or served
// documents carry such values to exhaust the stack of a reader that recurses per level.
inline std::string nestedLists(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']');
}

// `object` (JSON text of an object) with a first key "extra" holding `levels` nested lists, so that a
// reader meets the deep value before the keys it needs, and the object nests `levels` + 1 deep.
inline std::string withNestedValueFirst(const std::string& object, int levels) {
    return "{\"extra\":" + nestedLists(levels) + (object.size() > 2 ? "," : "") + object.substr(1);
}

// From the deepest value that is still read to far past what a 1 MB stack survives when a value is
// copied or printed level by level; the levels are those of withNestedValueFirst.
struct NestingCase {
    const char* what;
    int levels;
    bool read;
};
inline constexpr std::array<NestingCase, 4> kNestingCases{{
    {"at the bound", ExternalJson::kMaxDepth - 1, true},
    {"one level past it", ExternalJson::kMaxDepth, false},
    {"20 KB of nesting", 10'000, false},
    {"300,000 levels", 300'000, false},
}};
