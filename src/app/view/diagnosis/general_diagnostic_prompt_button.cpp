#include "view/diagnosis/general_diagnostic_prompt_button.h"

GeneralDiagnosticPromptButton::GeneralDiagnosticPromptButton(QWidget* parent) : QWidget(parent) {
    setFixedHeight(0);
}
