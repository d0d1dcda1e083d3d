#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class GuidanceBaseScreen;

// A self-diagnosis guidance page that shows its content and button only while the selected set is
// ready; otherwise an error picture and message that say which part is missing, and no button. It
// follows the set at every change, so the content returns as soon as the set is ready again.
class SelfDiagnosticConnectivityGuardScreen : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString title;
        QWidget* body = nullptr;
        QString buttonLabel;
        std::function<void()> onPressed;
        bool emphasis = false;
        QWidget* header = nullptr;
    };

    explicit SelfDiagnosticConnectivityGuardScreen(Options options, QWidget* parent = nullptr);

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }
    // The error body's message, or none while the set is ready.
    [[nodiscard]] QLabel* errorMessage() const { return errorMessage_; }

    // Shows the content for the selected set's state now.
    void refresh();
    // Replaces the bottom button (none hides it); shown with the content, never with the error body.
    void setButton(std::optional<QString> label, std::function<void()> onPressed);

    // The error message for a set whose transmitter is (or is not) ready, in the active language.
    [[nodiscard]] static QString errorText(bool transmitterReady);

private:
    [[nodiscard]] QWidget* errorBody(bool transmitterReady);

    Options options_;
    GuidanceBaseScreen* frame_ = nullptr;
    QPointer<QWidget> body_;
    QPointer<QLabel> errorMessage_;
    // The error body on show, if any; it goes when the next content replaces it.
    QPointer<QWidget> errorBody_;
    bool hasButton_ = true;
    int shown_ = -1;  // 0 content, 1 neck speaker missing, 2 transmitter missing
};
