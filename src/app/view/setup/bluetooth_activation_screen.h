#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// What the home window shows in place of everything while the phone's Bluetooth is off: the Android
// form or, everywhere else, the iOS form.
class BluetoothActivationScreen : public QWidget {
    Q_OBJECT
public:
    explicit BluetoothActivationScreen(QWidget* parent = nullptr);

    // The form shown: an AndroidScreen or an IosScreen.
    [[nodiscard]] QWidget* form() const { return form_; }

private:
    QWidget* form_ = nullptr;
};

// The common shape of both forms: a heading, why Bluetooth is needed, and one button.
class BluetoothActivationForm : public QWidget {
    Q_OBJECT
public:
    BluetoothActivationForm(const QString& text, QWidget* parent);

    [[nodiscard]] QPushButton* button() const { return button_; }
    [[nodiscard]] QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* text_ = nullptr;
    QPushButton* button_ = nullptr;
};

// On Android: the button opens the phone's Bluetooth settings and leaves the page; once the user comes
// back with Bluetooth on, the home window shows its own layout again.
class AndroidScreen : public BluetoothActivationForm {
    Q_OBJECT
public:
    explicit AndroidScreen(QWidget* parent = nullptr);
};

// On iOS: the button leads to the page that shows where to switch Bluetooth on.
class IosScreen : public BluetoothActivationForm {
    Q_OBJECT
public:
    explicit IosScreen(QWidget* parent = nullptr);
};
