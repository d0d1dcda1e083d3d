#pragma once

#include "view/setup/step_progress_header.h"

// The step header of the HDMI self-diagnosis: "Overview", "Diagnosis", "Result" and "Done" over seven
// slots (0 to 6): the overview is 0, the capture 2, the results 4 and the end 6.
class SelfDiagnosticProgress : public StepProgressHeader {
    Q_OBJECT
public:
    explicit SelfDiagnosticProgress(int step, QWidget* parent = nullptr);
};
