#pragma once

#include "view/diagnosis/self_diagnostic_illustration.h"

// The words the failure pages of the self-diagnosis put in place of their illustrations' placeholders:
// this unit, the TV and the game consoles, in English or Japanese.
[[nodiscard]] inline SvgReplacements selfDiagnosticIllustrationLabels(bool japanese) {
    return SelfDiagnosticIllustration::replacements(japanese);
}
