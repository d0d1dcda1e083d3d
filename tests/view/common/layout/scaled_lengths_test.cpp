/*
 * Checks that lengths set once in design pixels through the scaled-layout helpers follow each
 * later size given to ScreenScaling. Page builds one column with scaled margins, spacing, a
 * spacer, a fixed-size widget, a scaled image, two picture views, a button whose height is kept
 * with keepLayoutHeight, and a rolling counter. shown() activates the layout and reads every such
 * length into one Shown value. The test builds a page at 1024×768, configures a run of sizes, and
 * compares the result with a page built fresh at the last size. Each run sets 1024×768 again at
 * its end, so the next run starts from the same scale.
 */
#include "view/common/layout/scaled_lengths.h"

#include "holder_test_context.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/rolling_counter.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/common/text/my_text_styles.h"
#include "view/setup/playback_device_picture.h"
#include "view/setup/setup_picture.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The lengths a page built at 1024×768 shows, read after the window took `size`.
struct Shown {
    QMargins margins;
    int spacing;
    // Height of the spacer at index 1 of the column, read from its size hint.
    int gap;
    QSize fixed;
    QSize picture;
    // Read as the picture view's maximum size, the bound the scaled view is given, not its
    // laid-out size.
    QSize drawing;
    int playbackWidth;
    int buttonHeight;
    int counterHeight;
};

// Members are initialised in declaration order, so the column exists on root before the
// constructor adds any widget to it.
struct Page {
    QWidget root;
    QVBoxLayout* column = new QVBoxLayout(&root);
    QWidget* fixed = new QWidget;
    QLabel* picture = nullptr;
    // Pictures built at a size in design pixels: the drawing at 186×80, the playback picture at a
    // width of 420.
    SetupPictureView* drawing = SetupPictureView::scaled(SetupPicture::q50Set, QSizeF(186, 80));
    PlaybackDevicePictureView* playback = new PlaybackDevicePictureView(Model::xvq50, false, 420);
    QPushButton* button = new QPushButton;
    RollingCounter* counter = new RollingCounter(7, MyTextStyles::displayMedium());

    Page() {
        // Margins and spacing go on the column itself; neither adds an item, so the items counted
        // in shown() start with `fixed`.
        setScaledMargins(column, {0, 16, 0, 24});
        setScaledSpacing(column, 20);
        column->addWidget(fixed);
        addScaledSpacing(column, 50);
        setScaledFixedSize(fixed, {250, 32});
        picture = scaledImage(AssetImages::a038SettingsQ50TxRx, 300);
        column->addWidget(picture);
        column->addWidget(drawing);
        column->addWidget(playback);
        // A button holding a picture above a label, as high as both at every scale.
        auto* inside = new QVBoxLayout(button);
        inside->setContentsMargins(12, 12, 12, 12);
        inside->setSpacing(6);
        inside->addWidget(SetupPictureView::scaled(SetupPicture::q20Set, QSizeF(198, 108), button));
        auto* name = new QLabel(QStringLiteral("XV-Q50"), button);
        MyTextStyles::titleMedium().applyTo(*name);
        inside->addWidget(name);
        // The button's minimum height follows its inner layout; shown() reads it as buttonHeight.
        keepLayoutHeight(button, inside);
        column->addWidget(button);
        column->addWidget(counter);
    }

    Shown shown() {
        // Applies the current sizes before they are read; without it the values could be those
        // left by an earlier size.
        column->activate();
        // Index 0 is `fixed` and index 1 the spacer added by addScaledSpacing; adding an item
        // before them shifts it, and spacerItem() is then null.
        const auto* gap = column->itemAt(1)->spacerItem();
        return {column->contentsMargins(),
                column->spacing(),
                gap->sizeHint().height(),
                fixed->size(),
                picture->size(),
                drawing->maximumSize(),
                playback->sizeHint().width(),
                button->minimumHeight(),
                counter->sizeHint().height()};
    }
};

void expectSame(const Shown& a, const Shown& b) {
    EXPECT_EQ(a.margins, b.margins);
    EXPECT_EQ(a.spacing, b.spacing);
    EXPECT_EQ(a.gap, b.gap);
    EXPECT_EQ(a.fixed, b.fixed);
    EXPECT_EQ(a.picture, b.picture);
    EXPECT_EQ(a.drawing, b.drawing);
    EXPECT_EQ(a.playbackWidth, b.playbackWidth);
    EXPECT_EQ(a.buttonHeight, b.buttonHeight);
    EXPECT_EQ(a.counterHeight, b.counterHeight);
}

}  // namespace

// Lengths a page set once in design pixels follow each later size of the window, however many come in
// a row: the page built at 1024×768 and resized ends as one built at the last size.
TEST(ScaledLengths, APageBuiltAtOneSizeEndsAsOneBuiltAtTheLastSize) {
    // Each run is a row of window sizes given one after another; the third ends back at 1024×768,
    // where the page must end as it began.
    const std::vector<std::vector<QSizeF>> runs = {
        {{1366, 700}},
        {{1366, 700}, {1590, 990}},
        {{1366, 700}, {1024, 768}},
        {{1590, 990}, {1200, 800}, {1440, 900}},
    };
    for (const auto& sizes : runs) {
        SCOPED_TRACE(sizes.back().width());
        // Each run gets its own holders context.
        HolderTestContext holders;
        ScreenScaling::instance().configure({1024, 768});
        Page resized;
        const Shown first = resized.shown();
        // Only the scaling changes here; the page is not rebuilt, so what follows tests that its
        // lengths follow the new size.
        for (const QSizeF& size : sizes) ScreenScaling::instance().configure(size);
        const Shown afterResizes = resized.shown();
        Page opened;
        expectSame(afterResizes, opened.shown());
        // When the last size differs from the build size the margins must have moved, or both
        // pages could be equal only because nothing scales; for the run ending at 1024×768 the
        // check is skipped.
        if (sizes.back() != QSizeF(1024, 768)) {
            EXPECT_NE(first.margins, afterResizes.margins);
        }
        ScreenScaling::instance().configure({1024, 768});
    }
}
