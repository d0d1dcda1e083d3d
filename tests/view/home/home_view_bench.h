#pragma once

#include "emulated_device.h"
#include "localization/app_localizations.h"
#include "recording_snack_bar_host.h"
#include "view/app/navigator.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/edit_custom_name_dialog.h"
#include "view/frames/my_consumer_state.h"
#include "view_model_bench.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

// A ready set on the emulator, the control view model, the window's message area and a window whose
// navigator shows "/home"; the sound page's pieces are placed on that page.
struct HomeViewBench : ViewModelBench {
    std::shared_ptr<RecordingSnackBarHost> messages = std::make_shared<RecordingSnackBarHost>();
    std::shared_ptr<EmulatedDevice> tx;
    QWidget window;
    Navigator* navigator = nullptr;

    // `prepare` adjusts the transmitter before it is found.
    template <class Prepare>
    explicit HomeViewBench(Prepare&& prepare) {
        context.provide<SnackBarHost>(messages);
        tx = emulator->plugTransmitter();
        tx->neckspeakerStatus = 0x01;
        prepare(*tx);
        start();
        run(std::chrono::milliseconds(4000));
        window.resize(1024, 768);
        navigator = new Navigator(&window);
        navigator->resize(1024, 768);
        navigator->push(
            Route{{QStringLiteral("/home"), {}}, new QLabel(QStringLiteral("home")), RouteTransition::none});
        window.show();
    }
    HomeViewBench() : HomeViewBench([](EmulatedDevice&) {}) {}
    ~HomeViewBench() { AppLocalizations::setActiveLocale(QLocale(QLocale::English)); }

    [[nodiscard]] QWidget* page() const { return navigator->currentPage(); }

    // The dialogs up now, in the order they opened.
    template <class Dialog = MyDialog>
    [[nodiscard]] std::vector<Dialog*> dialogs() const {
        std::vector<Dialog*> shown;
        for (auto* backdrop : window.findChildren<DialogBackdrop*>()) {
            if (auto* dialog = qobject_cast<Dialog*>(backdrop->dialog()); dialog && !dialog->isFinished())
                shown.push_back(dialog);
        }
        return shown;
    }

    // The custom slots the transmitter was sent, in order, from request `from` on.
    [[nodiscard]] std::vector<int> presetSlotsSent(size_t from = 0) const {
        std::vector<int> sent;
        const auto& requests = tx->requests();
        for (size_t i = from; i < requests.size(); ++i) {
            if (requests[i].command == commandId(EnmCommand::setPresetParameterRequest))
                sent.push_back(static_cast<std::uint8_t>(requests[i].payload.at(0)) - 1);
        }
        return sent;
    }
    // Answers the one name editor up: Cancel when `typed` is none, else the text and Change. False when
    // not exactly one editor was up.
    [[nodiscard]] bool answerNameEditor(const char* typed) {
        const auto shown = dialogs<EditCustomNameDialog>();
        if (shown.size() != 1) return false;
        QPushButton* button = shown[0]->cancelButton();
        if (typed != nullptr) {
            shown[0]->field()->setText(QString::fromUtf8(typed));
            button = shown[0]->changeButton();
        }
        QTest::mouseClick(button, Qt::LeftButton);
        run(std::chrono::milliseconds(100));
        return true;
    }
    [[nodiscard]] QList<double> slotValues(int slot) const {
        return vm.state().customEq().at(slot)->eqValues();
    }
    void selectMode(int modeNo) {
        vm.updateSoundMode(vm.state().getSoundMode(modeNo), true);
        run(std::chrono::milliseconds(50));
    }
};
