/*
 * Builds the one HID discovery monitor from the context's HID access, its scheduler and the shared
 * receiver repository.
 */
#include "model/managers/usb_hid_manager.h"

#include "app_context.h"
#include "model/repositories/usb_hid_receiver_repository.h"

UsbHidManager::UsbHidManager()
    : monitor_(AppContext::current().service<HidApi>(), AppContext::current().service<Scheduler>(),
               UsbHidReceiverRepository::instance()) {}

UsbHidManager& UsbHidManager::instance() {
    return AppContext::current().single<UsbHidManager>();
}
