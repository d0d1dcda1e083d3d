#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/frameless_dialog.h"
#include "view/dialogs/turned_dialog.h"

#include "app_bench.h"
#include "holder_test_context.h"
#include "log_capture.h"
#include "paint_count.h"
#include "view/app/navigator.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/still_backdrop.h"
#include "view_model/color_roles.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A window with a navigator holding one page, on virtual time.
struct DialogBench {
    HolderTestContext holders;
    std::vector<DialogResult> answers;  // outlives the window, whose dialogs answer as they go
    QWidget window;
    Navigator* navigator = nullptr;

    DialogBench() {
        window.resize(800, 600);
        navigator = new Navigator(&window);
        navigator->resize(800, 600);
        navigator->push(
            Route{{QStringLiteral("/home"), {}}, new QLabel(QStringLiteral("home")), RouteTransition::none});
    }
    DialogDone record() {
        return [this](const DialogResult& result) { answers.push_back(result); };
    }
    // Shows the window and makes it the one the keyboard types into.
    void takeKeyboard() {
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
    [[nodiscard]] std::vector<MyDialog*> shown() const {
        std::vector<MyDialog*> dialogs;
        for (auto* backdrop : window.findChildren<DialogBackdrop*>()) {
            if (backdrop->dialog() != nullptr && !backdrop->dialog()->isFinished())
                dialogs.push_back(backdrop->dialog());
        }
        return dialogs;
    }
};

// A plain dialog: its kind is "MyDialog".
MyDialog* otherDialog() {
    return new MyDialog(new QLabel(QStringLiteral("other")), nullptr, nullptr, nullptr);
}

}  // namespace

TEST(DialogBackdrop, ASecondDialogOfTheSameKindIsNotShownAndAnswersNoneAtOnce) {
    DialogBench bench;
    LogCapture log;
    showCenteredModalDialogWithBackdrop(bench.navigator->currentPage(), new MySimpleDialog("T", "first"),
                                        bench.record());
    showCenteredModalDialogWithBackdrop(bench.navigator->currentPage(), new MySimpleDialog("T", "second"),
                                        bench.record());
    ASSERT_EQ(bench.shown().size(), 1u);
    ASSERT_EQ(bench.answers.size(), 1u) << "the second call completed at once";
    EXPECT_FALSE(bench.answers.front().has_value());
    EXPECT_TRUE(log.contains(QStringLiteral("Dialog with key \"MySimpleDialog\" is already open.")));

    // Another kind may open meanwhile.
    showCenteredModalDialogWithBackdrop(bench.navigator->currentPage(), otherDialog(), bench.record());
    EXPECT_EQ(bench.shown().size(), 2u);

    // "OK" answers true and frees the kind, so it can be opened again.
    auto* first = qobject_cast<MySimpleDialog*>(bench.shown().front());
    ASSERT_NE(first, nullptr);
    QTest::mouseClick(first->okButton(), Qt::LeftButton);
    ASSERT_EQ(bench.answers.size(), 2u);
    EXPECT_EQ(bench.answers.back(), QVariant(true));
    EXPECT_FALSE(DialogOpenFlags::instance().isOpen(QStringLiteral("MySimpleDialog")));
    showCenteredModalDialogWithBackdrop(bench.navigator->currentPage(), new MySimpleDialog("T", "again"),
                                        bench.record());
    EXPECT_EQ(bench.answers.size(), 2u) << "shown, not refused";
    EXPECT_TRUE(DialogOpenFlags::instance().isOpen(QStringLiteral("MySimpleDialog")));
}

TEST(DialogBackdrop, KeyedDialogsAreKindsOfTheirOwn) {
    DialogBench bench;
    auto* a = new MySimpleDialog("T", "a");
    a->setKey(QStringLiteral("a"));
    auto* b = new MySimpleDialog("T", "b");
    b->setKey(QStringLiteral("b"));
    EXPECT_EQ(a->shortDescription(), "MySimpleDialog-[a]");
    showCenteredModalDialogWithBackdrop(bench.navigator->currentPage(), a, bench.record());
    showCenteredModalDialogWithBackdrop(bench.navigator->currentPage(), b, bench.record());
    EXPECT_EQ(bench.shown().size(), 2u);
    EXPECT_TRUE(bench.answers.empty());
}

