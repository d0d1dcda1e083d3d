#include "model/state/tavrion_status.h"

#include <QString>

#include <functional>
#include <map>
#include <stdexcept>

namespace {

using Constructor = std::function<std::shared_ptr<const TavrionStatus>(const QByteArray&)>;

// The value byte, 0 when the report carried none.
int firstByte(const QByteArray& data) {
    return data.isEmpty() ? 0 : static_cast<std::uint8_t>(data[0]);
}

template <class Item>
Constructor valueItem() {
    return [](const QByteArray& data) { return std::make_shared<const Item>(firstByte(data)); };
}

template <class Item>
Constructor enumItem() {
    return
        [](const QByteArray& data) { return std::make_shared<const Item>(Item::fromValue(firstByte(data))); };
}

Constructor soundCustom(int no) {
    return
        [no](const QByteArray& data) { return std::make_shared<const TavrionStatusSoundCustom>(data, no); };
}

Constructor soundCustomName(int no) {
    return [no](const QByteArray&) { return std::make_shared<const TavrionStatusSoundCustomName>(no); };
}

// Made on first use and never changed.
const std::map<int, Constructor>& _constructors() {
    static const std::map<int, Constructor> constructors{
        {0x10, enumItem<TavrionStatusAudioChannel>()},
        {0x80, valueItem<TavrionStatusVirtualSurround>()},
        {0x81, valueItem<TavrionStatusAutoOff>()},
        {0x82, valueItem<TavrionStatusLighting>()},
        {0x83, valueItem<TavrionStatusPoweronSpeakSelname>()},
        {0x84, valueItem<TavrionStatusAudioDelayUsb>()},
        {0x85, valueItem<TavrionStatusAudioDelayHdmi>()},
        {0x86, valueItem<TavrionStatusAudioDelayTv>()},
        {0x87, enumItem<TavrionStatusBluetoothMode>()},
        {0x88, enumItem<TavrionStatusChatSelector>()},
        {0x89, valueItem<TavrionStatusHdmiControl>()},
        {0x8A, valueItem<TavrionStatusBtAutoConnect>()},
        {0x8B, valueItem<TavrionStatusOPSoundLevel>()},
        {0x8C, valueItem<TavrionStatusPrimaryColorIndex>()},
        {0x50, soundCustom(1)},
        {0x51, soundCustom(2)},
        {0x52, soundCustom(3)},
        {0x53,
         [](const QByteArray& data) { return std::make_shared<const TavrionStatusSoundModeDetail>(data); }},
        {0x54, soundCustomName(1)},
        {0x55, soundCustomName(2)},
        {0x56, soundCustomName(3)},
        {0x57, valueItem<UpdateFlashedProgress>()},
    };
    return constructors;
}

}  // namespace

std::shared_ptr<const TavrionStatus> TavrionStatus::build(int id, const QByteArray& data) {
    const auto& constructors = _constructors();
    const auto found = constructors.find(id);
    if (found == constructors.end())
        throw std::invalid_argument(QStringLiteral("Invalid ID: %1").arg(id).toStdString());
    return found->second(data);
}

TavrionStatusAudioChannel TavrionStatusAudioChannel::fromValue(int value) {
    return TavrionStatusAudioChannel(value == 1   ? AudioChannel::two
                                     : value == 2 ? AudioChannel::multi
                                                  : AudioChannel::unknown);
}

TavrionStatusBluetoothMode TavrionStatusBluetoothMode::fromValue(int value) {
    return TavrionStatusBluetoothMode(value == 0 ? BluetoothMode::communicationQuality
                                                 : BluetoothMode::audioQuality);
}

TavrionStatusChatSelector TavrionStatusChatSelector::fromValue(int value) {
    return TavrionStatusChatSelector(value == 0   ? ChatSelector::usbChat
                                     : value == 1 ? ChatSelector::bluetooth
                                                  : ChatSelector::none);
}
