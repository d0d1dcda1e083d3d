#pragma once

#include "app_bench.h"
#include "emulated_device.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/my_dialog.h"

#include <QPushButton>

#include <functional>
#include <memory>
#include <vector>

// The application on home with one emulated set of `model` found; `prepare` adjusts its transmitter
// (selector, audio channel) before it is found. The set reports no audio channel unless told.
struct SetupAppBench : AppBench {
    std::shared_ptr<EmulatedDevice> tx;

    explicit SetupAppBench(Model model, const std::function<void(EmulatedDevice&)>& prepare = {},
                           Options options = {})
        : AppBench(options) {
        tx = emulator->plugSet(model);
        tx->neckspeakerStatus = 0x01;
        tx->audioChannel = 0;
        if (prepare) prepare(*tx);
        replace(QStringLiteral("/home"));
        advance(std::chrono::milliseconds(4000));
    }

    // The dialogs open now, of kind `Dialog`, in the order they opened.
    template <class Dialog = MyDialog>
    [[nodiscard]] std::vector<Dialog*> dialogs() const {
        std::vector<Dialog*> shown;
        for (auto* backdrop : host.findChildren<DialogBackdrop*>()) {
            if (auto* dialog = qobject_cast<Dialog*>(backdrop->dialog()); dialog && !dialog->isFinished())
                shown.push_back(dialog);
        }
        return shown;
    }
    // The set reports an audio channel on whatever input it is on now.
    void reportChannel() {
        tx->sendStatus(StatusItemId::audioChannel, QByteArray(1, '\x01'));
        advance(std::chrono::milliseconds(50));
    }
    // The volume steps the transmitter was sent, in order.
    [[nodiscard]] std::vector<int> volumesSent() const {
        std::vector<int> sent;
        for (const auto& request : tx->requests()) {
            if (request.command == commandId(EnmCommand::setVolumeRequest) && !request.payload.isEmpty())
                sent.push_back(static_cast<std::uint8_t>(request.payload.at(0)));
        }
        return sent;
    }
};
