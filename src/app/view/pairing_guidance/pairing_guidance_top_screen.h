#pragma once

#include <QList>
#include <QWidget>

class GuidanceBaseScreen;
class QPushButton;

// The start of pairing a second neck speaker: what it brings, which products can do it, and a way in.
class PairingGuidanceTopScreen : public QWidget {
    Q_OBJECT
public:
    explicit PairingGuidanceTopScreen(QWidget* parent = nullptr);

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }
    [[nodiscard]] const QList<QPushButton*>& productButtons() const { return products_; }

    // Opens `address` in the external browser; an address that cannot be opened is logged and
    // otherwise ignored.
    static void launchUrl(const QString& address);

private:
    QPushButton* productButton(const QString& label, const QString& note, const QString& address, QWidget* parent);

    GuidanceBaseScreen* frame_ = nullptr;
    QList<QPushButton*> products_;
};
