#pragma once

#include "view/setup/step_progress_header.h"

// The three-step header of adding a set over Bluetooth: "Preparation", "Started pairing", "End" over
// five slots (0 to 4).
class BluetoothProgress : public StepProgressHeader {
    Q_OBJECT
public:
    explicit BluetoothProgress(int position, QWidget* parent = nullptr);
};
