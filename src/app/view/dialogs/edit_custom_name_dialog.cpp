#include "view/dialogs/edit_custom_name_dialog.h"

#include "core/bilingual_text.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view/dialogs/dialog_parts.h"
#include "view_model/color_roles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr BilingualText kTitle{"Edit custom sound mode name", "カスタム サウンドモード名の編集"};
constexpr BilingualText kChange{"Change", "変更する"};
constexpr BilingualText kCancel{"Cancel", "キャンセル"};
// The set's own limit, stated the same in both languages.
constexpr BilingualText kTooLong{"Name is too long (max 128 bytes)", "Name is too long (max 128 bytes)"};

QString fieldStyle() {
    const QString primary = QColor::fromRgba(myColorPrimary()).name();
    return QStringLiteral(
               "QLineEdit { background: transparent; color: white; border: 1px solid rgba(255,255,255,140);"
               " border-radius: 4px; padding: 0 %1px; }"
               "QLineEdit:focus { border: 2px solid %2; }")
        .arg(wMaxPx(10))
        .arg(primary);
}

// The body asks for the width of a 400-wide dialog and yields to a narrower window: the field then
// keeps within the dialog, its border, its end and the caret in sight.
class NameBody : public QWidget {
public:
    [[nodiscard]] QSize sizeHint() const override {
        return {std::max(QWidget::sizeHint().width(), wMaxPx(kPreferredWidth)), QWidget::sizeHint().height()};
    }

private:
    static constexpr double kPreferredWidth = 340;
};

}  // namespace

EditCustomNameDialog::Parts EditCustomNameDialog::buildBody(const QString& name) {
    auto* content = new NameBody;
    auto* column = new QVBoxLayout(content);
    // The field lines up with the title and the keys, at the dialog's own side margins.
    constexpr double kMargin = 30;
    setScaledMargins(column, QMarginsF(0, 0, 0, kMargin));
    setScaledSpacing(column, 6);
    auto* field = new QLineEdit(name, content);
    followScale(field, [field] { field->setStyleSheet(fieldStyle()); });
    // Its focus ring is the primary colour, which a theme change alters while the dialog shows.
    followPrimaryColour(field, [field] { field->setStyleSheet(fieldStyle()); });
    MyTextStyles::displayMedium().applyTo(*field);
    setScaledMinimumHeight(field, 44);
    column->addWidget(field);
    auto* tooLong = new QLabel(kTooLong.text(), content);
    MyTextStyles::displayHint().applyTo(*tooLong);
    tooLong->setAlignment(Qt::AlignRight);
    // Its line is kept while it is hidden, so the dialog does not change size as it comes and goes.
    QSizePolicy keepRoom = tooLong->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    tooLong->setSizePolicy(keepRoom);
    tooLong->setVisible(false);
    column->addWidget(tooLong);
    return {content, field, tooLong};
}

EditCustomNameDialog::EditCustomNameDialog(const QString& name, QWidget* parent)
    : EditCustomNameDialog(name, buildBody(name), parent) {}

EditCustomNameDialog::EditCustomNameDialog(const QString& name, Parts parts, QWidget* parent)
    : MyDialog(dialogTitleLabel(kTitle.text()), parts.content, positiveDialogButton(kChange.text()),
               negativeDialogButton(kCancel.text()), parent),
      controller_(parts.field),
      tooLongLabel_(parts.tooLong),
      lastName_(name) {
    change_ = leftCell()->findChild<QPushButton*>();
    cancel_ = rightCell()->findChild<QPushButton*>();
    // Focus given to the dialog goes to the field, so what the user types goes into the name.
    setFocusProxy(controller_);
    connect(controller_, &QLineEdit::textChanged, this, [this] { _updateName(); });
    connect(controller_, &QLineEdit::cursorPositionChanged, this, [this] { _updateName(); });
    connect(change_, &QAbstractButton::clicked, this, [this] { finish(QVariant(lastName_)); });
    connect(cancel_, &QAbstractButton::clicked, this, [this] { finish(); });
}

void EditCustomNameDialog::_updateName() {
    if (restoring_) return;
    const QString text = controller_->text();
    const int caret = controller_->cursorPosition();
    tooLong_ = false;
    if (text.toUtf8().size() > kMaxNameBytes) {
        restoring_ = true;
        controller_->setText(lastName_);
        // Where the caret stood before a single typed character; never outside the restored text.
        controller_->setCursorPosition(std::clamp(caret - 1, 0, static_cast<int>(lastName_.size())));
        restoring_ = false;
        tooLong_ = true;
    }
    lastName_ = controller_->text();
    tooLongLabel_->setVisible(tooLong_);
}
