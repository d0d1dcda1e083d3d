#pragma once

#include "app_bench.h"
#include "recording_process_exit.h"
#include "view/dialogs/my_dialog.h"

#include <QAbstractButton>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AdvancedCustomDialog;

// The application on the sound page of a ready set, as every dialog kind is opened from: the process
// exit recorded, a chat microphone to record from, and a second set known besides the one plugged in.
struct DialogKindBench : AppBench {
    // `prepare` sets the set up before it is plugged in; `language` is stored before start-up.
    explicit DialogKindBench(QSize view, const std::function<void(EmulatedDevice&)>& prepare = {},
                             std::optional<QString> language = std::nullopt);

    // The dialog up now of that class (the topmost one); none when no such dialog is open.
    [[nodiscard]] MyDialog* openDialog(const QString& className) const;
    // The classes of the dialogs up now, in the order they opened, joined by commas.
    [[nodiscard]] QString openDialogClasses() const;
    // Clicks the key of the open dialog that carries `text`.
    void clickKey(MyDialog* dialog, const QString& text);

    std::shared_ptr<EmulatedDevice> tx;
    std::shared_ptr<RecordingProcessExit> exits = std::make_shared<RecordingProcessExit>();
    bool ready = false;
};

// How the user answers a dialog: what they do in it first, then the key they press; or, for a dialog no
// key answers, what they do instead and why no key answers it.
struct DialogAnswer {
    // Done in the dialog before its key is pressed, or in place of a key; nothing when not given.
    std::function<void(DialogKindBench&, MyDialog*)> act;
    // The key that answers the dialog; none when no key does.
    std::function<QAbstractButton*(MyDialog*)> key;
    // Why no key answers the dialog, when none does.
    const char* noKey = nullptr;

    // Answers with a click on the key.
    void operator()(DialogKindBench& app, MyDialog* dialog) const;
};

// The key a dialog opens with when it is not the key of the user's answer: the harmless key of a question
// whose answer turns the set off, removes or erases something, the emphasised key of a notice answered
// by another, or the field of a dialog that asks for text; and what Return on it at once does.
struct OpeningKey {
    std::function<QWidget*(MyDialog*)> key;
    QString effect;
};

// One kind of dialog the program opens (the narrow layout's pages shown as dialogs among them), as the
// user reaches it, with the answer the user gives and what that answer does: a frame sent, a store
// written, the next dialog, or the page it pushes. Tests walk the list of every kind (`dialogKinds`).
struct DialogKind {
    const char* name;
    // The class of the dialog, as the sources declare it.
    const char* dialogClass;
    // The source file (from the tree's root) whose call opens it.
    const char* opener;
    // The window's view size it is opened at.
    QSize view;
    // Reaches the page and opens the dialog as the user does.
    std::function<void(DialogKindBench&)> open;
    // The user's answer.
    DialogAnswer answer;
    // What the answer did, read once it had time to act: the frames sent to the set, what was stored,
    // the dialog or page that came next.
    std::function<QString(DialogKindBench&)> effect;
    // The effect the answer has without any layout switch.
    QString expected;
    // Sets the set up before it is plugged in; nothing when not given.
    std::function<void(EmulatedDevice&)> prepare = {};
    // The key it opens with, when it is not the key of `answer`.
    OpeningKey opening = {};
    // A narrow layout's page shown as a dialog: a wide window shows that place in its desktop form, and
    // the page gives way to it, so it is answered in the narrow layout only.
    bool narrowPage = false;
    // The effect once the window has been wide, where that differs from `expected`: a dialog opened over
    // a narrow layout's page outlives the page.
    QString expectedWidened = {};
};

// The effect `kind`'s answer has after `crossings` crossings of the layout boundary.
[[nodiscard]] QString expectedAfter(const DialogKind& kind, int crossings);

// Every kind of dialog the program opens. A new dialog joins this list.
[[nodiscard]] const std::vector<DialogKind>& dialogKinds();

// The key of `dialog` that carries `text`; none when it has no such key shown.
[[nodiscard]] QAbstractButton* keyCarrying(MyDialog* dialog, const QString& text);

// Opens the dialog of `kind` in `app` as the user does; the dialog, or none when it did not open.
[[nodiscard]] MyDialog* openKind(DialogKindBench& app, const DialogKind& kind);

// The view size on the other side of the layout boundary (1024 wide) from `view`.
[[nodiscard]] QSize acrossTheLayoutBoundary(QSize view);

// Opens custom registration over the sound page with the keyboard taken, as its key does, and lets it
// settle; the dialog, or none when it did not open.
[[nodiscard]] AdvancedCustomDialog* openCustomRegistration(DialogKindBench& app);
