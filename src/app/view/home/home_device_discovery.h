#pragma once

// Starts the device manager's discovery of transmitters and receivers when the home page is built.
void startHomeDeviceDiscovery();
