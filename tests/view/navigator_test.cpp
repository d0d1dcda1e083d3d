/*
 * Checks Navigator's page stack. A pushed page slides in from the right over the page below, which
 * then hides. Push, pop, pushReplacement and popUntilNamed leave the expected depth and top route.
 * A popped page is hidden at once but deleted only through a deferred delete. Pages are labels
 * named after their routes.
 */
#include "spin_until.h"
#include "view/app/navigator.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The label is created without a parent and handed to the navigator with its route; the deletion
// test shows the navigator disposes of it.
Route page(const char* name, RouteTransition transition = RouteTransition::slideRight) {
    return {RouteSettings{QString::fromLatin1(name), {}}, new QLabel(QString::fromLatin1(name)), transition};
}

}  // namespace

TEST(NavigatorTest, ANewPageSlidesInFromTheRightOverThePageBelow) {
    Navigator navigator;
    navigator.resize(400, 300);
    navigator.show();
    // Pushed without a transition, so only the second push animates.
    navigator.push(page("/a", RouteTransition::none));
    QPointer<QWidget> below = navigator.currentPage();
    navigator.push(page("/b"));
    QPointer<QWidget> top = navigator.currentPage();
    EXPECT_TRUE(below->isVisible()) << "the page below shows while the new one slides";
    EXPECT_GT(top->x(), 0);
    ASSERT_TRUE(spinUntil([&] { return top->x() == 0 && !below->isVisible(); }, std::chrono::seconds(3)));
    EXPECT_EQ(top->geometry(), navigator.rect());
}

TEST(NavigatorTest, StackOperations) {
    Navigator navigator;
    navigator.setTransitionsEnabled(false);
    navigator.resize(400, 300);
    navigator.push(page("/"));
    navigator.push(page("/a"));
    navigator.push(page("/b"));
    navigator.push(page("/c"));
    struct Step {
        const char* what;
        std::function<void()> act;
        int depth;
        const char* top;
    };
    // The steps share one navigator and run in order. Starting from /, /a, /b, /c, a pop leaves /b
    // on top, /d then replaces /b, popping until /a drops /d, and an unknown name pops down to /.
    const Step steps[] = {
        {"pop", [&] { navigator.pop(); }, 3, "/b"},
        {"replace", [&] { navigator.pushReplacement(page("/d")); }, 3, "/d"},
        {"pop until /a", [&] { navigator.popUntilNamed("/a"); }, 2, "/a"},
        {"pop until a name not on the stack keeps the first route", [&] { navigator.popUntilNamed("/x"); }, 1, "/"},
        {"the last route is never popped", [&] { EXPECT_FALSE(navigator.pop()); }, 1, "/"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(navigator.depth(), step.depth);
        EXPECT_EQ(navigator.top()->settings.name, step.top);
    }
}

TEST(NavigatorTest, APoppedPageIsDeleted) {
    Navigator navigator;
    navigator.setTransitionsEnabled(false);
    navigator.push(page("/"));
    navigator.push(page("/a"));
    QPointer<QWidget> popped = navigator.currentPage();
    navigator.pop();
    EXPECT_FALSE(popped->isVisible());
    // Deleted once control is back in the event loop, never inside the pop itself.
    EXPECT_FALSE(popped.isNull());
    // Delivering the posted deferred deletes does what returning to the event loop would.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(popped.isNull());
}
