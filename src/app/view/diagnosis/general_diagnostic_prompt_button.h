#pragma once

#include <QWidget>

// The banner that offers help when no audio input is detected. Until the diagnostics bring it, it
// shows nothing and takes no room.
class GeneralDiagnosticPromptButton : public QWidget {
    Q_OBJECT
public:
    explicit GeneralDiagnosticPromptButton(QWidget* parent = nullptr);
};
