/*
 * Ties lengths written in design pixels to the current scale. Each setter hands followScale a
 * closure that applies wMaxPx of the design value now and again on every scaleChanged while the
 * widget or layout lives. Gaps are spacer items resized in place, and images are drawn again at
 * each scale into the label that was first returned.
 */
#include "view/common/layout/scaled_lengths.h"

#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_gen_image.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

#include <memory>

#include <memory>

void setScaledMargins(QLayout* layout, QMarginsF design) {
    followScale(layout, [layout, design] {
        layout->setContentsMargins(wMaxPx(design.left()), wMaxPx(design.top()), wMaxPx(design.right()),
                                   wMaxPx(design.bottom()));
    });
}

void setScaledSpacing(QBoxLayout* layout, double design) {
    followScale(layout, [layout, design] { layout->setSpacing(wMaxPx(design)); });
}

void setScaledVerticalSpacing(QGridLayout* layout, double design) {
    followScale(layout, [layout, design] { layout->setVerticalSpacing(wMaxPx(design)); });
}

void addScaledSpacing(QBoxLayout* layout, double design) {
    // A 10-design-pixel gap grows with the view to at most 15 pixels and never drops below 10.
    addSpacingAtEachScale(layout, [design] { return wMaxPx(design); });
}

void addSpacingAtEachScale(QBoxLayout* layout, std::function<int()> lengthAtScale) {
    auto* gap = new QSpacerItem(0, 0);
    layout->addSpacerItem(gap);
    // The gap is fixed only along the layout's direction: in a horizontal box it gets a fixed
    // width and a height that may grow, in a vertical box the reverse. The direction is read once,
    // when the gap is added.
    const bool across =
        layout->direction() == QBoxLayout::LeftToRight || layout->direction() == QBoxLayout::RightToLeft;
    // The length function is moved into the closure, which calls it on each new scale.
    followScale(layout, [layout, gap, lengthAtScale = std::move(lengthAtScale), across] {
        const int length = lengthAtScale();
        if (across)
            gap->changeSize(length, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        else
            gap->changeSize(0, length, QSizePolicy::Minimum, QSizePolicy::Fixed);
        // changeSize alone does not reach a layout that already holds the spacer; invalidating
        // makes it measure the new gap.
        layout->invalidate();
    });
}

void setScaledFixedSize(QWidget* widget, QSizeF design) {
    followScale(
        widget, [widget, design] { widget->setFixedSize(wMaxPx(design.width()), wMaxPx(design.height())); });
}

void setScaledFixedHeight(QWidget* widget, double design) {
    followScale(widget, [widget, design] { widget->setFixedHeight(wMaxPx(design)); });
}

void setScaledFixedWidth(QWidget* widget, double design) {
    followScale(widget, [widget, design] { widget->setFixedWidth(wMaxPx(design)); });
}

void setScaledMaximumWidth(QWidget* widget, double design) {
    followScale(widget, [widget, design] { widget->setMaximumWidth(wMaxPx(design)); });
}

void setScaledMinimumWidth(QWidget* widget, double design) {
    followScale(widget, [widget, design] { widget->setMinimumWidth(wMaxPx(design)); });
}

void setScaledMinimumHeight(QWidget* widget, double design) {
    followScale(widget, [widget, design] { widget->setMinimumHeight(wMaxPx(design)); });
}

void setScaledMaximumHeight(QWidget* widget, double design) {
    followScale(widget, [widget, design] { widget->setMaximumHeight(wMaxPx(design)); });
}

void setScaledIconSize(QAbstractButton* button, double design) {
    followScale(button, [button, design] { button->setIconSize(QSize(wMaxPx(design), wMaxPx(design))); });
}

void keepLayoutHeight(QWidget* widget, QLayout* layout) {
    followScale(widget, [widget, layout] {
        // What the layout holds may have taken the new scale just before: its old measure is stale.
        layout->invalidate();
        // It is a minimum and not a fixed height, so the widget may still grow past what the
        // layout asks.
        widget->setMinimumHeight(layout->sizeHint().height());
    });
}

QLabel* scaledImage(const AssetGenImage& asset, std::optional<double> designWidth,
                    std::optional<double> designHeight, Qt::Alignment alignment, QWidget* parent) {
    // A missing design side stays missing when passed to asset.image; a given side is scaled with
    // the floor and cap of wMax.
    auto scaled = [](std::optional<double> design) -> std::optional<double> {
        if (!design) return std::nullopt;
        return wMax(*design);
    };
    QLabel* label =
        asset.image(scaled(designWidth), scaled(designHeight), std::nullopt, std::nullopt, alignment, parent);
    // The connection is bound to the label and ends when the label is deleted; the lambda holds
    // its own copy of the asset.
    QObject::connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, label,
                     [label, asset, designWidth, designHeight, alignment, scaled] {
                         // The same drawing at the new size, taken into the label the page holds.
                         std::unique_ptr<QLabel> fresh(asset.image(scaled(designWidth), scaled(designHeight),
                                                                   std::nullopt, std::nullopt, alignment));
                         // The throwaway label is deleted as the handler returns, after its pixmap
                         // and size are copied.
                         label->setPixmap(fresh->pixmap());
                         label->setFixedSize(fresh->size());
                     });
    return label;
}
