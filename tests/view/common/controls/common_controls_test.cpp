/*
 * Tests the shared view controls: the blink and visibility animations, the auto-sizing label, the
 * rotating indicator, the switch and its list tile, the list item, the tooltip, the app bar and
 * the generated image constants. Each test creates a HolderTestContext, whose manual clock the
 * tests advance to step animations and timers in fixed amounts and whose pendingCount shows
 * running timers. Tests that measure text hold an AppFontsInForce so the program's own faces are
 * used. Widgets are placed in windows, sent synthetic events or rendered, and then checked by
 * geometry, pixels, clock state and the callbacks they fire.
 */
#include "view/app/navigator.h"
#include "view/common/controls/hoverable_list_item.h"
#include "view/common/controls/my_app_bar.h"
#include "view/common/controls/my_switch.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/animated_blink.h"
#include "view/common/motion/animated_visibility.h"
#include "view/common/motion/rotating_indicator.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/common/text/auto_size_label.h"

#include "app_fonts_in_force.h"
#include "edition_sets.h"
#include "holder_test_context.h"
#include "view/common/theme/app_theme_data.h"
#include "view_model/app_theme.h"
#include "view_model/color_roles.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using std::chrono::milliseconds;

TEST(AnimatedBlink, PulsesToThePrimaryColourAtOneFifthAndStopsAtZero) {
    HolderTestContext holders;
    AnimatedBlink blink(new QLabel(QStringLiteral("row")), true);
    const struct {
        int at;
        double alpha;
    } steps[] = {{250, 25.5}, {250, 51}, {250, 25.5}, {250, 0}, {500, 51}};
    for (const auto& step : steps) {
        holders.clock->advance(milliseconds(step.at));
        SCOPED_TRACE(holders.clock->now().count());
        EXPECT_NEAR(blink.backgroundColor().alphaF() * 255, step.alpha, 3.5);
        // Only the alpha moves; the RGB part stays the theme's primary colour at every step.
        EXPECT_EQ(blink.backgroundColor().rgb(), QColor::fromRgba(myColorPrimary()).rgb());
    }
    blink.setBlinking(false);
    // Turning blinking off clears the background at once, with no fade-out.
    EXPECT_EQ(blink.backgroundColor().alpha(), 0);
    EXPECT_FALSE(blink.animation().isRunning()) << "a still background needs no frames";
}

TEST(AnimatedVisibility, GrowsFromNothingAndShrinksBackOverHalfASecond) {
    HolderTestContext holders;
    auto* child = new QLabel(QStringLiteral("details"));
    child->setFixedHeight(40);
    AnimatedVisibility box(false, child);
    // Created hidden, the box asks for no height at all, even though its child is fixed at 40.
    EXPECT_EQ(box.sizeHint().height(), 0);
    box.setShown(true);
    holders.clock->advance(milliseconds(250));
    EXPECT_GT(box.presence(), 0.8) << "ease-out: most of the way at half time";
    EXPECT_LT(box.presence(), 1.0);
    // 250 + 300 = 550 ms is past the half-second animation, so the box has reached the child's
    // full height.
    holders.clock->advance(milliseconds(300));
    EXPECT_EQ(box.sizeHint().height(), 40);
    box.setShown(false);
    holders.clock->advance(milliseconds(250));
    EXPECT_GT(box.presence(), 0.8) << "ease-in: slow to start going";
    holders.clock->advance(milliseconds(300));
    EXPECT_EQ(box.sizeHint().height(), 0);
}

TEST(AnimatedVisibility, AWrappedTextGetsTheLinesItNeedsAtItsWidthAndWhenItGrows) {
    HolderTestContext holders;
    auto* child = new QWidget;
    auto* column = new QVBoxLayout(child);
    column->setContentsMargins(0, 0, 0, 0);
    auto* text = new QLabel(QStringLiteral("one short line"));
    text->setWordWrap(true);
    column->addWidget(text);
    AnimatedVisibility box(true, child);
    // The box is sized to one line at 120 pixels wide. Then the text changes without any explicit
    // resize.
    box.resize(120, box.sizeHint().height());
    const int oneLine = box.height();
    text->setText(QString(QStringLiteral("many words that wrap ")).repeated(12));
    // Flushing posted events runs the layout requests that the new text queued, so the box's new
    // height can be read.
    QCoreApplication::sendPostedEvents();
    EXPECT_GT(box.height(), 3 * oneLine) << "the new text takes many lines at 120 pixels";
    // The column has no margins, so the box's height should equal the label's own height for
    // width.
    EXPECT_EQ(box.height(), text->heightForWidth(120)) << "as many lines as the text needs at that width";
    EXPECT_EQ(child->height(), box.height()) << "nothing of the text is cut off";
}

