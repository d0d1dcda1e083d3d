/*
 * Turns a status notification's identifier and bytes into the matching immutable item object. A
 * table from identifier to constructor, built on first use, picks the item class. Plain settings
 * keep the first byte unscaled, enumerated settings map it through their fromValue, a custom
 * equalizer keeps all bytes with its slot number, and a custom name keeps only the slot. The
 * fromValue functions at the end hold the byte-to-enumeration mappings.
 */
#include "model/state/tavrion_status.h"

#include "model/state/enm_command.h"

#include <QString>

#include <functional>
#include <map>
#include <stdexcept>

namespace {

using Constructor = std::function<std::shared_ptr<const TavrionStatus>(const QByteArray&)>;

// The value byte, 0 when the report carried none.
int firstByte(const QByteArray& data) {
    // The cast through an unsigned byte makes 0xFF read as 255 rather than a negative value, since
    // QByteArray holds plain chars.
    return data.isEmpty() ? 0 : static_cast<std::uint8_t>(data[0]);
}

template <class Item>
Constructor valueItem() {
    // The item's own constructor may adjust the byte. For example, the operation-sound level turns
    // 0 into 4.
    return [](const QByteArray& data) { return std::make_shared<const Item>(firstByte(data)); };
}

template <class Item>
Constructor enumItem() {
    return
        [](const QByteArray& data) { return std::make_shared<const Item>(Item::fromValue(firstByte(data))); };
}

Constructor soundCustom(int no) {
    // The slot number comes from the identifier, not from list[0]. The whole report is kept for
    // the reader to unpack.
    return
        [no](const QByteArray& data) { return std::make_shared<const TavrionStatusSoundCustom>(data, no); };
}

Constructor soundCustomName(int no) {
    // The report's bytes are ignored, because the name has to be asked for separately.
    return [no](const QByteArray&) { return std::make_shared<const TavrionStatusSoundCustomName>(no); };
}

// Made on first use and never changed.
const std::map<StatusItemId, Constructor>& _constructors() {
    static const std::map<StatusItemId, Constructor> constructors{
        {StatusItemId::audioChannel, enumItem<TavrionStatusAudioChannel>()},
        {StatusItemId::virtualSurround, valueItem<TavrionStatusVirtualSurround>()},
        {StatusItemId::autoOff, valueItem<TavrionStatusAutoOff>()},
        {StatusItemId::lighting, valueItem<TavrionStatusLighting>()},
        {StatusItemId::powerOnSpeakSelName, valueItem<TavrionStatusPoweronSpeakSelname>()},
        {StatusItemId::audioDelayUsb, valueItem<TavrionStatusAudioDelayUsb>()},
        {StatusItemId::audioDelayHdmi, valueItem<TavrionStatusAudioDelayHdmi>()},
        {StatusItemId::audioDelayTv, valueItem<TavrionStatusAudioDelayTv>()},
        {StatusItemId::bluetoothMode, enumItem<TavrionStatusBluetoothMode>()},
        {StatusItemId::chatSelector, enumItem<TavrionStatusChatSelector>()},
        {StatusItemId::hdmiControl, valueItem<TavrionStatusHdmiControl>()},
        {StatusItemId::btAutoConnect, valueItem<TavrionStatusBtAutoConnect>()},
        {StatusItemId::opSoundLevel, valueItem<TavrionStatusOPSoundLevel>()},
        {StatusItemId::primaryColorIndex, valueItem<TavrionStatusPrimaryColorIndex>()},
        {StatusItemId::soundCustom1, soundCustom(1)},
        {StatusItemId::soundCustom2, soundCustom(2)},
        {StatusItemId::soundCustom3, soundCustom(3)},
        {StatusItemId::soundModeDetail,
         [](const QByteArray& data) { return std::make_shared<const TavrionStatusSoundModeDetail>(data); }},
        {StatusItemId::soundCustomName1, soundCustomName(1)},
        {StatusItemId::soundCustomName2, soundCustomName(2)},
        {StatusItemId::soundCustomName3, soundCustomName(3)},
        {StatusItemId::updateFlashedProgress, valueItem<UpdateFlashedProgress>()},
    };
    return constructors;
}

}  // namespace

std::shared_ptr<const TavrionStatus> TavrionStatus::build(int id, const QByteArray& data) {
    const auto& constructors = _constructors();
    // An identifier beyond one byte must not wrap onto a known item.
    const auto found = id >= 0 && id <= 0xFF ? constructors.find(static_cast<StatusItemId>(id)) : constructors.end();
    if (found == constructors.end())
        throw std::invalid_argument(QStringLiteral("Invalid ID: %1").arg(id).toStdString());
    return found->second(data);
}

TavrionStatusAudioChannel TavrionStatusAudioChannel::fromValue(int value) {
    // For example, 2 gives multi-channel, while 0 and 3 both give unknown.
    return TavrionStatusAudioChannel(value == 1   ? AudioChannel::two
                                     : value == 2 ? AudioChannel::multi
                                                  : AudioChannel::unknown);
}

TavrionStatusBluetoothMode TavrionStatusBluetoothMode::fromValue(int value) {
    // Only 0 selects communication quality; 1, 5 or 255 all give audio quality.
    return TavrionStatusBluetoothMode(value == 0 ? BluetoothMode::communicationQuality
                                                 : BluetoothMode::audioQuality);
}

TavrionStatusChatSelector TavrionStatusChatSelector::fromValue(int value) {
    return TavrionStatusChatSelector(value == 0   ? ChatSelector::usbChat
                                     : value == 1 ? ChatSelector::bluetooth
                                                  : ChatSelector::none);
}
