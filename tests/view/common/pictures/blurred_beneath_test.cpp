#include "view/common/pictures/blurred_beneath.h"

#include <QImage>
#include <QPoint>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Black, with white points at `points`.
QImage pointsOnBlack(QSize size, std::initializer_list<QPoint> points) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    for (const QPoint point : points) image.setPixel(point, 0xFFFFFFFF);
    return image;
}

}  // namespace

// A blur of sigma 1 spreads a point by the weights 6, 4 and 1 (in 16ths) each way; at an edge the
// picture goes on as its last pixel.
TEST(BlurredArea, SpreadsAPointAsAGaussianOfSigmaOneWithItsEdgesClamped) {
    struct Case {
        const char* name;
        QImage source;
        QPoint at;
        int grey;
    };
    const QImage centred = pointsOnBlack({15, 15}, {{7, 7}});
    const Case cases[] = {
        {"the point itself", centred, {7, 7}, 36},         // 6 x 6
        {"one beside it", centred, {8, 7}, 24},            // 6 x 4
        {"two above it", centred, {7, 5}, 6},              // 1 x 6
        {"one across the diagonal", centred, {6, 8}, 16},  // 4 x 4
        {"three beside it, out of reach", centred, {10, 7}, 0},
        {"a point in the corner", pointsOnBlack({15, 15}, {{0, 0}}), {0, 0}, 121},  // 11 x 11
        {"a flat picture stays flat", QImage(), {3, 12}, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage source = c.source;
        if (source.isNull()) {
            source = QImage(15, 15, QImage::Format_ARGB32_Premultiplied);
            source.fill(Qt::white);
        }
        const QImage blurred = blurredArea(source, source.rect());
        ASSERT_EQ(blurred.size(), source.size());
        const QRgb pixel = blurred.pixel(c.at);
        EXPECT_EQ(qRed(pixel), c.grey);
        EXPECT_EQ(qGreen(pixel), c.grey);
        EXPECT_EQ(qBlue(pixel), c.grey);
        EXPECT_EQ(qAlpha(pixel), 255);
    }
}

// The veil blurs only the places the toolkit repaints: a part blurred alone equals the same part of
// the whole, at the picture's edges too.
TEST(BlurredArea, APartBlurredAloneEqualsThatPartOfTheWhole) {
    QImage source(40, 30, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator random(7);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, 0xFF000000 | random.bounded(0x1000000));
    const QImage whole = blurredArea(source, source.rect());
    for (const QRect part :
         {QRect(5, 7, 20, 13), QRect(0, 0, 4, 4), QRect(37, 2, 3, 28), QRect(10, 29, 30, 1)}) {
        SCOPED_TRACE(testing::Message()
                     << part.x() << "," << part.y() << " " << part.width() << "x" << part.height());
        EXPECT_EQ(blurredArea(source, part), whole.copy(part));
    }
}
