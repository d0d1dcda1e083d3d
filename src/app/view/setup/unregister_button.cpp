#include "view/setup/unregister_button.h"

#include "core/bilingual_text.h"
#include "view/app/navigator.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/longest_line_label.h"
#include "view/common/text/my_text_styles.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/dialog_parts.h"
#include "view/dialogs/my_dialog.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const BilingualText kTooltip{"Remove this registration.", "この登録を削除します。"};
const BilingualText kTitle{"Remove registered device", "登録機器の削除"};
const BilingualText kRegisterDevice{"Register device", "機器を登録する"};
const BilingualText kRemove{"Remove", "削除"};
const BilingualText kCancel{"Cancel", "キャンセル"};

const BilingualText kQuestionStart{"Are you sure you want to remove \"", "「"};
const BilingualText kQuestionMiddle{"\" from your app's registrations?\n\nYou can always re-register it from the \"",
                                    "」をアプリの登録から削除してもよろしいですか？\n\n削除後も「"};
const BilingualText kQuestionEnd{"\" menu after removal. ", "」メニューから いつでも再登録できます。"};

QString question(const QString& name) {
    return kQuestionStart.text() + name + kQuestionMiddle.text() + kRegisterDevice.text() + kQuestionEnd.text();
}

QWidget* body(const QString& text) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(20, 20, 20, 20);
    // It asks for 300 wide and wraps in whatever less a narrow window leaves the dialog: a least width
    // would run the text past the dialog's edge there.
    auto* label = new LongestLineLabel(text, QWIDGETSIZE_MAX, box);
    label->setObjectName(QStringLiteral("message"));
    setScaledMaximumWidth(label, 300);
    MyTextStyles::displayMedium().applyTo(*label);
    layout->addWidget(label);
    return box;
}

}  // namespace

UnregisterButton::UnregisterButton(QString name, QString uuid, std::function<void(const QString&)> onUnregister,
                                   QWidget* parent)
    : QToolButton(parent), name_(std::move(name)), uuid_(std::move(uuid)), onUnregister_(std::move(onUnregister)) {
    setObjectName(QStringLiteral("UnregisterButton"));
    setCursor(Qt::PointingHandCursor);
    const int icon = wMaxPx(18);
    setIcon(QIcon(paintedIcon(PaintedIconShape::close, icon, Qt::white)));
    setIconSize(QSize(icon, icon));
    // The transparent margin around the mark still takes the tap.
    setFixedSize(icon + 12, icon + 12);
    setAutoRaise(true);
    setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: none; }"));
    // A click gives the key the focus, as it does a push button: the question it opens gives the focus
    // back to it.
    setFocusPolicy(Qt::StrongFocus);
    tooltip_ = new MyTooltip(this, kTooltip.text());
    connect(this, &QToolButton::clicked, this, [this] { ask(); });
}

MyDialog* UnregisterButton::makeDialog() const {
    auto* dialog = new MyDialog(dialogTitleLabel(kTitle.text()), body(question(name_)),
                                positiveDialogButton(kRemove.text()), negativeDialogButton(kCancel.text()));
    auto* remove = dialog->leftCell()->findChild<QPushButton*>();
    auto* cancel = dialog->rightCell()->findChild<QPushButton*>();
    connect(remove, &QPushButton::clicked, dialog, [dialog] { dialog->finish(QVariant(true)); });
    connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->finish(QVariant(false)); });
    // Return on the key the dialog opens with keeps the set.
    dialog->setOpeningKey(cancel);
    return dialog;
}

void UnregisterButton::ask() {
    // The row may be rebuilt away while the dialog is open; the answer still names this set.
    showCenteredModalDialogWithBackdrop(this, makeDialog(),
                                        [uuid = uuid_, onUnregister = onUnregister_](const DialogResult& result) {
                                            if (result && result->toBool() && onUnregister) onUnregister(uuid);
                                        });
}
