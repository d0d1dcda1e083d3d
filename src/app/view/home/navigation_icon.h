#pragma once

#include "view_model/navigation_notifier.h"

#include <QColor>
#include <QWidget>

// The icon of a section in the home navigation, drawn in a colour: the section's picture, the bell
// for the notifications or the medical cross for the developer section. A selected item of the
// Cindral edition lays the edition's button picture behind it.
class NavigationIcon : public QWidget {
    Q_OBJECT
public:
    // `iconSize` is the icon's side in logical pixels; the widget may be larger and centres it.
    NavigationIcon(NavigationSection section, double iconSize, QWidget* parent = nullptr);

    // A new side, for a scale the window's size changed.
    void setIconSize(double iconSize);
    void setColor(QColor color);
    void setEditionPicture(bool shown);
    [[nodiscard]] QColor color() const { return color_; }
    [[nodiscard]] bool editionPicture() const { return editionPicture_; }

    // The picture of a section; empty for those drawn by the application.
    [[nodiscard]] static QString sectionImage(NavigationSection section);
    static constexpr const char* kEditionButtonPicture = "images/902_001_cn_button001.png";

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NavigationSection section_;
    double iconSize_;
    QColor color_ = QColor::fromRgba(0xE6FFFFFF);
    bool editionPicture_ = false;
};
