#pragma once

#include <QWidget>

class SelfDiagnosticConnectivityGuardScreen;

// Before a capture with audio present: tells that the volume goes to 8 and the balance to the centre,
// so the output check can be heard, and does so on "Next".
class SelfDiagnosticConfirmSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit SelfDiagnosticConfirmSettingsScreen(QWidget* parent = nullptr);

    [[nodiscard]] SelfDiagnosticConnectivityGuardScreen* guard() const { return guard_; }

private:
    void next();

    SelfDiagnosticConnectivityGuardScreen* guard_ = nullptr;
};