TEST(DialogBackdrop, WithoutANavigatorTheAnswerIsNoneAndTheKindStaysClosed) {
    HolderTestContext holders;
    std::vector<DialogResult> answers;
    QWidget lonely;
    showCenteredModalDialogWithBackdrop(&lonely, new MySimpleDialog("T", "m"),
                                        [&](const DialogResult& r) { answers.push_back(r); });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers.front().has_value());
    EXPECT_FALSE(DialogOpenFlags::instance().isOpen(QStringLiteral("MySimpleDialog")));
    EXPECT_EQ(DialogOpenFlags::instance().flags().count(QStringLiteral("MySimpleDialog")), 1u)
        << "entries are kept, only marked closed";
}

TEST(DialogBackdrop, ADialogClosesWithoutAnAnswerWhenItsPageLeavesAndOpensOverThreeHundredMilliseconds) {
    DialogBench bench;
    bench.navigator->push(
        Route{{QStringLiteral("/home/sub"), {}}, new QLabel(QStringLiteral("sub")), RouteTransition::none});
    showCenteredModalDialogWithBackdrop(bench.navigator->currentPage(), new MySimpleDialog("T", "m"),
                                        bench.record());
    MyDialog* dialog = bench.shown().front();
    // The whole dialog fades in, its buttons too: a point of the "OK" button, off its label.
    auto* ok = qobject_cast<MySimpleDialog*>(dialog)->okButton();
    const auto okColour = [&] {
        const QPoint point = ok->mapTo(&bench.window, QPoint(6, ok->height() / 2));
        return bench.window.grab().toImage().pixelColor(point);
    };
    const QColor primary = QColor::fromRgba(myColorPrimary());
    EXPECT_EQ(dialog->openingValue(), 0.0);
    EXPECT_NE(okColour(), primary) << "nothing of the dialog shows yet";
    bench.holders.clock->advance(std::chrono::milliseconds(150));
    EXPECT_GT(dialog->openingValue(), 0.3);
    EXPECT_LT(dialog->openingValue(), 0.7);
    bench.holders.clock->advance(std::chrono::milliseconds(200));
    EXPECT_EQ(dialog->openingValue(), 1.0);
    EXPECT_EQ(okColour(), primary);
    bench.navigator->pop();
    ASSERT_EQ(bench.answers.size(), 1u);
    EXPECT_FALSE(bench.answers.front().has_value());
    EXPECT_FALSE(DialogOpenFlags::instance().isOpen(QStringLiteral("MySimpleDialog")));
}

