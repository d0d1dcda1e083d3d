#include "model/utils/external_json.h"

using nlohmann::ordered_json;

namespace {

// At most `limit` bytes of `text`, never cutting a UTF-8 character in two, marked when shortened.
std::string boundedPrefix(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "...";
}

void setError(QString* error, const QString& why) {
    if (error != nullptr) *error = why;
}

bool tooLong(std::string_view text, QString* error) {
    if (text.size() <= ExternalJson::kMaxBytes) return false;
    setError(error, QStringLiteral("the text is longer than %1 bytes").arg(ExternalJson::kMaxBytes));
    return true;
}

// The parser leaves a pruned array in place of an object member as a "discarded" marker; the value
// is at most kMaxDepth deep here, so this walk is bounded.
void dropDiscarded(ordered_json& value) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end();) {
            if (it->is_discarded()) {
                it = value.erase(it);
            } else {
                dropDiscarded(*it);
                ++it;
            }
        }
    } else if (value.is_array()) {
        for (ordered_json& element : value) dropDiscarded(element);
    }
}

}  // namespace

std::optional<ordered_json> ExternalJson::parsePruned(std::string_view text, bool& pruned, QString* error) {
    pruned = false;
    if (tooLong(text, error)) return std::nullopt;
    // `depth` counts the containers around the one that starts, so the new one sits at depth + 1.
    const auto bounded = [&pruned](int depth, ordered_json::parse_event_t event, ordered_json&) {
        const bool starts = event == ordered_json::parse_event_t::object_start ||
                            event == ordered_json::parse_event_t::array_start;
        if (starts && depth >= kMaxDepth) {
            pruned = true;
            return false;
        }
        return true;
    };
    try {
        ordered_json value = ordered_json::parse(text.cbegin(), text.cend(), bounded);
        if (pruned) dropDiscarded(value);
        return value;
    } catch (const ordered_json::exception& failure) {
        // The parser's message quotes the last token read, which may be a long text.
        setError(error, QString::fromStdString(boundedPrefix(failure.what(), 160)));
        return std::nullopt;
    }
}

std::optional<ordered_json> ExternalJson::parse(std::string_view text, QString* error) {
    bool pruned = false;
    auto value = parsePruned(text, pruned, error);
    if (value && pruned) {
        setError(error, QStringLiteral("the value nests deeper than %1 levels").arg(kMaxDepth));
        return std::nullopt;
    }
    return value;
}

std::optional<std::vector<std::string_view>> ExternalJson::arrayElements(std::string_view text,
                                                                         QString* error) {
    if (tooLong(text, error)) return std::nullopt;
    // Checked whole first, without building a value, so the scan below may trust the syntax.
    if (!ordered_json::accept(text.cbegin(), text.cend())) {
        setError(error, QStringLiteral("the text is not JSON"));
        return std::nullopt;
    }
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t at = 0;
    while (at < text.size() && isSpace(text[at])) ++at;
    if (at == text.size() || text[at] != '[') {
        setError(error, QStringLiteral("the value is not a list"));
        return std::nullopt;
    }
    std::vector<std::string_view> elements;
    const auto addElement = [&](std::size_t first, std::size_t end) {
        while (first < end && isSpace(text[first])) ++first;
        while (end > first && isSpace(text[end - 1])) --end;
        if (end > first) elements.push_back(text.substr(first, end - first));
    };
    std::size_t depth = 0;
    std::size_t elementStart = at + 1;
    bool inText = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (inText) {
            if (c == '\\') {
                ++at;  // the escaped character cannot end the text
            } else if (c == '"') {
                inText = false;
            }
            continue;
        }
        if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (--depth == 0) {
                addElement(elementStart, at);
                break;
            }
        } else if (c == ',' && depth == 1) {
            addElement(elementStart, at);
            elementStart = at + 1;
        }
    }
    return elements;
}

std::string ExternalJson::describe(const ordered_json& value) {
    switch (value.type()) {
        case ordered_json::value_t::string:
            return "the text \"" + boundedPrefix(value.get_ref<const std::string&>(), 40) + "\"";
        case ordered_json::value_t::array:
            return "a list of " + std::to_string(value.size());
        case ordered_json::value_t::object:
            return "an object of " + std::to_string(value.size()) + " keys";
        case ordered_json::value_t::discarded:
            return "nothing";
        default:
            // null, booleans and numbers print in a few characters.
            return value.dump();
    }
}
