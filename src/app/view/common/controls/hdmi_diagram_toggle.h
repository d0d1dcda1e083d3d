#pragma once

#include <QWidget>

class AnimatedVisibility;
class QLabel;
class QPushButton;

// A text key that shows or hides the HDMI connection picture under it. The key reads `showLabel`
// while the picture is hidden and `hideLabel` while it shows; the picture starts hidden.
class HdmiDiagramToggle : public QWidget {
    Q_OBJECT
public:
    HdmiDiagramToggle(QString showLabel, QString hideLabel, QWidget* parent = nullptr);

    void toggle();
    [[nodiscard]] bool pictureShown() const { return shown_; }
    [[nodiscard]] QPushButton* key() const { return key_; }
    [[nodiscard]] AnimatedVisibility* pictureVisibility() const { return visibility_; }

private:
    QString showLabel_;
    QString hideLabel_;
    bool shown_ = false;
    QPushButton* key_ = nullptr;
    AnimatedVisibility* visibility_ = nullptr;
};