TEST(MyDialog, TheWideFormOfATabletSizedWindowPadsItsCellsMoreGenerously) {
    struct Case {
        QSize view;
        bool wide;
        QMargins left, right;
    };
    const Case cases[] = {
        {{1280, 720}, true, {16, 32, 8, 24}, {8, 32, 16, 24}},
        {{599, 900}, false, {8, 24, 8, 24}, {8, 24, 8, 24}},
        {{600, 900}, true, {16, 32, 8, 24}, {8, 32, 16, 24}},
        {{414, 896}, false, {8, 24, 8, 24}, {8, 24, 8, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view.width() << "x" << c.view.height());
        HolderTestContext holders;
        ScreenScaling::instance().configure(QSizeF(c.view));
        MySimpleDialog dialog(QStringLiteral("Title"), QStringLiteral("Message"));
        EXPECT_EQ(dialog.isWideForm(), c.wide);
        EXPECT_EQ(dialog.leftCell()->layout()->contentsMargins(), c.left);
        EXPECT_EQ(dialog.rightCell()->layout()->contentsMargins(), c.right);
        EXPECT_GE(dialog.okButton()->minimumHeight(), wMaxPx(32));
    }
}

TEST(DialogBackdrop, AFramelessKindShowsItsContentAloneOnePerKindAndAnswersWhatTheContentClosesWith) {
    DialogBench bench;
    LogCapture log;
    auto* content = new QLabel(QStringLiteral("turning"));
    content->setFixedSize(80, 80);
    QPointer<FramelessDialog> first = new FramelessDialog(content, QStringLiteral("Spinner"));
    showCenteredModalDialogWithBackdrop(bench.navigator->currentPage(), first, bench.record());
    bench.holders.clock->advance(std::chrono::milliseconds(400));
    ASSERT_EQ(bench.shown().size(), 1u);
    EXPECT_EQ(first->shortDescription(), "Spinner");
    EXPECT_TRUE(first->isFrameless());
    // Its own size, centred, with nothing of a card around it: the corner shows the backdrop.
    EXPECT_EQ(first->size(), QSize(80, 80));
    EXPECT_EQ(first->geometry().center(), bench.window.rect().center());
    auto* backdrop = bench.window.findChild<DialogBackdrop*>();
    const QImage shot = bench.window.grab().toImage();
    const QImage veil = backdrop->grab().toImage();
    EXPECT_EQ(shot.pixelColor(first->geometry().topLeft() + QPoint(1, 1)),
              veil.pixelColor(first->geometry().topLeft() + QPoint(1, 1)))
        << "no card colour behind the content";

    // A second one of the kind is refused with the kind's key; another kind may open.
    showCenteredModalDialogWithBackdrop(
        bench.navigator->currentPage(),
        new FramelessDialog(new QLabel(QStringLiteral("again")), QStringLiteral("Spinner")), bench.record());
    ASSERT_EQ(bench.answers.size(), 1u);
    EXPECT_FALSE(bench.answers.back().has_value());
    EXPECT_TRUE(log.contains(QStringLiteral("Dialog with key \"Spinner\" is already open.")));
    auto* page = new QPushButton(QStringLiteral("page"));
    showCenteredModalDialogWithBackdrop(bench.navigator->currentPage(), new FramelessDialog(page),
                                        bench.record());
    EXPECT_TRUE(DialogOpenFlags::instance().isOpen(QStringLiteral("QPushButton")))
        << "without a kind the content's class names it";
    EXPECT_EQ(bench.shown().size(), 2u);

    // The content closes its own dialog with a value; the kind is free again.
    ASSERT_EQ(MyDialog::of(content), first.data());
    MyDialog::of(content)->finish(QVariant(42));
    ASSERT_EQ(bench.answers.size(), 2u);
    EXPECT_EQ(bench.answers.back(), QVariant(42));
    EXPECT_FALSE(DialogOpenFlags::instance().isOpen(QStringLiteral("Spinner")));
    QLabel loose;
    EXPECT_EQ(MyDialog::of(&loose), nullptr);
}

namespace {

// A shown window whose page holds a figure at `place`, on virtual time.
struct LivePageBench {
    HolderTestContext holders;
    QWidget window;
    QWidget* page = new QWidget;
    QLabel* figure = new QLabel(QStringLiteral("2/7 36%"), page);

    explicit LivePageBench(const QRect& place) {
        window.resize(800, 600);
        auto* navigator = new Navigator(&window);
        navigator->resize(800, 600);
        figure->setGeometry(place);
        navigator->push(Route{{QStringLiteral("/home"), {}}, page, RouteTransition::none});
        window.show();
        QApplication::processEvents();
    }
    // The window's backing store, as painted.
    QImage onScreen() {
        settleWidgets();
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    [[nodiscard]] QImage drawnAfresh() {
        return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    [[nodiscard]] QRect figureInWindow() const {
        return figure->geometry().translated(page->mapTo(&window, QPoint(0, 0)));
    }
};

}  // namespace

// While a dialog is up, what lies under its veil is the page as it is now: a change there is painted
// through the veil at once, around the change only, and nothing is painted while nothing changes.
TEST(DialogBackdrop, TheVeilIsPaintedOnlyWhereAndWhenThePageBelowChanges) {
    LivePageBench bench({20, 20, 160, 30});
    showCenteredModalDialogWithBackdrop(bench.page, otherDialog());
    bench.holders.clock->advance(std::chrono::milliseconds(MyDialog::kOpeningMilliseconds + 100));
    auto* backdrop = bench.window.findChild<DialogBackdrop*>();
    ASSERT_NE(backdrop, nullptr);
    const QImage before = bench.onScreen();
    {
        PaintCount veil(backdrop);
        PaintCount below(bench.page);
        bench.holders.clock->advance(std::chrono::seconds(2));
        settleWidgets();
        EXPECT_EQ(veil.paints, 0) << "nothing below changed";
        EXPECT_EQ(below.paints, 0);
        EXPECT_EQ(bench.holders.clock->pendingCount(), 0u) << "no timer waits";
    }

    PaintCount veil(backdrop);
    PaintCount veilFarAway(backdrop, QRect(600, 450, 200, 150));
    bench.figure->setText(QStringLiteral("3/7 52%"));
    const QImage after = bench.onScreen();
    EXPECT_GT(veil.paints, 0);
    EXPECT_EQ(veilFarAway.paints, 0) << "only around the change";
    const QRect place = bench.figureInWindow();
    EXPECT_NE(before.copy(place), after.copy(place)) << "the new figure shows through the veil";
    EXPECT_EQ(after, bench.drawnAfresh()) << "the screen shows what the widgets draw afresh";
}

// During its opening a dialog is a picture fading in over the veil: a change of the page under the
// dialog shows through it at once, and the screen shows what the widgets draw afresh.
TEST(DialogBackdrop, AnOpeningDialogFadesInOverThePageAsItIsNow) {
    LivePageBench bench({330, 290, 140, 24});
    MyDialog* dialog = otherDialog();
    showCenteredModalDialogWithBackdrop(bench.page, dialog);
    bench.holders.clock->advance(std::chrono::milliseconds(MyDialog::kOpeningMilliseconds / 3));
    ASSERT_LT(dialog->openingValue(), 1.0);
    const QRect place = bench.figureInWindow();
    ASSERT_TRUE(dialog->geometry().contains(place)) << "the figure lies under the dialog";
    const QImage before = bench.onScreen();
    bench.figure->setText(QStringLiteral("3/7 52%"));
    const QImage after = bench.onScreen();
    EXPECT_NE(before.copy(place), after.copy(place)) << "the new figure shows through the opening dialog";
    EXPECT_EQ(after, bench.drawnAfresh());
}

namespace {

// An animation that draws nothing over the picture of what lies beneath it.
class EmptyFrames : public QWidget {
public:
    using QWidget::QWidget;
    StillBackdrop backdrop{*this};

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        (void)backdrop.paintBeneath(painter);
    }
};

}  // namespace

// An animation on the page under a dialog goes on, seen through the veil: its picture of what lies
// beneath it is the page there, not the veil over it.
TEST(DialogBackdrop, AnAnimationUnderTheVeilIsSeenOnceThroughIt) {
    LivePageBench bench({20, 20, 160, 30});
    auto* animation = new EmptyFrames(bench.page);
    animation->setGeometry(20, 20, 60, 30);
    animation->show();
    showCenteredModalDialogWithBackdrop(bench.page, otherDialog());
    bench.holders.clock->advance(std::chrono::milliseconds(MyDialog::kOpeningMilliseconds + 100));
    const QImage still = bench.onScreen();
    const QRect place(animation->mapTo(&bench.window, QPoint(0, 0)), animation->size());
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        // A frame is painted at once: the screen is read before anything else runs.
        animation->backdrop.updateFrame();
        ASSERT_TRUE(animation->backdrop.isHeld());
        const QImage frameOnScreen = bench.window.screen()->grabWindow(bench.window.winId()).toImage();
        EXPECT_EQ(frameOnScreen.convertToFormat(QImage::Format_RGB32).copy(place), still.copy(place))
            << "veiled once, as the page around it";
    }
    const QImage moving = bench.onScreen();
    EXPECT_EQ(moving, bench.drawnAfresh());
}

// The page's shortcuts and the mnemonics of its keys act while no dialog is open, and do nothing while
// one is; the dialog's own keys still answer.
TEST(DialogBackdrop, ThePageShortcutsDoNothingWhileADialogIsOpen) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {{"a shortcut of the page", Qt::Key_K, Qt::ControlModifier},
                          {"the mnemonic of a key of the page", Qt::Key_Z, Qt::AltModifier}};
    DialogBench bench;
    QWidget* page = bench.navigator->currentPage();
    int fired = 0;
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), page);
    QObject::connect(shortcut, &QShortcut::activated, [&fired] { ++fired; });
    auto* zap = new QPushButton(QStringLiteral("&Zap"), page);
    // A mnemonic presses its key at once and lets it go a moment later.
    QObject::connect(zap, &QPushButton::pressed, [&fired] { ++fired; });
    zap->show();
    bench.takeKeyboard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fired = 0;
        bench.answers.clear();
        // The dialog goes once it answered.
        const QPointer<MySimpleDialog> dialog = new MySimpleDialog("T", "m");
        showCenteredModalDialogWithBackdrop(page, dialog, bench.record());
        QTest::keyClick(static_cast<QWidget*>(nullptr), c.key, c.modifiers);
        EXPECT_EQ(fired, 0) << "nothing behind the dialog acted";
        ASSERT_TRUE(bench.answers.empty());
        dialog->okButton()->setFocus();
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
        ASSERT_EQ(bench.answers.size(), 1u);
        ASSERT_TRUE(!dialog || dialog->isFinished());
        QTest::keyClick(static_cast<QWidget*>(nullptr), c.key, c.modifiers);
        EXPECT_EQ(fired, 1) << "it acts once the dialog closed";
    }
}

