/*
 * Keeps one process-wide reset record. setReset marks the transmitter's uuid and counts the reset,
 * clearReset ends the reset but keeps the count, and reset zeroes everything.
 */
#include "model/state/usb_bus_reset_state.h"

#include "app_context.h"

UsbBusResetState& UsbBusResetState::instance() {
    return AppContext::current().single<UsbBusResetState>();
}

void UsbBusResetState::setReset(const QString& uuid) {
    isResetting_ = true;
    uuid_ = uuid;
    ++resetCount_;
}

void UsbBusResetState::clearReset() {
    isResetting_ = false;
    uuid_.clear();
}

void UsbBusResetState::reset() {
    isResetting_ = false;
    resetCount_ = 0;
    uuid_.clear();
}
