/*
 * Builds the dialog's graph blocks. gridBlock puts a grid background and an inset holder in the
 * same grid cell, so the child lies over the picture, and the public functions choose the fit,
 * inset and size and wrap a new EqGraph in the block.
 */
#include "view/custom_eq/eq_graph_blocks.h"

#include "view/common/layout/scaled_lengths.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/custom_eq/eq_graph.h"
#include "view/custom_eq/eq_graph_background.h"

#include <QGridLayout>

#include <cmath>

namespace {

// A box of the given height (and width, when given) with the grid behind and `child` inset over it.
QWidget* gridBlock(QWidget* child, EqGraphBackground::Fit fit, QMarginsF inset, int height, int width,
                   QWidget* parent) {
    auto* block = new QWidget(parent);
    block->setFixedHeight(height);
    // A width of 0 leaves the width to the layout, as eqGraphMemoryBase asks.
    if (width > 0) block->setFixedWidth(width);
    auto* layers = new QGridLayout(block);
    layers->setContentsMargins(0, 0, 0, 0);
    // The background is added to cell 0,0 before the holder, so the holder and its child paint
    // over it.
    layers->addWidget(new EqGraphBackground(AssetImages::a013007EqualizerBackgroundArea.path(), fit, block),
                      0, 0);
    auto* holder = new QWidget(block);
    auto* inner = new QGridLayout(holder);
    // Scaled margins keep the inset in step with the scaled heights.
    setScaledMargins(inner, inset);
    if (child != nullptr) inner->addWidget(child, 0, 0);
    layers->addWidget(holder, 0, 0);
    return block;
}

int px(double length) {
    // Rounds to the nearest whole pixel; e.g. 99.5 gives 100.
    return static_cast<int>(std::lround(length));
}

}  // namespace

QWidget* eqGraphMemoryBase(QWidget* child, double height, QWidget* parent) {
    return gridBlock(child, EqGraphBackground::Fit::stretch, QMarginsF(24, 2, 4, 8), px(height), 0, parent);
}

QWidget* eqGraphWithMemoryBackground(std::vector<double> values, double height, QWidget* parent) {
    return eqGraphMemoryBase(new EqGraph(std::move(values)), height, parent);
}

QWidget* eqGraphCompact(std::vector<double> values, double side, QWidget* parent) {
    return gridBlock(new EqGraph(std::move(values)), EqGraphBackground::Fit::cover, QMarginsF(4, 2, 2, 2),
                     px(side), px(side), parent);
}
