#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The Bluetooth connection path of mobile builds. The desktop build never reaches it; it keeps the
// calls that shared code makes, and the pairing request goes to a native side that mobile builds
// register on the channel.
class BleManager {
public:
    static constexpr const char* kChannel = "com.corvana.tavrionengine/bluetooth";
    // Calls `method` on the channel's native side; false with `error` set when the call fails.
    using ChannelHandler = std::function<bool(const QString& method, QString& error)>;

    static BleManager& instance();

    void didChangeAppLifecycleState() {}
    // Gives the callback whether the native side started the companion-device pairing.
    void startCompanionDevicePairingAndroidOnly(const std::function<void(bool)>& callback);

    void setChannelHandler(ChannelHandler handler) { channel_ = std::move(handler); }
    [[nodiscard]] const std::vector<std::shared_ptr<void>>& subscriptions() const { return subscriptions_; }

private:
    std::vector<std::shared_ptr<void>> subscriptions_;
    ChannelHandler channel_;
};
