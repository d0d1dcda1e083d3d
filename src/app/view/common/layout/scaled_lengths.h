#pragma once

#include <QMarginsF>
#include <QSizeF>

#include <functional>
#include <optional>

class AssetGenImage;
class QAbstractButton;
class QBoxLayout;
class QGridLayout;
class QLabel;
class QLayout;
class QObject;
class QWidget;

// Lengths written in design pixels that a page sets once, when it is built, and that follow every later
// change of the window's scale by themselves: the page need not be built again for a new window size.

void setScaledMargins(QLayout* layout, QMarginsF design);
void setScaledSpacing(QBoxLayout* layout, double design);
void setScaledVerticalSpacing(QGridLayout* layout, double design);
// A fixed gap in the layout's direction.
void addScaledSpacing(QBoxLayout* layout, double design);
// The same for a gap of the length `length` gives at the scale in force.
void addSpacingAtEachScale(QBoxLayout* layout, std::function<int()> length);
void setScaledFixedSize(QWidget* widget, QSizeF design);
void setScaledFixedHeight(QWidget* widget, double design);
void setScaledFixedWidth(QWidget* widget, double design);
void setScaledMaximumWidth(QWidget* widget, double design);
void setScaledMinimumWidth(QWidget* widget, double design);
void setScaledMinimumHeight(QWidget* widget, double design);
void setScaledMaximumHeight(QWidget* widget, double design);
// A square icon of the design side.
void setScaledIconSize(QAbstractButton* button, double design);
// The widget is at least as high as its layout wants, at every scale: for a push button, which does not
// take its size from a layout of its own.
void keepLayoutHeight(QWidget* widget, QLayout* layout);

// `asset.image` for the box of the design size, drawn again at each new scale.
[[nodiscard]] QLabel* scaledImage(const AssetGenImage& asset, std::optional<double> designWidth,
                                  std::optional<double> designHeight = std::nullopt,
                                  Qt::Alignment alignment = Qt::AlignCenter, QWidget* parent = nullptr);
