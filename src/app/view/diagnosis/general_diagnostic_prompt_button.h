#pragma once

#include <QWidget>

class AnimatedVisibility;
class QLabel;
class QPushButton;
class QToolButton;

// The banner that offers help when the selected set's current input brings no audio: on USB it opens
// the audio-output warning, on HDMI and TV the HDMI self-diagnosis. Its close key counts the input
// as having audio, so the banner stays away for that set and input until the set is forgotten. It
// keeps no state of its own and follows the selected set and the audio-input tracker.
class GeneralDiagnosticPromptButton : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kIntroRoute = "/home/self_diagnostic/intro";

    explicit GeneralDiagnosticPromptButton(QWidget* parent = nullptr);

    [[nodiscard]] bool shown() const;
    [[nodiscard]] QPushButton* banner() const { return banner_; }
    [[nodiscard]] QToolButton* closeButton() const { return close_; }
    [[nodiscard]] QString message() const;
    [[nodiscard]] QString closeTooltip() const;

private:
    void refresh();
    void open();
    void dismiss();

    AnimatedVisibility* visibility_ = nullptr;
    QPushButton* banner_ = nullptr;
    QLabel* message_ = nullptr;
    QToolButton* close_ = nullptr;
};
