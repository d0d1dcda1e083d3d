#include "app_bench.h"
#include "view/common/layout/screen_scaling.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/my_dialog.h"
#include "view/firmware/on_window_close_dialog.h"
#include "view/notifications/mark_all_as_read_button.h"
#include "view/settings/init_app_dialog.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// The columns of a key's picture that hold its label: those where a pixel stands well apart from the
// key's own fill, the colour at the middle of its left edge.
std::pair<int, int> labelColumns(const QImage& key) {
    const QRgb fill = key.pixel(2, key.height() / 2);
    const auto apart = [fill](QRgb pixel) {
        return std::abs(qRed(pixel) - qRed(fill)) + std::abs(qGreen(pixel) - qGreen(fill)) +
                   std::abs(qBlue(pixel) - qBlue(fill)) >
               120;
    };
    int first = key.width();
    int last = -1;
    // The border and the rounded corners lie in the outer pixels; the label never does.
    for (int x = 3; x < key.width() - 3; ++x) {
        for (int y = 3; y < key.height() - 3; ++y) {
            if (!apart(key.pixel(x, y))) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return {first, last};
}

}  // namespace

// Every key of the question dialogs keeps its label clear of its edges, however long the label is
// and however narrow the window.
TEST(DialogKeys, EveryLabelKeepsItsInsetFromTheKeysEdges) {
    struct Case {
        const char* what;
        std::function<MyDialog*()> make;
    };
    const Case cases[] = {
        {"mark all as read", [] { return new MarkAllAsReadDialog; }},
        {"init app", [] { return new InitAppDialog; }},
        {"window close during an update", [] { return new OnWindowCloseDialog; }},
    };
    for (const QSize view : {AppBench::desktop, QSize(800, 600), AppBench::phone}) {
        for (const char* language : {"en", "ja"}) {
            AppBench app({.view = view, .language = QString::fromLatin1(language)});
            app.advance(std::chrono::seconds(3));
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << c.what << " " << language << " " << view.width());
                MyDialog* dialog = c.make();
                showCenteredModalDialogWithBackdrop(app.navigator().currentPage(), dialog);
                app.advance(std::chrono::milliseconds(400));
                const int inset = wMaxPx(16);
                for (QWidget* cell : {dialog->leftCell(), dialog->rightCell()}) {
                    auto* key = cell->findChild<QPushButton*>();
                    if (key == nullptr) continue;
                    SCOPED_TRACE(key->text().toStdString());
                    const QImage picture = key->grab().toImage();
                    const auto [first, last] = labelColumns(picture);
                    ASSERT_LE(first, last) << "the label is drawn";
                    EXPECT_GE(first, inset);
                    EXPECT_LE(last, picture.width() - 1 - inset);
                }
                dialog->finish();
                app.advance(std::chrono::milliseconds(400));
            }
        }
    }
}