TEST(AnimatedVisibility, AGoneSectionHoldsNoWidthSoANarrowPageStaysAsWideAsItsWindow) {
    HolderTestContext holders;
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    auto* banner = new QLabel(QString(QStringLiteral("a banner on one line ")).repeated(6));
    const int bannerWidth = banner->minimumSizeHint().width();
    // The banner's one-line width has to exceed 414 pixels, or the check below could not tell a
    // hidden banner from a shown one.
    ASSERT_GT(bannerWidth, 414);
    auto* box = new AnimatedVisibility(false, banner);
    column->addWidget(box);
    column->addWidget(new QLabel(QStringLiteral("card")));
    EXPECT_EQ(box->minimumSizeHint().width(), 0);
    EXPECT_LT(page.minimumSizeHint().width(), 414) << "a hidden banner does not widen the page";
    box->setShown(true);
    // 600 ms is past the animation's length, so the box is fully shown.
    holders.clock->advance(milliseconds(600));
    EXPECT_EQ(box->minimumSizeHint().width(), bannerWidth) << "shown, the section needs its child's width";
}

// A gone piece with a stand-in takes no room in the column it lies in, not even the column's spacing:
// alone or held by a widget of its own (a banner under the new-firmware key), the next piece follows the
// one before it at one spacing, as if the gone one were not there; shown, it takes its height and a
// spacing more.
TEST(AnimatedVisibility, AGonePieceTakesNoRoomNorSpacingInItsColumn) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held by a widget of its own" : "alone");
        HolderTestContext holders;
        QWidget page;
        auto* column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(13);
        auto* above = new QLabel(QStringLiteral("New firmware is available."));
        above->setFixedHeight(40);
        auto* child = new QLabel(QStringLiteral("A new app has been released."));
        child->setFixedHeight(30);
        auto* box = new AnimatedVisibility(false, child);
        QWidget* piece = box;
        if (!held) box->setStandIn(box);
        if (held) {
            piece = new QWidget;
            auto* holder = new QVBoxLayout(piece);
            holder->setContentsMargins(0, 0, 0, 0);
            holder->addWidget(box);
            box->setStandIn(piece);
        }
        auto* below = new QLabel(QStringLiteral("Sound Mode"));
        column->addWidget(above);
        column->addWidget(piece);
        column->addWidget(below);
        column->addStretch(1);
        page.resize(400, 300);
        page.show();
        QCoreApplication::sendPostedEvents();
        // geometry().bottom() is the last pixel row (top + height − 1), hence the +1. With the
        // piece gone, the label below sits just one 13-pixel spacing under the label above.
        EXPECT_EQ(below->y(), above->geometry().bottom() + 1 + 13) << "gone";
        box->setShown(true);
        holders.clock->advance(milliseconds(600));
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(child->isVisible());
        // Shown, the piece adds its child's fixed 30 pixels and one more 13-pixel spacing.
        EXPECT_EQ(below->y(), above->geometry().bottom() + 1 + 13 + 30 + 13) << "shown";
        box->setShown(false);
        holders.clock->advance(milliseconds(600));
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(below->y(), above->geometry().bottom() + 1 + 13) << "gone again";
    }
}

TEST(AutoSizeLabel, TheFittedSizeFollowsEachNewTextStyleAndWidth) {
    HolderTestContext holders;
    const QString longText = QString(QStringLiteral("many words that wrap ")).repeated(3).trimmed();
    TextStyle style;
    style.size = 20;
    const auto fontAt = [&](double size) {
        QFont font = style.font();
        font.setPixelSize(static_cast<int>(size));
        return font;
    };
    // Two lines of this width hold four fifths of the text at the full size, whatever the font.
    const int width = static_cast<int>(QFontMetricsF(fontAt(20)).horizontalAdvance(longText) * 0.4);
    AutoSizeLabel label(longText, style, 2, 8);
    // Two lines of this width cannot hold the whole text at 20 px, so the fitted size must be
    // below the full size but still above the least size of 8.
    const double shrunk = label.fittedFontSize(width);
    EXPECT_LT(shrunk, 20) << "the text does not fit two lines at the full size";
    ASSERT_GT(shrunk, 8) << "but it fits above the least size";
    EXPECT_LT(label.fittedFontSize(width * 2 / 3), shrunk) << "a narrower place, a smaller size";
    // Asking again for the same width must give exactly the same size.
    EXPECT_EQ(label.fittedFontSize(width), shrunk) << "the same width again, the same size";

    label.setText(QStringLiteral("short"));
    // A text that fits at once keeps the style's full size, and it must not inherit the long
    // text's shrunk size.
    EXPECT_EQ(label.fittedFontSize(width), 20) << "a short text keeps the full size at once";
    label.setText(longText);
    EXPECT_EQ(label.fittedFontSize(width), shrunk);
    // This height is measured with the 20 px style, to compare with the lines of the 9 px style
    // that follows.
    const int tall = label.heightForWidth(width);
    style.size = 9;
    label.setStyle(style);
    // The new style's 9 px full size becomes the upper bound, so an answer kept from the old style
    // would fail here.
    EXPECT_LE(label.fittedFontSize(width), 9) << "a new style is measured anew";
    EXPECT_LT(label.heightForWidth(width), tall) << "and its lines are lower";
}

