#include "dialog_kinds.h"
#include "source_tree.h"

#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace std::chrono_literals;

namespace {

// Opens the dialog of `kind`, lets the window cross the layout boundary `crossings` times, answers the
// dialog and tells what the answer did.
QString effectAfterCrossings(const DialogKind& kind, int crossings) {
    DialogKindBench app(kind.view);
    EXPECT_TRUE(app.ready) << "home with a set never came";
    kind.open(app);
    app.advance(100ms);
    const QPointer<MyDialog> dialog = app.openDialog(QString::fromLatin1(kind.dialogClass));
    if (!dialog) {
        ADD_FAILURE() << "the dialog did not open";
        return {};
    }
    QSize view = kind.view;
    for (int crossing = 0; crossing < crossings; ++crossing) {
        view = acrossTheLayoutBoundary(view);
        app.resize(view);
        app.advance(500ms);
    }
    if (!dialog || dialog->isFinished()) {
        ADD_FAILURE() << "the dialog went with the switch";
        return {};
    }
    kind.answer(app, dialog);
    app.advance(100ms);
    return kind.effect(app);
}

}  // namespace

// Every dialog kind, answered after none, one or two crossings of the layout boundary, has the same
// effect, once.
TEST(DialogAnswers, AnAnswerAfterLayoutSwitchesDoesWhatItDoesWithoutThem) {
    for (const DialogKind& kind : dialogKinds()) {
        SCOPED_TRACE(kind.name);
        for (int crossings = 0; crossings <= 2; ++crossings) {
            SCOPED_TRACE(crossings);
            EXPECT_EQ(effectAfterCrossings(kind, crossings).toStdString(), kind.expected.toStdString());
        }
    }
}
