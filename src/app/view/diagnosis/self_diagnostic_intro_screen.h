#pragma once

#include <QWidget>

class AnimatedVisibility;
class SelfDiagnosticConnectivityGuardScreen;

// The first step of the HDMI self-diagnosis: what it does, and whether audio already arrives from the
// HDMI source. Audio seen once on HDMI or TV stays confirmed while the input stays there. "Next" goes
// to the output check's preparation when audio is confirmed, else to the restart and capture (or to
// the HDMI Control page when HDMI Control is off).
class SelfDiagnosticIntroScreen : public QWidget {
    Q_OBJECT
public:
    explicit SelfDiagnosticIntroScreen(QWidget* parent = nullptr);
    ~SelfDiagnosticIntroScreen() override;

    [[nodiscard]] SelfDiagnosticConnectivityGuardScreen* guard() const { return guard_; }
    [[nodiscard]] bool audioConfirmed() const { return audioConfirmed_; }
    [[nodiscard]] AnimatedVisibility* confirmation() const { return confirmation_; }

private:
    void refresh();
    void next();

    SelfDiagnosticConnectivityGuardScreen* guard_ = nullptr;
    AnimatedVisibility* confirmation_ = nullptr;
    bool audioConfirmed_ = false;
};