// A long title takes the largest size at which its lines fit: one size more would take a line too
// many. A Japanese title, which has no spaces and breaks between its characters, is no exception.
TEST(AutoSizeLabel, ALongTextTakesTheLargestSizeItsLinesFit) {
    HolderTestContext holders;
    const AppFontsInForce faces;
    const TextStyle style = MyTextStyles::displayMedium();
    const QString texts[] = {
        QStringLiteral("Important: the service will pause for maintenance this Sunday morning, so playing "
                       "and syncing are unavailable for a while"),
        QStringLiteral(
            u"重要なお知らせ：今週の日曜日の午前中はメンテナンスのため、サービスを一時停止いたします。"
            u"ご不便をおかけしますが、ご理解をお願いいたします。")};
    // Counts the lines a word-wrapped QTextLayout needs for the text at a given pixel size and
    // width. The size is cut to whole pixels just as the label's font would be.
    const auto linesAt = [&](const QString& text, double size, int width) {
        QFont font = style.font();
        font.setPixelSize(static_cast<int>(size));
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        int lines = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
        return lines;
    };
    for (const QString& text : texts) {
        for (const int width : {230, 270, 310}) {
            SCOPED_TRACE(QStringLiteral("%1 wide: %2").arg(width).arg(text.left(12)).toStdString());
            AutoSizeLabel label(text, style, 3, 8);
            const double size = label.fittedFontSize(width);
            ASSERT_LT(size, style.size) << "the text is long enough to shrink";
            EXPECT_GT(size, 8) << "three lines of a larger size hold it";
            EXPECT_LE(linesAt(text, size, width), 3);
            // Together with the check above, this pins the fitted size within one pixel of the
            // largest size whose lines still fit in three.
            EXPECT_GT(linesAt(text, size + 1, width), 3) << "a size larger still would fit";
        }
    }
}

