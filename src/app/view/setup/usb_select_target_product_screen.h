#pragma once

#include <QWidget>

class GuidanceBaseScreen;
class QPushButton;

// The first step of adding a set: which product family to add. Either choice leads to connecting it.
class USBSelectTargetProductScreen : public QWidget {
    Q_OBJECT
public:
    explicit USBSelectTargetProductScreen(QWidget* parent = nullptr);

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }
    [[nodiscard]] QPushButton* q50Button() const { return q50_; }
    [[nodiscard]] QPushButton* q20Button() const { return q20_; }

private:
    GuidanceBaseScreen* frame_ = nullptr;
    QPushButton* q50_ = nullptr;
    QPushButton* q20_ = nullptr;
};
