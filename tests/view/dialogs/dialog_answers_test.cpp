#include "dialog_keyboard_checks.h"
#include "dialog_kinds.h"
#include "dialog_seen.h"
#include "source_tree.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace std::chrono_literals;

namespace {

struct Sources {
    // Every class that is a dialog, by name, and those that no other dialog class derives from.
    std::set<QString> dialogClasses;
    std::set<QString> leafClasses;
    // How many calls open a dialog, by the file (from the tree's root) they are in.
    std::map<QString, int> openerCalls;
};

Sources scanSources() {
    Sources found;
    std::map<QString, QString> baseOf;
    const QRegularExpression derived(QStringLiteral(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+))"));
    const QRegularExpression opener(QStringLiteral(
        R"(\b(showCenteredModalDialogWithBackdrop|showModalDialog|showDismissibleModalDialog|showPageAsModalDialog)\s*\()"));
    const QString root = sourceTreePath(QString());
    QDirIterator files(sourceTreePath(QStringLiteral("src/app")),
                       {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = derived.globalMatch(text); match.hasNext();) {
            const auto one = match.next();
            baseOf[one.captured(1)] = one.captured(2);
        }
        // The functions themselves are declared and defined beside the backdrop.
        if (!path.endsWith(QStringLiteral(".cpp")) || path.endsWith(QStringLiteral("/dialog_backdrop.cpp")))
            continue;
        int calls = 0;
        for (auto match = opener.globalMatch(text); match.hasNext(); match.next()) ++calls;
        if (calls > 0) found.openerCalls[path.mid(root.size())] = calls;
    }
    found.dialogClasses.insert(QStringLiteral("MyDialog"));
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, base] : baseOf)
            if (found.dialogClasses.count(base) != 0 && found.dialogClasses.insert(name).second) grew = true;
    }
    found.leafClasses = found.dialogClasses;
    for (const auto& [name, base] : baseOf)
        if (found.dialogClasses.count(name) != 0) found.leafClasses.erase(base);
    return found;
}

using Answering = std::function<void(DialogKindBench&, MyDialog*, const DialogAnswer&)>;

// The answer given with a click on its key.
void byClick(DialogKindBench& app, MyDialog* dialog, const DialogAnswer& answer) {
    answer(app, dialog);
}

// The answer given with the keyboard: what comes before the key, then Tab from inside the dialog until
// the key has the focus, and Return.
void byKeyboard(DialogKindBench& app, MyDialog* dialog, const DialogAnswer& answer) {
    if (answer.act) answer.act(app, dialog);
    QAbstractButton* key = answer.key(dialog);
    if (key == nullptr) {
        ADD_FAILURE() << "the key that answers is not in the dialog";
        return;
    }
    app.takeKeyboard();
    if (tabTo(app, dialog, key)) app.type(Qt::Key_Return);
}

// Opens the dialog of `kind`, lets the window cross the layout boundary `crossings` times, answers the
// dialog as `answering` does and tells what the answer did. With `seen`, the dialog is also seen in the
// layout it ends in before it is answered.
QString effectAfterCrossings(const DialogKind& kind, int crossings, const Answering& answering = byClick,
                             bool seen = false) {
    DialogKindBench app(kind.view, kind.prepare);
    EXPECT_TRUE(app.ready) << "home with a set never came";
    const QPointer<MyDialog> dialog = openKind(app, kind);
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
    if (seen) expectSeen(app, dialog);
    answering(app, dialog, kind.answer);
    app.advance(100ms);
    return kind.effect(app);
}

}  // namespace

// The list of dialog kinds names every class of dialog that is opened and at least as many kinds as there are
// calls that open a dialog in each file: a dialog added without joining the list fails here.
TEST(DialogAnswers, EveryDialogAndEveryOpenerIsInTheList) {
    const Sources sources = scanSources();
    ASSERT_GT(sources.dialogClasses.size(), 5u) << "the sources were not found";
    std::set<QString> listed;
    std::map<QString, int> kindsPerOpener;
    for (const DialogKind& kind : dialogKinds()) {
        EXPECT_TRUE(sources.dialogClasses.count(QString::fromLatin1(kind.dialogClass)) != 0) << kind.name;
        listed.insert(QString::fromLatin1(kind.dialogClass));
        ++kindsPerOpener[QString::fromLatin1(kind.opener)];
    }
    // A class that only lends its form to other dialogs is opened as one of them.
    for (const QString& name : sources.leafClasses) {
        EXPECT_TRUE(listed.count(name) != 0)
            << name.toStdString() << " is in no entry of the list of dialog kinds";
    }
    for (const auto& [file, calls] : sources.openerCalls) {
        EXPECT_GE(kindsPerOpener[file], calls) << file.toStdString() << " opens " << calls << " dialog(s)";
    }
    for (const auto& [file, kinds] : kindsPerOpener) {
        EXPECT_TRUE(sources.openerCalls.count(file) != 0) << file.toStdString() << " opens no dialog";
    }
}

