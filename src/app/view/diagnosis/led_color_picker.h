#pragma once

#include <QColor>
#include <QWidget>

class QLineEdit;

// The lamp colour picker of the developer page: an area of saturation and value, a hue slider, an
// indicator of the colour and a field for its six hexadecimal digits. Lamps have no alpha, so neither
// has the picker. Only the user's changes are reported; setColor() is silent.
class LedColorPicker : public QWidget {
    Q_OBJECT
public:
    explicit LedColorPicker(QColor color, QWidget* parent = nullptr);

    [[nodiscard]] QColor color() const { return color_; }
    void setColor(const QColor& color);

    // The parts, for tests and pictures.
    [[nodiscard]] QWidget* saturationValueArea() const { return area_; }
    [[nodiscard]] QWidget* hueSlider() const { return hue_; }
    [[nodiscard]] QWidget* indicator() const { return indicator_; }
    [[nodiscard]] QLineEdit* hexField() const { return hex_; }

    // Hue 0-359 (-1 keeps the hue of a grey), saturation and value 0-255.
    [[nodiscard]] int hueValue() const { return hueValue_; }
    [[nodiscard]] int saturation() const { return saturation_; }
    [[nodiscard]] int value() const { return value_; }
    // The user picked hue, saturation and value: shows them and reports the colour.
    void pick(int hue, int saturation, int value);

signals:
    void colorChanged(const QColor& color);

private:
    void showState();
    void onHexEdited();

    // The colour as given or picked; hue, saturation and value place the markers.
    QColor color_;
    int hueValue_ = 0;
    int saturation_ = 0;
    int value_ = 0;
    QWidget* area_ = nullptr;
    QWidget* hue_ = nullptr;
    QWidget* indicator_ = nullptr;
    QLineEdit* hex_ = nullptr;
};
