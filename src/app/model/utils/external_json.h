#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one way to read JSON that comes from outside the process: the stores, the settings file and
// the server documents. Copying, printing or destroying a JSON value recurses once per level of
// nesting, so a value nested a few hundred thousand levels deep would exhaust the stack (1 MB on a
// Windows main thread) long before any check could refuse it. These readers never build a value
// deeper than kMaxDepth, and refuse text longer than kMaxBytes before reading it.
class ExternalJson {
public:
    ExternalJson() = delete;

    // Our own formats nest at most four levels (a notification document: object, item list, item,
    // platform list); the rest is room for a server that adds a little structure.
    static constexpr int kMaxDepth = 16;
    // A list of sets of a few hundred sets stays well below this; the server documents are far smaller.
    static constexpr std::size_t kMaxBytes = 1024 * 1024;

    // The value `text` holds; none when it is not JSON, is longer than kMaxBytes or nests deeper
    // than kMaxDepth. `error`, when given, learns why, in a few words that never quote the whole text.
    [[nodiscard]] static std::optional<nlohmann::ordered_json> parse(std::string_view text,
                                                                     QString* error = nullptr);

    // As parse, except that an array or object nested deeper than kMaxDepth is left out of the value
    // (`pruned` tells whether any was), so that a reader can still find what names an entry it
    // cannot use.
    [[nodiscard]] static std::optional<nlohmann::ordered_json> parsePruned(std::string_view text,
                                                                           bool& pruned,
                                                                           QString* error = nullptr);

    // The raw text of each element of the array that `text` holds, in order and unchanged, so that an
    // element that cannot be read can be written back exactly as it was. None when `text` is not a
    // JSON array or is longer than kMaxBytes. Nothing is built from the elements, however deep.
    [[nodiscard]] static std::optional<std::vector<std::string_view>> arrayElements(std::string_view text,
                                                                                    QString* error = nullptr);

    // A value as error messages show it: its kind, and for a scalar a bounded prefix of its text.
    [[nodiscard]] static std::string describe(const nlohmann::ordered_json& value);
};
