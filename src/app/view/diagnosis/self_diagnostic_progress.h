#pragma once

#include "view/setup/step_progress_header.h"

// The step header of the HDMI self-diagnosis: "Overview", "Diagnosis", "Result" and "Done" over seven
// slots (0 to 6). The capture steps stand at 2, the result and failure pages at 4, the last pages at 6.
class SelfDiagnosticProgress : public StepProgressHeader {
    Q_OBJECT
public:
    explicit SelfDiagnosticProgress(int step, QWidget* parent = nullptr);
};
