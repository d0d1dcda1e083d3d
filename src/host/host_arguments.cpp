/*
 * Converts argument text strictly: WideToUtf8 decodes UTF-16 units, joining surrogate pairs, and
 * encodes each code point as UTF-8, while StrictUtf8 walks UTF-8 sequences and checks each one
 * without changing anything. Both give "" for the whole text at the first ill-formed unit, so a
 * result is either the exact text or empty.
 */
#include "host/host_arguments.h"

#include <cstdint>

namespace {
bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Callers pass only code points up to U+10FFFF that are not surrogates. Example: U+00E9 gives
// 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
void appendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}
}  // namespace

std::string WideToUtf8(std::u16string_view text) {
    std::string out;
    // Three bytes per unit covers the worst case: a single unit encodes to at most 3 bytes, and a
    // pair of two units encodes to 4.
    out.reserve(text.size() * 3);
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char32_t unit = text[index];
        // A low surrogate with no high one before it.
        if (isLowSurrogate(unit)) return {};
        if (!isHighSurrogate(unit)) {
            appendUtf8(out, unit);
            continue;
        }
        // A high surrogate at the end of the text, or followed by anything but a low surrogate.
        if (index + 1 >= text.size() || !isLowSurrogate(text[index + 1])) return {};
        const char32_t low = text[++index];
        // Example: D83D DE00 gives 0x10000 + (0x3D<<10 = 0xF400) + 0x200 = U+1F600.
        appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
    }
    return out;
}

std::string StrictUtf8(std::string_view text) {
    std::size_t index = 0;
    while (index < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[index]);
        std::size_t length = 0;
        char32_t point = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            ++index;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, point = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, point = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, point = lead & 0x07, smallest = 0x10000;
        } else {
            // A lone continuation byte (10xxxxxx) or a lead of 0xF8 or above.
            return {};
        }
        // The sequence is cut off by the end of the text.
        if (index + length > text.size()) return {};
        for (std::size_t next = 1; next < length; ++next) {
            const auto trail = static_cast<std::uint8_t>(text[index + next]);
            if ((trail & 0xC0) != 0x80) return {};
            point = (point << 6) | (trail & 0x3F);
        }
        // Rejects overlong forms, values past U+10FFFF and surrogates. Example: C0 80 decodes to
        // 0, below the two-byte minimum of 0x80; ED A0 80 decodes to U+D800, a surrogate.
        if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return {};
        index += length;
    }
    // The input comes back unchanged.
    return std::string(text);
}
