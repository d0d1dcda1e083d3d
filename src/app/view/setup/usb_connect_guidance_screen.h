#pragma once

#include <QStringList>
#include <QWidget>

class GuidanceBaseScreen;

// The second step of adding a set: how to plug the chosen product's transmitter into this computer.
// Nothing waits for the transmitter: "Next" always leads on.
class USBConnectGuidanceScreen : public QWidget {
    Q_OBJECT
public:
    explicit USBConnectGuidanceScreen(QWidget* parent = nullptr);

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }
    // The step texts, each with its number, top to bottom.
    [[nodiscard]] QStringList steps() const;

private:
    GuidanceBaseScreen* frame_ = nullptr;
};
