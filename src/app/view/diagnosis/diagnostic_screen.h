#pragma once

#include "view/app/placeholder_page.h"

// The developer page; the phone shell shows it with its phone flag set. Until it is built it names itself.
class DiagnosticScreen : public PlaceholderPage {
    Q_OBJECT
public:
    explicit DiagnosticScreen(bool phone, QWidget* parent = nullptr);
};
