#pragma once

#include "view/setup/step_progress_header.h"

// The three-step header of adding a set: "Preparation", "Connect USB", "End"; the pages use positions
// 0, 2 and 4.
class UsbProgress : public StepProgressHeader {
    Q_OBJECT
public:
    explicit UsbProgress(int position, QWidget* parent = nullptr);
};