// A box lower than the text keeps its top lines whole and cuts the text at the bottom, whichever way it
// is aligned.
TEST(AutoSizeLabel, ABoxLowerThanTheTextCutsItAtTheBottom) {
    HolderTestContext holders;
    const TextStyle style = MyTextStyles::displayMedium();
    AutoSizeLabel label(QStringLiteral("[USB] Check the audio output"), style, 2, style.size);
    // Sixty percent of the one-line width forces the text onto its second line, and height is the
    // full height of both lines.
    const int width = label.sizeHint().width() * 6 / 10;
    const int height = label.heightForWidth(width);
    // Renders the label at a given height into a transparent image, so the two pictures can be
    // compared pixel for pixel.
    const auto pictureAt = [&](int boxHeight) {
        label.resize(width, boxHeight);
        QImage picture(label.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        label.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        return picture;
    };
    for (const Qt::Alignment alignment :
         {Qt::Alignment(Qt::AlignCenter), Qt::AlignBottom | Qt::AlignLeft, Qt::AlignTop | Qt::AlignLeft}) {
        SCOPED_TRACE(static_cast<int>(alignment));
        label.setAlignment(alignment);
        const QImage whole = pictureAt(height);
        const QImage low = pictureAt(height - 6);
        // The render six pixels lower must match the top rows of the full render exactly. That
        // holds only if the text keeps its top where it was and loses only its bottom rows.
        EXPECT_EQ(low, whole.copy(0, 0, width, height - 6));
    }
}

TEST(RotatingIndicator, TurnsOnceEveryTwoSecondsEasedWithinEachTurnOnlyWhileShown) {
    HolderTestContext holders;
    // The number of timers already pending before the indicator exists, used as the baseline for
    // whether it runs one of its own.
    const auto resting = holders.clock->pendingCount();
    NeckSpeakerRotatingIndicator indicator(80);
    holders.clock->advance(milliseconds(1000));
    EXPECT_EQ(holders.clock->pendingCount(), resting) << "made but not shown, it runs no timer";
    EXPECT_DOUBLE_EQ(indicator.angle(), 0);
    indicator.show();
    const struct {
        int at;
        double angle;
    } steps[] = {{1000, 180}, {500, 337.5}, {500, 0}, {1000, 180}};
    for (const auto& step : steps) {
        holders.clock->advance(milliseconds(step.at));
        SCOPED_TRACE(holders.clock->now().count());
        EXPECT_NEAR(indicator.angle(), step.angle, 12);
    }
    indicator.hide();
    EXPECT_EQ(holders.clock->pendingCount(), resting) << "hidden, it stops";
}

TEST(MySwitch, ATapAsksForTheOppositeAndTheKnobSlidesOver200Milliseconds) {
    HolderTestContext holders;
    std::vector<bool> asked;
    MySwitch control(false, [&](bool value) { asked.push_back(value); });
    // wMaxPx(44) is the switch's width as the layout code scales it.
    EXPECT_EQ(control.width(), wMaxPx(44));
    control.show();
    QTest::mouseClick(&control, Qt::LeftButton);
    // A click only asks for the opposite value through the callback; the test has to call setValue
    // for the knob to move.
    EXPECT_EQ(asked, std::vector<bool>{true});
    control.setValue(true);
    holders.clock->advance(milliseconds(100));
    EXPECT_GT(control.knobPosition(), 0.3);
    EXPECT_LT(control.knobPosition(), 0.7);
    holders.clock->advance(milliseconds(120));
    // 100 + 120 = 220 ms is past the 200 ms slide, so the knob has come to rest at the end.
    EXPECT_EQ(control.knobPosition(), 1.0);
}

// The space bar toggles as a tap does, once per press however long the bar is held (the system repeating
// the press with releases marked as repeats, or repeating only the press); other keys do not.
TEST(MySwitch, TheSpaceBarAsksForTheOppositeOncePerPress) {
    HolderTestContext holders;
    std::vector<bool> asked;
    MySwitch control(true, [&](bool value) { asked.push_back(value); });
    EXPECT_EQ(control.focusPolicy(), Qt::StrongFocus);
    const auto send = [&control](QEvent::Type type, bool repeat) {
        QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), repeat);
        QCoreApplication::sendEvent(&control, &key);
    };
    // The control's value stays true throughout because the callback only records what was asked,
    // so every request is for false.
    QTest::keyClick(&control, Qt::Key_Space);
    EXPECT_EQ(asked, std::vector<bool>{false});
    // Held, with repeated presses and releases marked as repeats.
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 3; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    EXPECT_EQ(asked, (std::vector<bool>{false, false}));
    // Held, with only the press repeated and not marked.
    for (int i = 0; i < 3; ++i) send(QEvent::KeyPress, false);
    send(QEvent::KeyRelease, false);
    EXPECT_EQ(asked, (std::vector<bool>{false, false, false}));
    // A release whose press another control took does nothing; nor do other keys.
    send(QEvent::KeyRelease, false);
    for (const Qt::Key other : {Qt::Key_Return, Qt::Key_Right, Qt::Key_A}) QTest::keyClick(&control, other);
    QTest::keyClick(&control, Qt::Key_Space, Qt::ControlModifier);
    // The other keys and Ctrl+Space add no requests, so the count is still the three asks made by
    // the space bar.
    EXPECT_EQ(asked.size(), 3u);
    // A switch that asks nothing is no Tab stop.
    MySwitch mute(false, {});
    // A switch with an empty callback leaves the Tab order.
    EXPECT_EQ(mute.focusPolicy(), Qt::NoFocus);
}

TEST(MySwitchListTile, ATapAnywhereOnTheRowAsksForTheOppositeAsTheSwitchDoes) {
    HolderTestContext holders;
    std::vector<bool> asked;
    MySwitchListTile row(new QLabel(QStringLiteral("Virtual surround")), true,
                         [&](bool value) { asked.push_back(value); });
    row.resize(400, 48);
    row.show();
    // The click at (40, 24) lands on the row's label side, well away from the switch. The second
    // click goes to the switch itself.
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(40, 24));
    QTest::mouseClick(row.switchControl(), Qt::LeftButton);
    // Both requests are false because the row's value is still true; neither click changes it.
    EXPECT_EQ(asked, (std::vector<bool>{false, false}));
    // The switch sits inside a holder exactly as wide as the switch, so the row lays it out at the
    // switch's width.
    EXPECT_EQ(row.switchControl()->parentWidget()->width(), wMaxPx(44));
}

