#pragma once

#include <QPixmap>
#include <QWidget>

// Our drawings for the guided set-up pages: products, connections and what the user does on them.
enum class SetupPicture {
    q50Set,                   // the second-generation transmitter with its neck speaker
    q20Set,                   // the first-model transmitter with its neck speaker
    q50AcAdapter,             // the AC adapter going into the transmitter
    q50Usb,                   // the transmitter joined to a computer by USB
    q20TransmitterAndCable,   // the first-model transmitter and its USB cable
    neckSpeakerPair,          // two neck speakers fed by one transmitter
    neckSpeakerAndUsbCable,   // a neck speaker and its USB cable
    transmitterPressButton,   // a finger holding the transmitter's pairing button
    transmitterLampOff,       // the transmitter with its lamp dark
    transmitterLampOn,        // the transmitter with its lamp lit light blue
};

// The drawing in a box of `size` device-independent pixels.
[[nodiscard]] QPixmap setupPicture(SetupPicture which, QSize size);

// The drawing as a widget of `size` at most, which keeps its proportions where less width is left.
class SetupPictureView : public QWidget {
public:
    SetupPictureView(SetupPicture which, QSize size, QWidget* parent = nullptr);
    // One whose size is `design` at the window's scale, following every new scale.
    [[nodiscard]] static SetupPictureView* scaled(SetupPicture which, QSizeF design,
                                                  QWidget* parent = nullptr);

    [[nodiscard]] SetupPicture picture() const { return which_; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void setPictureSize(QSize size);
    void paintEvent(QPaintEvent* event) override;

private:
    SetupPicture which_;
    QSize size_;
};
