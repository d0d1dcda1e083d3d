/*
 * Gives the one receiver record held by the current application context.
 */
#include "model/repositories/usb_hid_receiver_repository.h"

#include "app_context.h"
#include "model/drivers/tavrion_device.h"

UsbHidReceiverRepository& UsbHidReceiverRepository::instance() {
    return AppContext::current().single<UsbHidReceiverRepository>();
}
