/*
 * Drives EditCustomNameDialog through its line edit the way a user would, either typing key by key
 * with QTest or inserting a whole string as a paste, and then pressing Change or Cancel. Each
 * NameDialog bench builds and shows one dialog and records every DialogResult it finishes with. A
 * test can therefore check the field's text, caret and note, and also that exactly one answer came
 * back. The cases pin down four behaviours: a 128-byte limit on the name, the caret staying put
 * when input is refused, the note clearing on the next change of the field, and Change answering
 * the current text while Cancel answers nothing.
 */
#include "view/dialogs/edit_custom_name_dialog.h"

#include "holder_test_context.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A dialog shown on its own, answering into `answers`.
struct NameDialog {
    HolderTestContext holders;
    std::vector<DialogResult> answers;
    std::unique_ptr<EditCustomNameDialog> dialog;

    explicit NameDialog(const QString& name) : dialog(std::make_unique<EditCustomNameDialog>(name)) {
        // Every finish appends here, so a size of one proves the dialog answered exactly once for
        // the button pressed.
        dialog->setOnFinished([this](const DialogResult& result) { answers.push_back(result); });
        dialog->show();
    }
    QLineEdit& field() const { return *dialog->field(); }
    // The caret is placed first because keyClicks inserts at the caret; an empty text types
    // nothing and leaves the field as it was.
    void typeAt(int caret, const QString& text) const {
        field().setCursorPosition(caret);
        QTest::keyClicks(&field(), text);
    }
    // isVisibleTo the dialog depends on the label's own visibility relative to the dialog, not on
    // whether the window is actually mapped on screen.
    [[nodiscard]] bool noteShown() const { return dialog->tooLongLabel()->isVisibleTo(dialog.get()); }
};

// One character that takes three bytes in UTF-8, so n copies weigh 3n bytes against the limit.
const QString kThreeBytes = QStringLiteral("音");

}  // namespace

TEST(EditCustomNameDialog, KeepsTheNameWithinOneHundredTwentyEightBytes) {
    struct Case {
        const char* what;
        QString start;
        int caret;
        QString typed;  // typed key by key, or pasted in one piece when `paste`
        bool paste;
        QString after;
        int caretAfter;
        bool note;
    };
    const QString a127(127, QLatin1Char('a'));
    // Worked limits: 127 + 1 = 128 bytes passes; 43 × 3 = 129 fails while 42 × 3 + 2 = 128 passes;
    // 100 + 40 = 140 fails. A refused insert leaves both text and caret unchanged, so the caret
    // stays at 50 instead of moving to 51.
    const Case cases[] = {
        {"the 128th byte is accepted", a127, 127, QStringLiteral("b"), false, a127 + QStringLiteral("b"), 128, false},
        {"the 129th byte is refused, the caret goes back", a127 + QStringLiteral("b"), 50, QStringLiteral("x"),
         false, a127 + QStringLiteral("b"), 50, true},
        {"43 three-byte characters (129 bytes) are refused", QString(), 0, kThreeBytes.repeated(43), true,
         QString(), 0, true},
        {"42 of them and two letters (128 bytes) are accepted", kThreeBytes.repeated(42), 42,
         QStringLiteral("ab"), false, kThreeBytes.repeated(42) + QStringLiteral("ab"), 44, false},
        {"a long paste keeps the caret inside the text", QString(100, QLatin1Char('a')), 100,
         QString(40, QLatin1Char('p')), true, QString(100, QLatin1Char('a')), 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NameDialog bench(c.start);
        if (c.paste) {
            bench.field().setCursorPosition(c.caret);
            bench.field().insert(c.typed);
        } else {
            bench.typeAt(c.caret, c.typed);
        }
        EXPECT_EQ(bench.field().text(), c.after);
        EXPECT_EQ(bench.field().cursorPosition(), c.caretAfter);
        EXPECT_EQ(bench.dialog->isTooLong(), c.note);
        EXPECT_EQ(bench.noteShown(), c.note);
        EXPECT_EQ(bench.dialog->tooLongLabel()->text(), QStringLiteral("Name is too long (max 128 bytes)"));
        // "Change" answers what the field holds now.
        QTest::mouseClick(bench.dialog->changeButton(), Qt::LeftButton);
        ASSERT_EQ(bench.answers.size(), 1u);
        EXPECT_EQ(bench.answers.front(), QVariant(c.after));
    }
}

TEST(EditCustomNameDialog, TheNoteStaysUntilTheNextChangeOfTheField) {
    // The field starts exactly full, so the x typed at position 10 is refused and raises the note.
    NameDialog bench(QString(128, QLatin1Char('a')));
    bench.typeAt(10, QStringLiteral("x"));
    ASSERT_TRUE(bench.noteShown());
    bench.field().setCursorPosition(3);
    EXPECT_FALSE(bench.noteShown()) << "a caret move is a change too";
    // This deletes the character before the caret at 3, freeing one byte: 127 remain, so the z
    // typed next fits at exactly 128.
    QTest::keyClick(&bench.field(), Qt::Key_Backspace);
    EXPECT_EQ(bench.field().text().size(), 127);
    bench.typeAt(0, QStringLiteral("z"));
    EXPECT_FALSE(bench.noteShown());
    EXPECT_EQ(bench.field().text().front(), QLatin1Char('z'));
}

TEST(EditCustomNameDialog, ChangeAnswersTheTextAndCancelAnswersNone) {
    struct Case {
        const char* what;
        QString edit;  // typed at the end first
        bool change;
        DialogResult answer;
    };
    const Case cases[] = {
        {"untouched: the same name", QString(), true, QVariant(QStringLiteral("Custom1"))},
        {"edited", QStringLiteral("!"), true, QVariant(QStringLiteral("Custom1!"))},
        {"cancel", QStringLiteral("!"), false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NameDialog bench(QStringLiteral("Custom1"));
        // Position 7 is the end of Custom1; the untouched case types an empty string, so the name
        // stays as given.
        bench.typeAt(7, c.edit);
        QTest::mouseClick(c.change ? bench.dialog->changeButton() : bench.dialog->cancelButton(), Qt::LeftButton);
        ASSERT_EQ(bench.answers.size(), 1u);
        EXPECT_EQ(bench.answers.front(), c.answer);
    }
}
