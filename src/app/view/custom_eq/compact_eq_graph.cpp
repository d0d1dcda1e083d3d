/*
 * Builds the graph card from three layers: the card paints its own dark rounded fill, an
 * EqGraphBackground child holds the grid picture, and a Curves child above it draws the card's
 * CompactEqGraphPainter. setValues swaps in a new painter and repaints only the curve layer.
 * resizeEvent lays the curve layer on graphRect and sizes the grid so that its 24 and 0 lines meet
 * that rect's top and bottom edges.
 */
#include "view/custom_eq/compact_eq_graph.h"

#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/custom_eq/eq_graph_background.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr double kCornerRadius = 8;
// Where the tall grid picture draws its lines for 24 and 0, in its own height.
constexpr double kGridPictureHeight = 348;
constexpr double kGridTopLine = 14;
constexpr double kGridBottomLine = 334;

// A missing side becomes twelve values of 12, the middle of the painter's 0..24 range, so it draws
// as a flat line across the middle.
std::vector<int> orFlat(std::optional<std::vector<int>> values) {
    return values ? std::move(*values) : std::vector<int>(12, 12);
}

}  // namespace

// The curves, on a layer of their own above the grid.
class CompactEqGraph::Curves : public QWidget {
public:
    explicit Curves(CompactEqGraph& card) : QWidget(&card), card_(card) {
        // Clicks pass through this layer to the card beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Draws with whatever painter the card holds at paint time, so a painter replaced by
        // setValues shows on the next repaint.
        card_.painter_.paint(painter, QSizeF(size()));
    }

private:
    CompactEqGraph& card_;
};

CompactEqGraph::CompactEqGraph(std::optional<std::vector<int>> front, std::optional<std::vector<int>> rear,
                               OperationTarget target, QWidget* parent)
    : QWidget(parent), painter_(orFlat(std::move(front)), orFlat(std::move(rear)), target) {
    setObjectName(QStringLiteral("CompactEqGraph"));
    setFixedHeight(wMaxPx(100));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    background_ = new EqGraphBackground(AssetImages::a013007EqualizerBackgroundArea.path(),
                                        EqGraphBackground::Fit::stretch, this);
    curves_ = new Curves(*this);
}

void CompactEqGraph::setValues(std::optional<std::vector<int>> front, std::optional<std::vector<int>> rear,
                               OperationTarget target) {
    painter_ = CompactEqGraphPainter(orFlat(std::move(front)), orFlat(std::move(rear)), target);
    curves_->update();
}

QRect CompactEqGraph::graphRect() const {
    // The curve area: scaled 30 in from the left, 8 + 4 from the top, 16 from the right and 8 + 8
    // from the bottom.
    return rect().adjusted(wMaxPx(30), wMaxPx(8) + wMaxPx(4), -wMaxPx(16), -wMaxPx(8) - wMaxPx(8));
}

void CompactEqGraph::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The grid's top and bottom lines (24 and 0) lie on the curves' top and bottom; the grid is moved
    // 8 left, so its scale sits beside the curves.
    const QRect curves = graphRect();
    const double gridHeight = curves.height() * kGridPictureHeight / (kGridBottomLine - kGridTopLine);
    const double gridTop = curves.top() - gridHeight * kGridTopLine / kGridPictureHeight;
    background_->setGeometry(-wMaxPx(8), static_cast<int>(std::lround(gridTop)), width(),
                             static_cast<int>(std::lround(gridHeight)));
    curves_->setGeometry(curves);
}

void CompactEqGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    // The card's own fill lies under both child layers, since children paint after their parent.
    painter.fillPath(card, QColor(0, 0, 0, 138));
}
