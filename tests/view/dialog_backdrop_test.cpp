#include "view/dialogs/dialog_backdrop.h"

#include "holder_test_context.h"
#include "log_capture.h"
#include "view/app/navigator.h"

#include <QLabel>
#include <QPushButton>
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
    EXPECT_EQ(dialog->openingValue(), 0.0);
    bench.holders.clock->advance(std::chrono::milliseconds(150));
    EXPECT_GT(dialog->openingValue(), 0.3);
    EXPECT_LT(dialog->openingValue(), 0.7);
    bench.holders.clock->advance(std::chrono::milliseconds(200));
    EXPECT_EQ(dialog->openingValue(), 1.0);
    bench.navigator->pop();
    ASSERT_EQ(bench.answers.size(), 1u);
    EXPECT_FALSE(bench.answers.front().has_value());
    EXPECT_FALSE(DialogOpenFlags::instance().isOpen(QStringLiteral("MySimpleDialog")));
}