// Every dialog kind, answered after none, one or two crossings of the layout boundary, has the same
// effect, once (a dialog opened over a narrow layout's page outlives the page, which gives way in a wide
// window). After one crossing, in the other layout than the one it opened in, it is seen as when it
// opened: inside the window at a size that is not empty, its content drawn, an indicator turning. A
// narrow layout's page is answered where it opened; the route-resize table follows it into a wide window.
TEST(DialogAnswers, AnAnswerAfterLayoutSwitchesDoesWhatItDoesWithoutThem) {
    for (const DialogKind& kind : dialogKinds()) {
        SCOPED_TRACE(kind.name);
        for (int crossings = 0; crossings <= (kind.narrowPage ? 0 : 2); ++crossings) {
            SCOPED_TRACE(crossings);
            EXPECT_EQ(effectAfterCrossings(kind, crossings, byClick, crossings == 1).toStdString(),
                      expectedAfter(kind, crossings).toStdString());
        }
    }
}

// Every dialog kind answered by a key is answered alike from the keyboard: Tab from inside it reaches the
// key, and Return on it has the click's effect, once; for the kinds opened in the narrow layout also
// after a crossing of the layout boundary. A kind no key answers says why.
TEST(DialogKeyboard, ReturnOnTheFocusedKeyAnswersAsAClickDoes) {
    int byKey = 0;
    for (const DialogKind& kind : dialogKinds()) {
        SCOPED_TRACE(kind.name);
        if (!kind.answer.key) {
            EXPECT_NE(kind.answer.noKey, nullptr) << "a kind answered by no key says why";
            continue;
        }
        ++byKey;
        const int crossings = kind.view.width() < 1024 && !kind.narrowPage ? 1 : 0;
        for (int crossing = 0; crossing <= crossings; ++crossing) {
            SCOPED_TRACE(crossing);
            EXPECT_EQ(effectAfterCrossings(kind, crossing, byKeyboard).toStdString(),
                      expectedAfter(kind, crossing).toStdString());
        }
    }
    EXPECT_GT(byKey, 20) << "most kinds are answered by a key";
}

// Every dialog kind answered by a key opens with a key focused and ringed, however it was opened, so that
// Return answers it at once, once: the key of the user's answer, or the kind's own opening key (the
// harmless one where the answer turns the set off, removes or erases something: Return then changes
// nothing). A dialog that asks for text opens in its field, which shows its own frame and caret.
TEST(DialogKeyboard, EveryKindOpensWithAKeyFocusedThatReturnAnswersAtOnce) {
    for (const DialogKind& kind : dialogKinds()) {
        SCOPED_TRACE(kind.name);
        if (!kind.answer.key) continue;
        DialogKindBench app(kind.view, kind.prepare);
        ASSERT_TRUE(app.ready) << "home with a set never came";
        app.takeKeyboard();
        const QPointer<MyDialog> dialog = openKind(app, kind);
        ASSERT_TRUE(dialog) << "the dialog did not open";
        app.advance(std::chrono::milliseconds(MyDialog::kOpeningMilliseconds + 100));
        QWidget* key = kind.opening.key ? kind.opening.key(dialog) : kind.answer.key(dialog);
        ASSERT_NE(key, nullptr);
        EXPECT_TRUE(key->hasFocus()) << "focus on " << describe(QApplication::focusWidget()) << ", not on "
                                     << describe(key);
        if (qobject_cast<QLineEdit*>(key) != nullptr) continue;
        EXPECT_TRUE(ringStandsAround(app, key)) << describe(key);
        if (!kind.opening.key && kind.answer.act) kind.answer.act(app, dialog);
        app.type(Qt::Key_Return);
        app.advance(100ms);
        EXPECT_EQ(kind.effect(app).toStdString(),
                  (kind.opening.key ? kind.opening.effect : kind.expected).toStdString());
    }
}
