#pragma once

#include <QString>

#include <cstdint>

// A 32-bit ARGB colour (8 bits each of alpha, red, green and blue) in the sRGB space. Kept free of the
// GUI module so that device state stays plain data.
class ArgbColor final {
public:
    enum class Space { sRGB };

    constexpr ArgbColor() = default;
    constexpr explicit ArgbColor(std::uint32_t argb, Space space = Space::sRGB)
        : argb_(argb), space_(space) {}
    // An opaque colour.
    [[nodiscard]] static constexpr ArgbColor fromRgb(int red, int green, int blue) {
        return ArgbColor(0xFF000000u | (channel(red) << 16) | (channel(green) << 8) | channel(blue));
    }

    constexpr std::uint32_t argb() const { return argb_; }
    constexpr int alpha() const { return static_cast<int>((argb_ >> 24) & 0xFF); }
    constexpr int red() const { return static_cast<int>((argb_ >> 16) & 0xFF); }
    constexpr int green() const { return static_cast<int>((argb_ >> 8) & 0xFF); }
    constexpr int blue() const { return static_cast<int>(argb_ & 0xFF); }
    constexpr Space space() const { return space_; }

    // "ArgbColor(0xff000000)".
    QString toString() const;

    friend constexpr bool operator==(const ArgbColor&, const ArgbColor&) = default;

private:
    static constexpr std::uint32_t channel(int value) {
        return static_cast<std::uint32_t>(value < 0 ? 0 : value > 255 ? 255 : value);
    }

    std::uint32_t argb_ = 0xFF000000u;
    Space space_ = Space::sRGB;
};
