#include "view/diagnosis/diagnostic_screen.h"

DiagnosticScreen::DiagnosticScreen(bool phone, QWidget* parent)
    : PlaceholderPage(QStringLiteral("/home"),
                      phone ? QStringLiteral("DiagnosticScreen(true)") : QStringLiteral("DiagnosticScreen(false)"),
                      parent) {}
