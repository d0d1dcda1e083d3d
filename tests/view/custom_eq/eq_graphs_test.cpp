/*
 * Tests the equalizer graph code in four parts: equality of value lists, how values map to point
 * positions in the full and compact painters, Catmull-Rom smoothing, and splitting paths into
 * dashes. The pure functions are checked against worked numbers. The painters are checked pixel by
 * pixel: render() paints them over black and brightestRow() finds their line. Widget tests first
 * build a GraphBench, which holds a HolderTestContext and applies theme colours. Widget sizes are
 * given through wMaxPx, so the expectations follow screen scaling.
 */
#include "view/custom_eq/compact_eq_graph.h"
#include "view/custom_eq/compact_eq_graph_painter.h"
#include "view/custom_eq/eq_graph.h"
#include "view/custom_eq/eq_graph_background.h"
#include "view/custom_eq/eq_graph_blocks.h"
#include "view/custom_eq/eq_graph_painter.h"

#include "holder_test_context.h"
#include "view/common/layout/screen_scaling.h"
#include "view_model/color_roles.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr Argb kPrimary = 0xFFE0457B;

// A graph painted on black, `size` big, in a vivid primary colour.
template <class Painter>
QImage render(const Painter& graph, QSize size) {
    // The black fill is the baseline: the tests compare pixels against Qt::black to tell "nothing
    // drawn" from "something drawn".
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    graph.paint(painter, QSizeF(size));
    return image;
}

// The row of the brightest pixel in a column.
int brightestRow(const QImage& image, int x) {
    // Starting at row 0 and replacing only on a strictly brighter pixel keeps the topmost row on
    // ties. An all-black column therefore yields 0, which the empty-list check relies on.
    int best = 0;
    for (int y = 1; y < image.height(); ++y) {
        if (image.pixelColor(x, y).value() > image.pixelColor(x, best).value()) best = y;
    }
    return best;
}

struct GraphBench {
    HolderTestContext holders;
    // Six theme colours with kPrimary first, so line pixels can be matched against its hue.
    GraphBench() { applyThemeColors({kPrimary, 0xFF303030, 0xFF202020, 0xFF303030, 0xFF191919, 0xFF191919}); }
};

}  // namespace

