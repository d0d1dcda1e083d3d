#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The Bluetooth connection path of mobile builds. The desktop build never reaches it; it keeps the
// calls that shared code makes, and the pairing request goes to the phone's Bluetooth service, which
// a computer answers at once with a refusal.
class BleManager {
public:
    static constexpr const char* kChannel = "com.corvana.tavrionengine/bluetooth";

    static BleManager& instance();

    void didChangeAppLifecycleState() {}
    // Gives the callback, once, whether the phone paired a set through its companion-device dialog.
    void startCompanionDevicePairingAndroidOnly(const std::function<void(bool)>& callback);

    [[nodiscard]] const std::vector<std::shared_ptr<void>>& subscriptions() const { return subscriptions_; }

private:
    std::vector<std::shared_ptr<void>> subscriptions_;
};
