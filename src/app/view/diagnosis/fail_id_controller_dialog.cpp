/*
 * Lets a developer choose which self-diagnosis failure ids the module's fail list holds, with one
 * checkbox row per editor id, ALL ON and ALL OFF keys, and a picture of the last ticked failure
 * above the rows. The ticks start from the module's current fail list, leaving out the success id.
 * Each change goes through setTicked, _checkAll or _uncheckAll and then changed(), which writes
 * the set back to the module before refresh() syncs the boxes and the picture. failIdEditorButton
 * opens the dialog as a centred modal over a backdrop.
 */
#include "view/diagnosis/fail_id_controller_dialog.h"

#include "view/app/navigator.h"
#include "view/common/controls/my_check_box.h"
#include "view/common/layout/page_scroll_area.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/diagnosis/self_diagnostic_illustration.h"
#include "view/diagnosis/self_diagnostic_wizard.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/dialog_parts.h"
#include "view_model/diagnosis/self_diagnostic_fail_list.h"
#include "view_model/diagnosis/self_diagnostic_module.h"
#include "view_model/diagnosis/self_diagnostic_template.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kTitle = QStringLiteral("HDMI接続診断 NG項目 設定");
const QString kOk = QStringLiteral("OK");
const QString kAllOn = QStringLiteral("ALL ON");
const QString kAllOff = QStringLiteral("ALL OFF");

constexpr int kColumnWidth = 420;
// Replaces each template's own illustrationHeight, so every failure picture gets the same height
// in this column.
constexpr double kPictureHeight = 200;

// The page's slim scrolling column, asking for the room its whole content needs; the backdrop then caps
// the dialog to the window and the column scrolls.
class ContentScroll : public QWidget {
public:
    ContentScroll() {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        area_ = pageScrollArea(this);
        layout->addWidget(area_);
    }
    // The height is the content's full height, uncapped; the backdrop does the capping.
    [[nodiscard]] QSize sizeHint() const override {
        const QSize inner = area_->widget() != nullptr ? area_->widget()->sizeHint() : QSize();
        // At least 280 wide where the window has room for it: a least width of the column itself would run
        // it past the dialog in a narrower window.
        const int width = std::max(inner.width(), std::min(wMaxPx(kColumnWidth), wMaxPx(280)));
        // The scroll bar's width is added so that the bar, once it appears, does not cover the
        // content.
        return {width + area_->verticalScrollBar()->sizeHint().width(), inner.height()};
    }

private:
    QScrollArea* area_ = nullptr;
};

QPushButton* textButton(const QString& label, QWidget* parent) {
    auto* button = new QPushButton(label, parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; padding: 6px; }"));
    MyTextStyles::displayMedium().applyTo(*button);
    return button;
}

}  // namespace

// Delegates so the ContentScroll exists before MyDialog takes it as content; the other constructor
// then finds its scroll area by searching the content's children.
FailIdControllerDialog::FailIdControllerDialog(QWidget* parent) : FailIdControllerDialog(new ContentScroll, parent) {}

FailIdControllerDialog::FailIdControllerDialog(QWidget* content, QWidget* parent)
    : MyDialog(dialogTitleLabel(kTitle), content, positiveDialogButton(kOk), nullptr, parent) {
    // Takes the button that positiveDialogButton created by searching the left cell's children.
    ok_ = qobject_cast<QPushButton*>(leftCell()->findChild<QPushButton*>());
    connect(ok_, &QPushButton::clicked, this, [this] { finish(true); });
    // Seeds the ticks from the module's fail list; the success id never becomes a tick.
    for (SelfDiagnosticId id : selfDiagnosticModule()._failIdList)
        if (id != SelfDiagnosticId::success) _checked.insert(id);
    // Must run before refresh(), which walks boxes_ and adds the picture to pictureSlot_.
    buildContent(content->findChild<QScrollArea*>());
    refresh();
}

