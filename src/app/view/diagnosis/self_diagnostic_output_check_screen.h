#pragma once

#include <QWidget>

#include <optional>

class QLabel;

// The last step when audio came in before the diagnosis: the user checks that the neck speaker plays
// it. With the TV in TV mode (D09 listed) the page says how to switch it to theatre instead; otherwise
// it follows the set's audio channel and asks to resume playback while none is reported.
class SelfDiagnosticOutputCheckScreen : public QWidget {
    Q_OBJECT
public:
    enum class Form { tvMode, noAudio, audio };

    explicit SelfDiagnosticOutputCheckScreen(QWidget* parent = nullptr);
    ~SelfDiagnosticOutputCheckScreen() override;

    [[nodiscard]] Form form() const { return form_.value_or(Form::noAudio); }
    // The frame of the form on show: a guarded frame except in TV mode.
    [[nodiscard]] QWidget* frame() const { return frame_; }
    [[nodiscard]] QLabel* message() const { return message_; }

private:
    void refresh();

    bool tvMode_ = false;
    std::optional<Form> form_;
    QString shownText_;
    QWidget* frame_ = nullptr;
    QLabel* message_ = nullptr;
};