TEST(HoverableListItem, TitlesLineUpWhetherOrNotTheNeckSpeakerShows) {
    HolderTestContext holders;
    // The two items are built with different flags; only the title's horizontal position has to be
    // the same.
    HoverableListItem with({false, false, true, true, QStringLiteral("Living room"), {}});
    HoverableListItem without({false, true, false, false, QStringLiteral("Desk"), {}});
    with.resize(400, 48);
    without.resize(400, 48);
    with.show();
    without.show();
    EXPECT_EQ(with.titleLabel()->x(), without.titleLabel()->x());
}

// The box holds the message it shows now, whole and without empty room, also when the message changes
// while it shows (the banner under the pointer moves on to its next notice).
TEST(MyTooltip, TheBoxIsSizedToTheMessageItShowsNow) {
    const QString shortEnglish = QStringLiteral("Read the notice.");
    const QString longEnglish = QStringLiteral(
        "The service will pause for maintenance this Sunday morning. Playing, recording and syncing are "
        "unavailable for a while; the sets keep working on their own. Thank you for your patience.");
    const QString shortJapanese = QStringLiteral(u"お知らせを読む");
    const QString longJapanese = QStringLiteral(
        u"今週の日曜日の午前中はメンテナンスのため、サービスを一時停止いたします。再生、録音、同期はしばらくご利用"
        u"いただけません。ご不便をおかけしますが、ご理解をお願いいたします。");
    struct Case {
        const char* name;
        QString before;
        QString after;
    };
    const Case cases[] = {{"short, then long", shortEnglish, longEnglish},
                          {"long, then short", longEnglish, shortEnglish},
                          {"Japanese long, then short", longJapanese, shortJapanese},
                          {"Japanese short, then long", shortJapanese, longJapanese}};
    HolderTestContext holders;
    const AppFontsInForce faces;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(600, 600);
        auto* target = new QLabel(QStringLiteral("banner"), &window);
        target->setGeometry(100, 400, 300, 30);
        auto* tip = new MyTooltip(target, c.before);
        window.show();
        QEvent enter(QEvent::Enter);
        // A direct Enter event makes the tooltip show, so the message can then change while the
        // box is up.
        QCoreApplication::sendEvent(target, &enter);
        ASSERT_TRUE(tip->isShowing());
        tip->setMessage(c.after);
        QLabel* box = tip->popup();
        EXPECT_EQ(box->text(), c.after);
        // The height is exactly what the label needs at its width, so no line is cut off and none
        // is left empty.
        EXPECT_EQ(box->height(), box->heightForWidth(box->width())) << "every line, and no empty one";
        int widest = 0;
        for (const QString& line : c.after.split(QLatin1Char('\n')))
            widest = std::max(widest, box->fontMetrics().horizontalAdvance(line));
        // The width is at most the widest line's advance plus the margin on each side, with one
        // pixel allowed for rounding.
        EXPECT_LE(box->width(), widest + 2 * box->margin() + 1) << "no wider than its text";
        // The same box as a tooltip that showed this message from the start.
        auto* fresh = new MyTooltip(target, c.after);
        // A tooltip made with the new message from the start gives the reference size that the
        // changed box must match.
        fresh->showNow();
        EXPECT_EQ(box->size(), fresh->popup()->size());
    }
}

// A shown 400 × 400 window holding one label at `place`, whose tooltip shows `message` after a second.
struct TooltipWindow {
    QWidget window;
    QLabel* target = nullptr;
    MyTooltip* tip = nullptr;

    // The wait before showing is one second, which the tests below count against the manual clock.
    TooltipWindow(const QRect& place, const QString& message) {
        window.resize(400, 400);
        target = new QLabel(QStringLiteral("target"), &window);
        target->setGeometry(place);
        tip = new MyTooltip(target, message, std::chrono::milliseconds(1000));
        window.show();
    }
};

