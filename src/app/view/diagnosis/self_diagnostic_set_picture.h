#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class SearchingIndicator;

// The picture of the transmitter with the neck speaker that the first steps show, with what is done to
// it drawn over it: a magnifier lens held over the set (the overview), a search icon looking around (a
// restart and capture under way) or one large search icon (a capture under way).
class SelfDiagnosticSetPicture : public QWidget {
    Q_OBJECT
public:
    enum class Overlay { lens, searching, search };

    explicit SelfDiagnosticSetPicture(Overlay overlay, QWidget* parent = nullptr);

    [[nodiscard]] Overlay overlay() const { return overlay_; }
    // The looking-around icon; none for the other overlays.
    [[nodiscard]] SearchingIndicator* indicator() const { return indicator_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The picture and the room it takes, for the present scale.
    void applyScale();
    [[nodiscard]] QRectF pictureRect() const;

    Overlay overlay_;
    QPixmap picture_;
    SearchingIndicator* indicator_ = nullptr;
};
