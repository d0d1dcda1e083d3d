#pragma once

#include "platform/mobile_bluetooth.h"

#include <QPointer>
#include <QStringList>

#include <utility>
#include <vector>

// The phone of the tests: its adapter is on unless told, it keeps which settings screens it opened,
// holds each companion pairing until the test answers it, answers the paired devices at once with
// `paired` (or holds the question while `holdReads` is set), and brings the application back to the
// foreground when the test says so.
class RecordingMobileBluetooth final : public MobileBluetooth {
public:
    using ReadDone = std::function<void(std::optional<QList<PairedBluetoothDevice>>)>;

    [[nodiscard]] bool isAdapterOn() const override { return adapterOn; }
    [[nodiscard]] bool openBluetoothSettings() override {
        opened << QStringLiteral("bluetooth");
        return true;
    }
    [[nodiscard]] bool openAccessPermissionSettings() override {
        opened << QStringLiteral("access permission");
        return true;
    }
    void startCompanionDevicePairing(std::function<void(bool paired)> done) override {
        ++pairingsStarted;
        pendingPairing = std::move(done);
    }
    void readPairedDevices(ReadDone done) override {
        ++reads;
        if (holdReads)
            pendingReads.push_back(std::move(done));
        else
            done(paired);
    }
    void watchResumed(QObject* owner, std::function<void()> onResumed) override {
        watchers.push_back({owner, std::move(onResumed)});
    }

    // The phone's pairing dialog ends.
    void answerPairing(bool paired) {
        if (auto done = std::exchange(pendingPairing, {})) done(paired);
    }
    // The held questions for the paired devices get `answer`.
    void answerReads(const std::optional<QList<PairedBluetoothDevice>>& answer) {
        for (auto& done : std::exchange(pendingReads, {})) done(answer);
    }
    // The user comes back to the application.
    void resume() {
        const auto now = watchers;
        for (const auto& watcher : now)
            if (watcher.owner) watcher.onResumed();
    }

    bool adapterOn = true;
    std::optional<QList<PairedBluetoothDevice>> paired = QList<PairedBluetoothDevice>{};
    bool holdReads = false;
    QStringList opened;
    int pairingsStarted = 0;
    int reads = 0;
    std::function<void(bool)> pendingPairing;
    std::vector<ReadDone> pendingReads;

private:
    struct Watcher {
        QPointer<QObject> owner;
        std::function<void()> onResumed;
    };
    std::vector<Watcher> watchers;
};
