#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

// The pictures of the connect pages, drawn: the transmitter or the neck speaker with its USB cable.
class FirmwarePicture : public QWidget {
    Q_OBJECT
public:
    enum Kind { neckspeaker, transmitter, transmitterQ50 };
    explicit FirmwarePicture(Kind kind, QWidget* parent = nullptr);

    [[nodiscard]] Kind kind() const { return kind_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
};

// One side of the status card: a tick in the primary colour when detected, a grey cross when not.
void paintStatusSide(QPainter& painter, const QRectF& box, bool detected, const QColor& primary);
