#pragma once

#include <QString>

#include <array>
#include <optional>
#include <string_view>

// The small enumerations of a set's state. A value's index is its declaration position; JSON stores
// the value name alone ("xvq20s") and the text form is "Type.value" ("Model.xvq20s").

enum class Model { xvq20, xvq50, xvq20s };
enum class Region { common, morvith, cindral };
// On the wire 0, 1, 2, 3 in this order.
enum class Selector { usb, hdmi, tv, bluetooth };
enum class ChatSelector { usbChat, bluetooth, none };
enum class BluetoothMode { communicationQuality, audioQuality };
enum class AudioChannel { unknown, two, multi };
enum class CommunicationType { usb, bluetooth };
enum class Side { left, right };
enum class ZebConnectionState { disconnected, connected, ready, controlTaken };
enum class ZebDeviceType { transmitter, neckspeaker };

template <class E>
struct EnumInfo;

#define TAVRION_ENUM_INFO(Type, ...)                                          \
    template <>                                                               \
    struct EnumInfo<Type> {                                                   \
        static constexpr std::string_view typeName = #Type;                   \
        static constexpr auto names = std::to_array<std::string_view>({__VA_ARGS__}); \
    };

TAVRION_ENUM_INFO(Model, "xvq20", "xvq50", "xvq20s")
TAVRION_ENUM_INFO(Region, "common", "morvith", "cindral")
TAVRION_ENUM_INFO(Selector, "usb", "hdmi", "tv", "bluetooth")
TAVRION_ENUM_INFO(ChatSelector, "usbChat", "bluetooth", "none")
TAVRION_ENUM_INFO(BluetoothMode, "communicationQuality", "audioQuality")
TAVRION_ENUM_INFO(AudioChannel, "unknown", "two", "multi")
TAVRION_ENUM_INFO(CommunicationType, "usb", "bluetooth")
TAVRION_ENUM_INFO(Side, "left", "right")
TAVRION_ENUM_INFO(ZebConnectionState, "disconnected", "connected", "ready", "controlTaken")
TAVRION_ENUM_INFO(ZebDeviceType, "transmitter", "neckspeaker")
#undef TAVRION_ENUM_INFO

template <class E>
[[nodiscard]] constexpr int enumIndex(E value) {
    return static_cast<int>(value);
}

template <class E>
[[nodiscard]] constexpr int enumCount() {
    return static_cast<int>(EnumInfo<E>::names.size());
}

// The value at `index`, or none when the index is outside the enumeration.
template <class E>
[[nodiscard]] constexpr std::optional<E> enumFromIndex(long long index) {
    if (index < 0 || index >= enumCount<E>()) return std::nullopt;
    return static_cast<E>(index);
}

// The value name alone, as JSON stores it: "xvq20s".
template <class E>
[[nodiscard]] QString enumName(E value) {
    const auto name = EnumInfo<E>::names[static_cast<std::size_t>(value)];
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The text form: "Model.xvq20s".
template <class E>
[[nodiscard]] QString enumText(E value) {
    const auto type = EnumInfo<E>::typeName;
    return QString::fromLatin1(type.data(), static_cast<qsizetype>(type.size())) + QLatin1Char('.') +
           enumName(value);
}

// Exact, case-sensitive lookup of a value name; none for anything else ("XVQ20" is not a model).
template <class E>
[[nodiscard]] std::optional<E> enumFromName(std::string_view name) {
    const auto& names = EnumInfo<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

template <class E>
[[nodiscard]] std::optional<E> enumFromName(const QString& name) {
    const QByteArray latin = name.toUtf8();
    return enumFromName<E>(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
}
