/*
 * Checks when DirectPaintTarget::find hands a painter the window's own picture. A probe widget
 * sits in a window with left and top margins of 20 and 30, and it calls find in each of its
 * paints. A whole repaint of the shown window gives an RGB32 picture and the area in window
 * coordinates. A partial repaint gives an empty target. So do an area reaching out of the window,
 * clipping, rotation, a grab, and a painter on a plain QImage.
 */
#include "view/common/pictures/direct_paint_target.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// A widget that looks for a direct target for `area` in each of its paints, with `prepare` applied to
// the painter first.
class Probe : public QWidget {
public:
    // In the probe's own coordinates; the window margins move it to (30, 40).
    QRectF area{10, 10, 40, 30};
    std::function<void(QPainter&)> prepare;
    // Empty means no paint has happened since the last reset. A value holds what find returned,
    // and that target may itself be empty.
    std::optional<DirectPaintTarget> found;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::darkGreen);
        if (prepare) prepare(painter);
        found = DirectPaintTarget::find(painter, area);
    }
};

struct ProbeWindow {
    QWidget window;
    // Ownership passes to the window once the layout adds the probe.
    Probe* probe = new Probe;

    ProbeWindow() {
        window.resize(200, 150);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(20, 30, 0, 0);
        layout->addWidget(probe);
        window.show();
        paint();
    }
    void paint() {
        // Reset first so that a value afterwards proves a paint happened in this round.
        probe->found.reset();
        QApplication::processEvents();
    }
};

TEST(DirectPaintTarget, AWholeRepaintInTheWindowWritesStraightIntoTheWindowsPicture) {
    ProbeWindow shown;
    ASSERT_TRUE(shown.probe->found.has_value());
    const DirectPaintTarget& target = *shown.probe->found;
    ASSERT_TRUE(target);
    EXPECT_EQ(target.picture->format(), QImage::Format_RGB32);
    // 10 + 20 left margin = 30 and 10 + 30 top margin = 40; the size is unchanged.
    EXPECT_EQ(target.area, QRect(30, 40, 40, 30)) << "the area where the widget lies in its window";
}

TEST(DirectPaintTarget, NoneWhereWritingStraightInCouldReachWhatThisPaintMayNotChange) {
    struct Case {
        const char* what;
        std::function<void(ProbeWindow&)> act;
    };
    const Case cases[] = {
        {"a repaint of only part of the area",
         [](ProbeWindow& shown) {
             // The updated rect (0,0,20,20) covers only the corner of the area (10,10,40,30).
             shown.probe->update(QRect(0, 0, 20, 20));
             shown.paint();
         }},
        {"an area reaching out of the widget's window",
         [](ProbeWindow& shown) {
             // In window coordinates this area ends at 270,230, past the 200×150 window.
             shown.probe->area = QRectF(150, 100, 100, 100);
             shown.probe->update();
             shown.paint();
         }},
        {"a painter that clips",
         [](ProbeWindow& shown) {
             shown.probe->prepare = [](QPainter& painter) { painter.setClipRect(0, 0, 30, 30); };
             shown.probe->update();
             shown.paint();
         }},
        {"a painter that rotates",
         [](ProbeWindow& shown) {
             shown.probe->prepare = [](QPainter& painter) { painter.rotate(10); };
             shown.probe->update();
             shown.paint();
         }},
        {"a grab of a widget that is not opaque, painted into a picture with transparency",
         [](ProbeWindow& shown) {
             // Reset so that any value must come from the grab's paint into a separate picture,
             // not the window.
             shown.probe->found.reset();
             (void)shown.probe->grab();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProbeWindow shown;
        c.act(shown);
        // Every case must have painted, or the check on the target below would prove nothing.
        ASSERT_TRUE(shown.probe->found.has_value()) << "painted";
        EXPECT_FALSE(*shown.probe->found);
    }
}

TEST(DirectPaintTarget, NoneOnAPicturePaintedOnItsOwnOrOneWithTransparency) {
    // Whether the picture is opaque or not, a painter on a QImage of its own never gets a target.
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage picture(100, 100, format);
        QPainter painter(&picture);
        EXPECT_FALSE(DirectPaintTarget::find(painter, QRectF(10, 10, 20, 20))) << format;
    }
}

}  // namespace
