#include "app_context.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_image.h"
#include "view/common/pictures/painted_icon.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cmath>

// Icons and pictures made before their widget shows on a screen (the link icon beside the set's name,
// the list's pictures) are drawn at the densest screen's pixel ratio, so that a screen scale of 2 shows
// them sharp, not as enlarged rasters. This suite runs once more with the screen scaled by 2.
TEST(ScreenPixelRatio, IconsAndPicturesAreDrawnAtTheScreensRatio) {
    AppContext context;
    const double ratio = qGuiApp->devicePixelRatio();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        ASSERT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()) << "the screen is scaled";
    }
    EXPECT_EQ(screensPixelRatio(), ratio);
    struct Case {
        const char* name;
        QImage drawn;
        QSize logical;
    };
    const Case cases[] = {
        {"the link icon", paintedIcon(PaintedIconShape::link, 20, Qt::white).toImage(), QSize(20, 20)},
        {"another painted icon", paintedIcon(PaintedIconShape::addCircle, 24, Qt::white).toImage(), QSize(24, 24)},
        {"a picture", AssetImage::image(QStringLiteral("images/038_settings_rx.svg"), QSize(24, 24)), QSize(24, 24)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.drawn.isNull());
        EXPECT_EQ(c.drawn.devicePixelRatio(), ratio);
        EXPECT_GE(c.drawn.width(), static_cast<int>(std::floor(c.logical.width() * ratio)))
            << "a pixel of the picture for each pixel of the screen";
        EXPECT_LE(std::abs(c.drawn.deviceIndependentSize().width() - c.logical.width()), 1.0);
    }
    // A widget that knows its screen still asks for its own ratio.
    EXPECT_EQ(paintedIcon(PaintedIconShape::link, 20, Qt::white, 3.0).width(), 60);
}
