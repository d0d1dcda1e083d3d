#include "host/rlottie_animation_loader.h"

#include "log_capture.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(RlottieAnimationLoader, PlaysTheMascotAnimationFrameByFrame) {
    RlottieAnimationLoader loader;
    const auto composition = loader.load(QStringLiteral(":/assets/plimb.json"));
    ASSERT_TRUE(composition);
    EXPECT_EQ(composition->duration(), 2967ms);
    EXPECT_EQ(composition->size(), QSize(110, 160));

    // Frame 0 looks ahead with open eyes; frame 42 of 89 is the middle of a blink.
    const QImage open = composition->render(0.0, QSize(110, 160));
    const QImage blink = composition->render(42.0 / 89.0, QSize(110, 160));
    ASSERT_EQ(open.size(), QSize(110, 160));
    const QColor eyeOpen = open.pixelColor(41, 77);
    const QColor eyeShut = blink.pixelColor(41, 77);
    EXPECT_GT(eyeOpen.lightness(), 200) << "white of the eye";
    EXPECT_LT(eyeShut.lightness(), 200) << "the lid covers the white";
    EXPECT_GT(eyeShut.blue(), eyeShut.green()) << "in the body colour";
    EXPECT_EQ(open.pixelColor(2, 2).alpha(), 0) << "the corners stay transparent";
}

// The picture's memory is not cleared before the player draws: whatever an earlier frame left there must
// not show in the margins of a frame of another shape, nor where the frame itself is transparent.
TEST(RlottieAnimationLoader, AFrameLeavesNothingOfEarlierPicturesInItsMargins) {
    RlottieAnimationLoader loader;
    const auto composition = loader.load(QStringLiteral(":/assets/plimb.json"));
    ASSERT_TRUE(composition);
    for (int round = 0; round < 3; ++round) {
        {
            QImage earlier(QSize(330, 160), QImage::Format_ARGB32_Premultiplied);
            earlier.fill(Qt::red);
        }
        const QImage wide = composition->render(0.0, QSize(330, 160));
        ASSERT_EQ(wide.size(), QSize(330, 160));
        for (const QPoint margin : {QPoint(0, 0), QPoint(50, 80), QPoint(280, 80), QPoint(329, 159)})
            EXPECT_EQ(wide.pixelColor(margin).alpha(), 0) << margin.x() << "," << margin.y();
        EXPECT_GT(wide.pixelColor(110 + 41, 77).lightness(), 200) << "the eye, centred";
    }
}

// Drawn into an opaque picture, a frame replaces its area with what the frame looks like over black and
// leaves the rest of the picture as it was, whether the area spans whole lines (drawn straight in) or not.
TEST(RlottieAnimationLoader, AFrameDrawnIntoAPictureLooksAsTheFrameOverBlack) {
    RlottieAnimationLoader loader;
    const auto composition = loader.load(QStringLiteral(":/assets/plimb.json"));
    ASSERT_TRUE(composition);
    for (const QRect area : {QRect(40, 20, 110, 160), QRect(0, 20, 300, 160)}) {
        SCOPED_TRACE(area.width());
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(Qt::red);
        composition->renderInto(42.0 / 89.0, picture, area);

        QImage expected(area.size(), QImage::Format_RGB32);
        expected.fill(Qt::black);
        QPainter(&expected).drawImage(0, 0, composition->render(42.0 / 89.0, area.size()));
        EXPECT_EQ(picture.copy(area), expected);
        int changedOutside = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                changedOutside += !area.contains(x, y) && picture.pixelColor(x, y) != QColor(Qt::red);
        EXPECT_EQ(changedOutside, 0);
        EXPECT_EQ(picture.pixelColor(area.topLeft() + QPoint(2, 2)), QColor(Qt::black))
            << "a transparent corner";
    }
}

TEST(RlottieAnimationLoader, UnreadableOrInvalidFilesGiveNothing) {
    QTemporaryDir dir;
    QFile broken(dir.filePath("broken.json"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{\"v\":\"5.7.4\",\"layers\":");
    broken.close();
    for (const QString& path : {dir.filePath("missing.json"), broken.fileName()}) {
        SCOPED_TRACE(path.toStdString());
        LogCapture log;
        RlottieAnimationLoader loader;
        EXPECT_FALSE(loader.load(path));
        EXPECT_FALSE(log.lines().isEmpty());
    }
}

}  // namespace