TEST(EqGraphs, ListsAreEqualOnlyElementByElementAndNaNNeverIs) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> withNan{1, nan, 3};
    struct Case {
        const char* name;
        std::vector<double> a, b;
        bool equal;
    };
    // NaN never compares equal to itself, so NaN at the same place gives false. 0.0 == -0.0 holds,
    // so signed zeros count as one value. Empty lists of equal length count as equal.
    const Case cases[] = {
        {"equal values", {12, 12, 3.5}, {12, 12, 3.5}, true},
        {"one value differs", {12, 12, 3.5}, {12, 12, 3.4}, false},
        {"other length", {12, 12}, {12, 12, 12}, false},
        {"both empty", {}, {}, true},
        {"NaN in both at one place", {1, nan, 3}, {1, nan, 3}, false},
        {"signed zeros are one number", {0.0}, {-0.0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(listEquals(c.a, c.b), c.equal);
    }
    // Even with a NaN inside, the very same list object is expected to be equal to itself, unlike
    // two separate lists holding NaN.
    EXPECT_TRUE(listEquals(withNan, withNan)) << "one list is equal to itself";
}

TEST(EqGraphs, ValuesMapToSidesAndPlacesByTheirCount) {
    const QSizeF size(110, 290);
    struct Case {
        int count;
        int perSide;
        std::size_t rear;
        double lastFrontX;
    };
    // The first half of the values goes to the front and the second half to the rear. For 24
    // values that is 12 per side; 23 gives 11 per side and value 22 is dropped; a single value
    // gives one front point at x 0 and no rear.
    const Case cases[] = {{24, 12, 12, 110}, {12, 6, 6, 110}, {23, 11, 11, 110}, {1, 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Value i is i, so a point tells which value it shows; the last of 23 must be ignored.
        std::vector<double> values;
        for (int i = 0; i < c.count; ++i) values.push_back(i);
        const EqGraphPainter::Points points = EqGraphPainter::pointsFor(values, size);
        EXPECT_EQ(points.perSide, c.perSide);
        ASSERT_EQ(points.front.size(), static_cast<std::size_t>(c.perSide));
        ASSERT_EQ(points.rear.size(), c.rear);
        EXPECT_EQ(points.front.front().x(), 0);
        EXPECT_DOUBLE_EQ(points.front.back().x(), c.lastFrontX);
        // Inverts the full graph's mapping y = h − (v + 2) / 29 · h, so values −2 through 27 span
        // the height. For example, v = 12 gives 14/29 · 290 = 140 above the bottom, which is y =
        // 150.
        const auto valueAt = [&](const QPointF& p) {
            return (size.height() - p.y()) / size.height() * 29 - 2;
        };
        EXPECT_NEAR(valueAt(points.front.back()), c.perSide - 1, 1e-9);
        if (c.rear > 0) {
            EXPECT_EQ(points.rear.back().x(), points.front.back().x()) << "rear on the front's places";
            // The rear's first point holds value perSide, so the rear continues exactly where the
            // front's values stop.
            EXPECT_NEAR(valueAt(points.rear.front()), c.perSide, 1e-9);
            EXPECT_NEAR(valueAt(points.rear.back()), 2 * c.perSide - 1, 1e-9);
        }
    }
    // Flat is 14/29 of the height above the bottom; the full graph does not clamp, the compact one does.
    EXPECT_DOUBLE_EQ(EqGraphPainter::pointsFor({12.0}, size).front.front().y(), 290 - 140);
    // A value of 30 maps to 32/29 · 290 = 320 above the bottom, so y is −30: the full graph draws
    // above its own box.
    EXPECT_LT(EqGraphPainter::pointsFor({30.0}, size).front.front().y(), 0);
    // The compact painter maps 0–24 onto the height and clamps. 30 goes to the top (0), −3 to the
    // bottom (290), and 12 to 145. Twelve points span the full width, so the last one sits at x
    // 110.
    const auto compact = CompactEqGraphPainter::pointsFor({30, -3, 12, 0, 0, 0, 0, 0, 0, 0, 0, 24}, size);
    EXPECT_EQ(compact[0].y(), 0);
    EXPECT_EQ(compact[1].y(), 290);
    EXPECT_EQ(compact[2].y(), 145);
    EXPECT_DOUBLE_EQ(compact[11].x(), 110);
}

TEST(EqGraphs, ASmoothedPathRunsThroughEveryPointWithCatmullRomControls) {
    EXPECT_TRUE(createSmoothedPath({}).isEmpty());
    const QPainterPath one = createSmoothedPath({QPointF(3, 4)});
    // A single point gives only a moveTo and no curve.
    ASSERT_EQ(one.elementCount(), 1);
    EXPECT_TRUE(one.elementAt(0).isMoveTo());

    // P0 (0, 0), P1 (12, 24), P2 (24, 0), worked out by hand:
    // first segment  C1 = P0 + (P1 - P0) / 6 = (2, 4),   C2 = P1 - (P2 - P0) / 6 = (8, 24);
    // second segment C1 = P1 + (P2 - P0) / 6 = (16, 24), C2 = P2 - (P2 - P1) / 6 = (22, 4).
    const QPainterPath path = createSmoothedPath({QPointF(0, 0), QPointF(12, 24), QPointF(24, 0)});
    // The count is one moveTo plus two cubic segments of three elements each. Only the first
    // element of each segment is a CurveTo; the next two are its data.
    ASSERT_EQ(path.elementCount(), 7);
    const QPointF expected[] = {{0, 0}, {2, 4}, {8, 24}, {12, 24}, {16, 24}, {22, 4}, {24, 0}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(path.elementAt(i).x, expected[i].x(), 1e-9);
        EXPECT_NEAR(path.elementAt(i).y, expected[i].y(), 1e-9);
    }
    EXPECT_TRUE(path.elementAt(1).isCurveTo());
}

TEST(EqGraphs, DashesAreFiveLongWithTheGapBetween) {
    QPainterPath straight;
    straight.moveTo(0, 0);
    straight.lineTo(50, 0);
    struct Case {
        double gap;
        std::vector<std::pair<double, double>> dashes;
    };
    // With gap 5 the period is 10, so five dashes fit and the last ends at 45. With gap 4 the
    // period is 9, so dashes start at 0, 9 … 45, and the sixth ends exactly at the path's end, 50.
    const Case cases[] = {
        {5, {{0, 5}, {10, 15}, {20, 25}, {30, 35}, {40, 45}}},
        {4, {{0, 5}, {9, 14}, {18, 23}, {27, 32}, {36, 41}, {45, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        const auto pieces = dashPieces(straight, 5, c.gap);
        ASSERT_EQ(pieces.size(), c.dashes.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_NEAR(pieces[i].front().x(), c.dashes[i].first, 1e-9);
            EXPECT_NEAR(pieces[i].back().x(), c.dashes[i].second, 1e-9);
        }
    }
    // Each contour starts its own dashes.
    QPainterPath two = straight;
    two.moveTo(0, 10);
    two.lineTo(7, 10);
    // The 7-long second contour adds one dash (0–5), because dashing restarts at its moveTo rather
    // than carrying over the phase from the first contour.
    EXPECT_EQ(dashPieces(two, 5, 5).size(), 5u + 1u);
}

TEST(EqGraphs, AFlatFullGraphPaintsItsLineAtFourteenTwentyNinthsInThePrimaryColour) {
    GraphBench bench;
    // Twenty-four values of 12 lie flat at 140 above the bottom of a 290 image, so the line falls
    // on row 150, checked within a pixel.
    const QImage image = render(EqGraphPainter(std::vector<double>(24, 12)), QSize(290, 290));
    const int line = brightestRow(image, 145);
    EXPECT_NEAR(line, 290 - 140, 1);
    const QColor seen = image.pixelColor(145, line);
    EXPECT_NEAR(seen.hueF(), QColor::fromRgba(kPrimary).hueF(), 0.02);
    // The fill under the curve must be lit but at most a third as bright as the line.
    EXPECT_GT(seen.value(), 3 * image.pixelColor(145, 200).value()) << "the line stands out from the fill";
    EXPECT_EQ(image.pixelColor(145, 20), QColor(Qt::black)) << "nothing above the curve";
    EXPECT_NE(image.pixelColor(145, 200), QColor(Qt::black)) << "the fill below it";
    // Two renders of an empty list must match pixel for pixel.
    EXPECT_EQ(render(EqGraphPainter({}), QSize(50, 50)), render(EqGraphPainter({}), QSize(50, 50)));
    EXPECT_EQ(brightestRow(render(EqGraphPainter({}), QSize(50, 50)), 25), 0)
        << "an empty list draws nothing";
}

TEST(EqGraphs, TheCompactGraphEditsTheFrontForBothAndDrawsAnAbsentSideFlat) {
    GraphBench bench;
    std::vector<int> front(12, 18), rear(12, 6);
    const QSize size(220, 100);
    // Target both must paint exactly like target front. Target rear must differ, so the editable,
    // filled side follows the target.
    const QImage both = render(CompactEqGraphPainter(front, rear, OperationTarget::both), size);
    EXPECT_EQ(both, render(CompactEqGraphPainter(front, rear, OperationTarget::front), size));
    EXPECT_NE(both, render(CompactEqGraphPainter(front, rear, OperationTarget::rear), size));
    // The solid, filled side is the front: its line (18 of 24: a quarter down) is the brightest row.
    EXPECT_NEAR(brightestRow(both, 110), 25, 1);
    // A zero-width QImage is null, so this only checks that painting at that size returns a null
    // image without failing.
    EXPECT_TRUE(render(CompactEqGraphPainter(front, rear, OperationTarget::both), QSize(0, 10)).isNull());

    // With no values on either side, both sides default to twelve 12s, a flat line at half height,
    // and the card keeps a fixed height of wMaxPx(100).
    CompactEqGraph card(std::nullopt, std::nullopt, OperationTarget::front);
    card.resize(300, card.height());
    EXPECT_EQ(card.height(), wMaxPx(100));
    EXPECT_EQ(card.painter().front(), std::vector<int>(12, 12));
    EXPECT_EQ(card.painter().rear(), std::vector<int>(12, 12));
    const QRect graph = card.graphRect();
    // The graph rect is inset from the card: 30 on the left, 8 + 4 at the top, and 16 on the right
    // and bottom, each scaled.
    EXPECT_EQ(graph, card.rect().adjusted(wMaxPx(30), wMaxPx(8) + wMaxPx(4), -wMaxPx(16), -wMaxPx(16)));
    const QImage shot = card.grab().toImage();
    const int middle = graph.left() + graph.width() / 2;
    // Twelve 12s sit at half of the 0–24 scale, so the centre pixel of the graph rect lies on the
    // lines.
    const QColor line = shot.pixelColor(middle, graph.top() + graph.height() / 2);
    EXPECT_NEAR(line.hueF(), QColor::fromRgba(kPrimary).hueF(), 0.02) << "both flat lines at half height";
}

TEST(EqGraphs, AGraphRepaintsOnlyWhenItsValuesChange) {
    GraphBench bench;
    EqGraph graph(std::vector<double>(24, 12));
    // setValues reports whether the values changed; an equal list of the same length reports no
    // change.
    EXPECT_FALSE(graph.setValues(std::vector<double>(24, 12)));
    std::vector<double> moved(24, 12);
    moved[5] = 13;
    EXPECT_TRUE(graph.setValues(moved));
    EXPECT_FALSE(graph.setValues(moved));
    EXPECT_TRUE(graph.setValues(std::vector<double>(12, 12))) << "another length";
    const std::vector<double> withNan{std::numeric_limits<double>::quiet_NaN()};
    EXPECT_TRUE(graph.setValues(withNan));
    // Because NaN never compares equal, setting the same NaN list again still reports a change.
    EXPECT_TRUE(graph.setValues(withNan)) << "NaN is never equal";
}

TEST(EqGraphs, BlocksInsetTheirGraphOverTheGrid) {
    GraphBench bench;
    // The returned widget is raw, so the unique_ptr takes ownership and deletes it with its
    // children.
    std::unique_ptr<QWidget> row(eqGraphWithMemoryBackground(std::vector<double>(24, 12), wMax(80)));
    row->resize(320, row->height());
    row->show();
    // Processing events lets the layouts place the graph and the grid before their geometry is
    // read.
    QApplication::processEvents();
    EXPECT_EQ(row->height(), wMaxPx(80));
    auto* graph = row->findChild<EqGraph*>();
    ASSERT_NE(graph, nullptr);
    const QRect place(graph->mapTo(row.get(), QPoint(0, 0)), graph->size());
    // The graph is inset from the row by 24 left, 2 top, 4 right and 8 bottom, each scaled.
    EXPECT_EQ(place, row->rect().adjusted(wMaxPx(24), wMaxPx(2), -wMaxPx(4), -wMaxPx(8)));
    auto* grid = row->findChild<EqGraphBackground*>();
    ASSERT_NE(grid, nullptr);
    // In the row, the grid picture is stretched to the whole row rect.
    EXPECT_EQ(grid->pictureRect(), QRectF(row->rect())) << "stretched";

    std::unique_ptr<QWidget> square(eqGraphCompact(std::vector<double>(24, 12), wMax(50)));
    square->show();
    QApplication::processEvents();
    EXPECT_EQ(square->size(), QSize(wMaxPx(50), wMaxPx(50)));
    auto* squareGrid = square->findChild<EqGraphBackground*>();
    // The compact square uses cover fit: the picture matches the height and is wider than the
    // square, so it is cropped at the sides instead of squeezed.
    EXPECT_EQ(squareGrid->fit(), EqGraphBackground::Fit::cover);
    EXPECT_EQ(squareGrid->pictureRect().height(), square->height());
    EXPECT_GT(squareGrid->pictureRect().width(), square->width()) << "cut, not squeezed";
    auto* squareGraph = square->findChild<EqGraph*>();
    EXPECT_EQ(QRect(squareGraph->mapTo(square.get(), QPoint(0, 0)), squareGraph->size()),
              square->rect().adjusted(wMaxPx(4), wMaxPx(2), -wMaxPx(2), -wMaxPx(2)));
}