void FailIdControllerDialog::buildContent(QScrollArea* scroll) {
    auto* column = new QWidget;
    column->setMaximumWidth(wMaxPx(kColumnWidth));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pictureBox_ = new QWidget(column);
    pictureSlot_ = new QVBoxLayout(pictureBox_);
    pictureSlot_->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pictureBox_);
    // boxes_ and labels_ are both keyed by id, so refresh() and eventFilter can map a widget back
    // to its failure.
    for (SelfDiagnosticId id : failIdEditorIds()) {
        auto* row = new QWidget(column);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(wMaxPx(8));
        auto* box = new MyCheckBox(row);
        connect(box, &MyCheckBox::toggled, this, [this, id](bool ticked) { setTicked(id, ticked); });
        auto* text = new QLabel(selfDiagIdLabel(id), row);
        text->setWordWrap(true);
        text->setCursor(Qt::PointingHandCursor);
        text->setMinimumHeight(wMaxPx(32));
        MyTextStyles::displayMediumClip().applyTo(*text);
        // Makes the label a tap target as well: its left-button release is caught in eventFilter.
        text->installEventFilter(this);
        line->addWidget(box);
        line->addWidget(text, 1);
        layout->addWidget(row);
        boxes_.insert(id, box);
        labels_.insert(id, text);
    }
    auto* keys = new QHBoxLayout;
    allOn_ = textButton(kAllOn, column);
    allOff_ = textButton(kAllOff, column);
    connect(allOn_, &QPushButton::clicked, this, [this] { _checkAll(); });
    connect(allOff_, &QPushButton::clicked, this, [this] { _uncheckAll(); });
    keys->addWidget(allOn_);
    keys->addWidget(allOff_);
    keys->addStretch(1);
    layout->addLayout(keys);
    scroll->setWidget(column);
}

// A left-button release on one of the labels flips that id and is consumed; every other event goes
// to the base filter.
bool FailIdControllerDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (auto it = labels_.cbegin(); it != labels_.cend(); ++it) {
            if (it.value() == watched) {
                tapLabel(it.key());
                return true;
            }
        }
    }
    return MyDialog::eventFilter(watched, event);
}

void FailIdControllerDialog::tapLabel(SelfDiagnosticId id) {
    setTicked(id, !_checked.contains(id));
}

void FailIdControllerDialog::setTicked(SelfDiagnosticId id, bool ticked) {
    // When the id is already in the requested state, nothing is written to the module and nothing
    // is redrawn.
    if (_checked.contains(id) == ticked) return;
    if (ticked) {
        _checked.insert(id);
        // Only ticking moves the picture; unticking leaves the last ticked failure on show.
        lastTicked_ = id;
    } else {
        _checked.remove(id);
    }
    changed();
}

void FailIdControllerDialog::_checkAll() {
    const QList<SelfDiagnosticId>& all = failIdEditorIds();
    // Replaces the set with every editor id; lastTicked_ stays unchanged, so the picture does not
    // move.
    _checked = QSet<SelfDiagnosticId>(all.begin(), all.end());
    changed();
}

void FailIdControllerDialog::_uncheckAll() {
    _checked.clear();
    changed();
}

void FailIdControllerDialog::changed() {
    _applyCheckedToFailList();
    refresh();
}

void FailIdControllerDialog::_applyCheckedToFailList() {
    applyCheckedToFailList(selfDiagnosticModule(), _checked);
}

void FailIdControllerDialog::refresh() {
    for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it) {
        // Blocks toggled while the box is set from code, so the change does not re-enter setTicked
        // and write the list again.
        QSignalBlocker quiet(it.value());
        it.value()->setChecked(_checked.contains(it.key()));
    }
    showPicture();
}

void FailIdControllerDialog::showPicture() {
    // The "failure" property records which id the current picture shows, so a refresh for the same
    // id keeps the widget.
    if (picture_ != nullptr && picture_->property("failure").toInt() == static_cast<int>(lastTicked_)) return;
    delete picture_;
    picture_ = nullptr;
    // When no template matches lastTicked_, picture_ stays null and the box is hidden below.
    for (const SelfDiagnosticTemplate& item : buildSelfDiagnosticTemplates()) {
        if (item.id != lastTicked_) continue;
        // A copy, so the shared template keeps its own height.
        SelfDiagnosticTemplate sized = item;
        sized.illustrationHeight = kPictureHeight;
        picture_ = new SelfDiagnosticIllustration(sized);
        picture_->setProperty("failure", static_cast<int>(lastTicked_));
        pictureSlot_->addWidget(picture_);
    }
    // A page whose drawing is missing leaves no empty band above the rows.
    pictureBox_->setVisible(picture_ != nullptr && picture_->hasPicture());
}

void showFailIdControllerDialog(QWidget* context) {
    showCenteredModalDialogWithBackdrop(context, new FailIdControllerDialog);
}

QPushButton* failIdEditorButton(QWidget* parent) {
    // The same label in both languages: the editor is a developer's tool.
    QPushButton* button =
        selfDiagnosticTextButton(QStringLiteral("[NG項目 設定]"), MyTextStyles::displaySubtitle, parent);
    button->setObjectName(QStringLiteral("failIdEditorButton"));
    // The button is both the connection's context and the dialog's context, so the connection ends
    // when the button is destroyed.
    QObject::connect(button, &QPushButton::clicked, button, [button] { showFailIdControllerDialog(button); });
    return button;
}
