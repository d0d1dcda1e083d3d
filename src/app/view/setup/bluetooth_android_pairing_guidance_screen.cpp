/*
 * Runs Android companion device pairing while showing a search indicator in pairing frame 3. The
 * constructor schedules start on the UI scheduler with zero delay. start arms a kPairingWait
 * timeout and asks BleManager to pair. Whichever comes first, the answer or the timeout, calls
 * showResult, which replaces the page with the ok or ng result route. The destructor cancels any
 * timer still pending.
 */
#include "view/setup/bluetooth_android_pairing_guidance_screen.h"

#include "core/bilingual_text.h"
#include "model/managers/ble_manager.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/rotating_indicator.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/text/my_text_styles.h"
#include "view/setup/bluetooth_pairing_flow.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

namespace {

const BilingualText kLooking{"looking for device...", "機器を探しています。。。"};

// The body holds a centred "looking" label above an 80-sized rotating indicator, with scaled
// margins and spacing.
QWidget* searchBody() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    setScaledMargins(column, {0, 40, 0, 24});
    setScaledSpacing(column, 24);
    auto* label = new QLabel(kLooking.text(), body);
    label->setObjectName(QStringLiteral("looking"));
    label->setAlignment(Qt::AlignHCenter);
    MyTextStyles::displayMedium().applyTo(*label);
    column->addWidget(label);
    auto* indicator = new NeckSpeakerRotatingIndicator(80, body);
    column->addWidget(indicator, 0, Qt::AlignHCenter);
    return body;
}

}  // namespace

BluetoothAndroidPairingGuidanceScreen::BluetoothAndroidPairingGuidanceScreen(QWidget* parent)
    : QWidget(parent), scheduler_(uiScheduler()) {
    setObjectName(QStringLiteral("BluetoothAndroidPairingGuidanceScreen"));
    GuidanceBaseScreen::Options options;
    options.body = searchBody();
    frame_ = bluetoothPairingFlow::pairingFrame(3, options, this);
    // The pairing starts once the page is in place, so that its answer has a page to replace.
    if (scheduler_ != nullptr)
        start_ = scheduler_->singleShot(std::chrono::milliseconds(0), [this] {
            // The id is cleared before start runs, so the destructor does not cancel a timer that
            // has already fired.
            start_ = kNoTimer;
            start();
        });
}

BluetoothAndroidPairingGuidanceScreen::~BluetoothAndroidPairingGuidanceScreen() {
    if (scheduler_ == nullptr) return;
    cancelTimer(*scheduler_, start_);
    cancelTimer(*scheduler_, timeout_);
}

void BluetoothAndroidPairingGuidanceScreen::start() {
    timeout_ = scheduler_->singleShot(kPairingWait, [this] {
        // Cleared for the same reason, before showResult replaces the page.
        timeout_ = kNoTimer;
        showResult(false);
    });
    // The pairing callback may arrive after this page is destroyed. The QPointer turns that late
    // answer into a no-op.
    QPointer<BluetoothAndroidPairingGuidanceScreen> self(this);
    BleManager::instance().startCompanionDevicePairingAndroidOnly([self](bool paired) {
        if (self) self->showResult(paired);
    });
}

void BluetoothAndroidPairingGuidanceScreen::showResult(bool paired) {
    // showResult acts once. If the two-minute timeout fires showResult(false), a later paired
    // answer returns here without replacing the page a second time.
    if (answered_) return;
    answered_ = true;
    // When the answer comes first, this stops the pending timeout from reporting a failure
    // afterwards.
    cancelTimer(*scheduler_, timeout_);
    namespace flow = bluetoothPairingFlow;
    flow::replaceWith(this, paired ? flow::kCompleteOkRoute : flow::kCompleteNgRoute);
}