// A list made anew under a resting pointer lays its rows out after one of them had the pointer come in:
// that row's tooltip does not show once its wait ends somewhere the pointer is not.
TEST(MyTooltip, ShowsAfterItsWaitOnlyWhileThePointerIsOnItsWidget) {
    struct Case {
        const char* name;
        QRect laidOut;
        bool shows;
    };
    // The label starts at (100, 100, 120, 24) and the pointer rests at (150, 110). The first case
    // keeps the label under the pointer. The other two move it so that the pointer is outside it:
    // the row below starts at y 124.
    const Case cases[] = {{"left where it was", QRect(100, 100, 120, 24), true},
                          {"laid out a row lower", QRect(100, 124, 120, 24), false},
                          {"laid out far below", QRect(100, 300, 120, 24), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HolderTestContext holders;
        TooltipWindow shown(QRect(100, 100, 120, 24), QStringLiteral("Mode:Custom3\nSource:Game1(RPG)"));
        QLabel* target = shown.target;
        MyTooltip* tip = shown.tip;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
        QTest::mouseMove(&shown.window, QPoint(150, 110));
        ASSERT_TRUE(target->underMouse());
        holders.clock->advance(milliseconds(500));
        target->setGeometry(c.laidOut);
        // 500 + 600 = 1100 ms passes the one-second wait, so the tooltip decides whether to show
        // only after the label has moved.
        holders.clock->advance(milliseconds(600));
        EXPECT_EQ(tip->isShowing(), c.shows);
    }
}

TEST(MyTooltip, ShowsAfterItsWaitAboveTheWidgetWhenThereIsRoomElseBelow) {
    struct Case {
        const char* name;
        int top;
        bool above;
    };
    const Case cases[] = {{"room above", 300, true}, {"at the top edge", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HolderTestContext holders;
        TooltipWindow shown(QRect(100, c.top, 40, 20),
                            QStringLiteral("The lamp blinks while the set pairs."));
        QLabel* target = shown.target;
        MyTooltip* tip = shown.tip;
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(target, &enter);
        // At 999 ms the wait has not ended. One more millisecond reaches exactly 1000 and shows
        // the box.
        holders.clock->advance(milliseconds(999));
        EXPECT_FALSE(tip->isShowing());
        holders.clock->advance(milliseconds(1));
        ASSERT_TRUE(tip->isShowing());
        if (c.above)
            EXPECT_LE(tip->popup()->geometry().bottom(), c.top);
        else
            EXPECT_GE(tip->popup()->y(), c.top + 20);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(target, &leave);
        // Leaving hides the box at once, with no delay.
        EXPECT_FALSE(tip->isShowing());
    }
}

// A message longer than the box's limit fills the limit's width in every edition's face, a short one
// stays on one line, and the box hides what lies under it.
TEST(MyTooltip, TheBoxTakesTheMessagesWidthUpToItsLimitInEveryFaceAndIsSolid) {
    const AppFontsInForce faces;
    const QString lamp = QStringLiteral(
        "You can choose the color of the transmitter and neck speaker's operation lights from a total of two "
        "colors: Tavrion's light blue and Cindral's red.");
    for (const EditionSet& edition : kEditionSets) {
        for (const QString& message : {lamp, QStringLiteral("Mode")}) {
            SCOPED_TRACE(std::string(edition.name) + ", " + message.left(10).toStdString());
            HolderTestContext holders;
            // Each edition's font mode is applied with the light theme, so the box is measured in
            // that edition's face.
            AppThemeData::apply(buildLightTheme(QColor::fromRgba(0xFF2AD2C9), fontModeFor(edition.record())));
            QWidget window;
            window.resize(600, 400);
            auto* target = new QLabel(QStringLiteral("icon"), &window);
            target->setGeometry(100, 300, 40, 20);
            MyTooltip tip(target, message);
            window.show();
            tip.showNow();
            const QLabel* box = tip.popup();
            // The box's width limit is 350 units scaled to the screen by ScreenScaling.
            const int limit = static_cast<int>(ScreenScaling::instance().w(350));
            const QFontMetrics metrics(box->font());
            if (message == lamp) {
                EXPECT_EQ(box->width(), limit);
            } else {
                EXPECT_LT(box->width(), limit);
                // A height under two line spacings means the short message stayed on one line.
                EXPECT_LT(box->height(), 2 * metrics.lineSpacing()) << "one line";
            }
            // The same box over a white and over a black window: only its rounded corners differ.
            const auto over = [&](const char* ground) {
                window.setStyleSheet(QStringLiteral("QWidget#%1 { background: %2; }")
                                         .arg(QStringLiteral("tooltipGround"), QString::fromLatin1(ground)));
                window.setObjectName(QStringLiteral("tooltipGround"));
                window.setAttribute(Qt::WA_StyledBackground);
                // The window ground is repainted white or black through a style sheet. The grab is
                // inset 4 pixels on each side so the rounded corners, which may let the ground
                // through, are left out.
                return window.grab(box->geometry().adjusted(4, 4, -4, -4)).toImage();
            };
            EXPECT_TRUE(over("white") == over("black")) << "what lies under the box shows through it";
        }
    }
    HolderTestContext holders;
    // Reapplies the notoSans light theme, so the theme of the last edition in the loop does not
    // stay applied after this test.
    AppThemeData::apply(buildLightTheme(QColor::fromRgba(0xFF2AD2C9), FontMode::notoSans));
}

// A page scrolled under a shown tooltip moves its widget: the box closes when the widget left the
// pointer, and follows the widget while the pointer is still on it; it never stays where the widget was
// over another row.
TEST(MyTooltip, ClosesOrFollowsWhenItsPageScrolls) {
    struct Case {
        const char* name;
        int scroll;
        bool shows;
    };
    const Case cases[] = {{"scrolled away from under the pointer", 120, false},
                          {"scrolled a little, still under the pointer", 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HolderTestContext holders;
        QWidget window;
        window.resize(400, 300);
        auto* area = new QScrollArea(&window);
        area->setGeometry(0, 0, 400, 300);
        auto* content = new QWidget;
        // The content is 1000 pixels tall inside a 300-pixel area, so the vertical scroll bar can
        // move it. The icon is at y 200.
        content->resize(380, 1000);
        auto* icon = new QLabel(QStringLiteral("(i)"), content);
        icon->setGeometry(100, 200, 40, 40);
        area->setWidget(content);
        auto* tip = new MyTooltip(icon, QStringLiteral("You can choose the color of the lights."));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The pointer comes from outside the icon onto it.
        QTest::mouseMove(&window, QPoint(5, 5));
        QTest::mouseMove(&window, icon->mapTo(&window, QPoint(20, 20)));
        ASSERT_TRUE(tip->isShowing());
        // The box's offset from the icon, in window coordinates, before the scroll.
        const QPoint offset = tip->popup()->pos() - icon->mapTo(&window, QPoint());
        area->verticalScrollBar()->setValue(c.scroll);
        QCoreApplication::sendPostedEvents();
        // Scrolling 120 moves the icon up by 120, so the pointer at its old centre is now below it
        // and the box closes. Scrolling 4 keeps the icon under the pointer, and the box must move
        // by the same 4 pixels.
        EXPECT_EQ(tip->isShowing(), c.shows);
        if (c.shows) {
            EXPECT_EQ(tip->popup()->pos() - icon->mapTo(&window, QPoint()), offset) << "it moved with its widget";
        }
    }
}

// A message longer than the room the window gives the box (a notice of 25 lines over a low window)
// shows as many whole lines as fit there and ends in an ellipsis on its last line: the box lies inside
// the window and every line of it is seen whole.
TEST(MyTooltip, ALongMessageEndsVisiblyInsideTheWindow) {
    QStringList english;
    for (int i = 1; i <= 25; ++i)
        english << QStringLiteral("Line %1 tells something about the service that matters to you.").arg(i);
    const QString japanese = QString(QStringLiteral(u"メンテナンスのため、サービスを一時停止いたします。")).repeated(30);
    struct Case {
        const char* name;
        QString message;
        QSize window;
    };
    // The low window cannot hold 25 lines, the tall one has more room, and the Japanese paragraph
    // is one long line that wraps between its characters.
    const Case cases[] = {{"25 lines, low window", english.join(QLatin1Char('\n')), QSize(600, 300)},
                          {"25 lines, tall window", english.join(QLatin1Char('\n')), QSize(600, 900)},
                          {"one long Japanese paragraph", japanese, QSize(600, 300)}};
    const AppFontsInForce faces;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HolderTestContext holders;
        QWidget window;
        window.resize(c.window);
        auto* target = new QLabel(QStringLiteral("banner"), &window);
        target->setGeometry(100, 60, 300, 30);
        MyTooltip tip(target, c.message);
        window.show();
        tip.showNow();
        const QLabel* box = tip.popup();
        ASSERT_TRUE(tip.isShowing());
        EXPECT_TRUE(window.rect().contains(box->geometry())) << "inside the window";
        // The box is never taller than the same 350 scaled units that limit its width.
        EXPECT_LE(box->height(), static_cast<int>(ScreenScaling::instance().w(350)));
        EXPECT_GE(box->height(), box->heightForWidth(box->width())) << "every line it holds is seen whole";
        const QStringList lines = box->text().split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 2);
        // U+2026 is the horizontal ellipsis; the last line that shows must end with it.
        EXPECT_TRUE(lines.back().endsWith(QChar(0x2026))) << qPrintable(lines.back());
        // What shows is the message's start, cut where the ellipsis stands.
        QString shown = box->text();
        shown.chop(1);
        // Newlines and spaces are removed on both sides because the box wraps the text onto lines
        // of its own, so only the characters in order are compared.
        const auto words = [](QString text) { return text.remove(QLatin1Char('\n')).remove(QLatin1Char(' ')); };
        EXPECT_TRUE(words(c.message).startsWith(words(shown))) << qPrintable(box->text());
        // What shows must be more than a tenth of the message, so the cut does not leave only a
        // line or two.
        EXPECT_GT(words(shown).size(), words(c.message).size() / 10) << "more than a line or two";
    }
}

// Every tooltip is the program's own: a message given as a key's tooltip (a refusal, a key that changes
// with its state) shows in the solid wrapped box, and an empty one shows nothing.
TEST(MyTooltip, AKeysTooltipIsOneBoxThatShowsOnlyAMessage) {
    HolderTestContext holders;
    QWidget window;
    window.resize(600, 400);
    auto* key = new QToolButton(&window);
    key->setGeometry(100, 300, 44, 44);
    window.show();
    // myTooltipOf returns the tooltip the widget already has, or makes one; asking again gives the
    // same object.
    MyTooltip& tip = myTooltipOf(key);
    EXPECT_EQ(&myTooltipOf(key), &tip) << "one tooltip per widget";
    tip.showNow();
    EXPECT_FALSE(tip.isShowing()) << "an empty message shows nothing";
    tip.setMessage(QStringLiteral("Undo (no history)"));
    // The key is disabled before showing to check that a disabled widget still shows its box.
    key->setEnabled(false);
    tip.showNow();
    EXPECT_TRUE(tip.isShowing()) << "a disabled key explains itself too";
    EXPECT_EQ(myTooltipMessage(key), QStringLiteral("Undo (no history)"));
    // The message lives in the program's tooltip, not in Qt's toolTip property, so the toolkit
    // shows no second tooltip of its own.
    EXPECT_TRUE(key->toolTip().isEmpty());
}

TEST(MyAppBar, TheBackArrowRunsItsActionElseClosesTheRoute) {
    HolderTestContext holders;
    QWidget window;
    auto* navigator = new Navigator(&window);
    // With transitions off, push and pop take effect at once, so the depth can be checked right
    // after the click.
    navigator->setTransitionsEnabled(false);
    navigator->push(
        Route{{QStringLiteral("/home"), {}}, new QLabel(QStringLiteral("home")), RouteTransition::none});
    auto* page = new QWidget;
    // A back button with no action of its own closes the route the bar's page belongs to, which
    // leaves only the home route.
    auto* bar = new MyAppBar(QStringLiteral("About"), {}, true, page);
    navigator->push(Route{{QStringLiteral("/home/about_app"), {}}, page, RouteTransition::none});
    EXPECT_EQ(bar->height(), MyAppBar::kHeight);
    QTest::mouseClick(bar->backButton(), Qt::LeftButton);
    EXPECT_EQ(navigator->depth(), 1);

    int backs = 0;
    // With an action given, the back arrow runs that action instead of closing a route.
    MyAppBar custom(QStringLiteral("Guide"), [&] { ++backs; });
    QTest::mouseClick(custom.backButton(), Qt::LeftButton);
    EXPECT_EQ(backs, 1);
    // Passing false as the third argument makes a bar with no back button at all.
    MyAppBar plain(QStringLiteral("Title"), {}, false);
    EXPECT_EQ(plain.backButton(), nullptr);
}

TEST(AssetGenImage, EveryPictureHasOneConstantAndKeepsItsProportions) {
    HolderTestContext holders;
    EXPECT_EQ(AssetImages::values().size(), 65u);
    QSet<QString> paths;
    for (const AssetGenImage& image : AssetImages::values()) paths.insert(image.path());
    // The path set having 65 entries as well means no two constants share a path.
    EXPECT_EQ(paths.size(), 65);
    std::unique_ptr<QLabel> picture(AssetImages::a038SettingsQ50TxRx.image(200));
    // Given only a width, the picture is scaled with its own proportions; this one comes out half
    // as tall as it is wide.
    EXPECT_EQ(picture->size(), QSize(200, 100));
    // Given both sides and a colour, the picture is tinted and sized exactly 24 × 24.
    std::unique_ptr<QLabel> tinted(AssetImages::a036TitleIcon.image(24, 24, QColor(Qt::red)));
    EXPECT_EQ(tinted->size(), QSize(24, 24));
}