// A page pushed from a dialog hides it and owns the keyboard; when the page goes, the focus is back on
// the dialog's key it was on.
TEST(DialogBackdrop, APagePushedOverADialogOwnsTheKeyboardUntilItGoes) {
    DialogBench bench;
    bench.takeKeyboard();
    auto* dialog = new MySimpleDialog("T", "m");
    showCenteredModalDialogWithBackdrop(bench.navigator->currentPage(), dialog, bench.record());
    EXPECT_EQ(QApplication::focusWidget(), dialog->okButton()) << "the dialog opens on its key";
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), dialog->okButton());

    auto* pushed = new QWidget;
    auto* first = new QPushButton(QStringLiteral("first"), pushed);
    auto* second = new QPushButton(QStringLiteral("second"), pushed);
    bench.navigator->push(Route{{QStringLiteral("/home/pushed"), {}}, pushed, RouteTransition::none});
    first->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), first) << "the dialog does not take the focus back";
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), second);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
    EXPECT_FALSE(dialog->isFinished());

    bench.navigator->pop();
    EXPECT_EQ(QApplication::focusWidget(), dialog->okButton());
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog->okButton()) << "its only key, round again";
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
    ASSERT_EQ(bench.answers.size(), 1u);
    EXPECT_EQ(bench.answers.front(), QVariant(true));
}

// A dialog shown turned takes the keyboard as any other: Tab reaches its key inside the turned view
// and never the page's.
TEST(DialogBackdrop, ATurnedDialogKeepsTheKeyboardToo) {
    DialogBench bench;
    auto* pageKey = new QPushButton(QStringLiteral("page"), bench.navigator->currentPage());
    pageKey->show();
    bench.takeKeyboard();
    auto* inner = new MySimpleDialog("T", "m");
    auto* turned = new TurnedDialog(inner);
    showCenteredModalDialogWithBackdrop(bench.navigator->currentPage(), turned, bench.record());
    for (int presses = 1; presses <= 4; ++presses) {
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
        EXPECT_TRUE(turned->isAncestorOf(QApplication::focusWidget())) << presses;
        EXPECT_TRUE(inner->okButton()->hasFocus()) << presses;
    }
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
    ASSERT_EQ(bench.answers.size(), 1u);
    EXPECT_EQ(bench.answers.front(), QVariant(true));
}
