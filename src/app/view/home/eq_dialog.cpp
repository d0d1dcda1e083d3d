/*
 * Builds the enlarged equalizer dialog. Content holds the mode name and tablet equalizer displays
 * on the left and a side column of keys on the right, and it is wrapped in a QuarterTurnView so
 * that it shows turned. applyState runs once at construction and again on every change of the view
 * model, refreshing the mode name and the switch. The switch itself goes through toggleEqDisplay
 * with a turned question. On each layout request the dialog recentres itself inside its parent,
 * bounded by it, and it paints a dark rounded card behind everything.
 */
#include "view/home/eq_dialog.h"

#include "core/bilingual_text.h"
#include "view/app/navigator.h"
#include "view/common/controls/my_switch.h"
#include "view/common/layout/quarter_turn_view.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/common/text/my_text_styles.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/frames/my_consumer_state.h"
#include "view/home/eq_display_toggle.h"
#include "view/home/equalizer_displays.h"
#include "view/home/sound_mode_button_widget.h"
#include "view_model/zeb_control_view_model.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kToggle{"Show front and rear together", "フロントとリアをまとめて表示"};
constexpr QRgb kBackground = 0xFF262626;
constexpr double kCornerRadius = 5;
constexpr int kInset = 8;

// With no sound mode in the state this returns an empty name, and the label shows nothing.
QString currentModeName() {
    const ZebControlViewModel& viewModel = zebControlViewModelProvider();
    const auto& mode = viewModel.state().soundMode();
    return mode ? viewModel.getSoundModeName(mode->modeNo()) : QString();
}

}  // namespace

EqDialog::EqDialog(QWidget* parent)
    : MyDialog(nullptr, FramelessForm{}, parent), consumer_(new MyConsumerState(this)) {
    setObjectName(QStringLiteral("EqDialog"));
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    // The inset of 8 is larger than the corner radius of 5, so the turned view never reaches into
    // the rounded corners that paintEvent draws.
    layout->setContentsMargins(kInset, kInset, kInset, kInset);
    view_ = new QuarterTurnView(buildContent(), this);
    layout->addWidget(view_);
    // This first call needs modeName_ and switch_, which buildContent has just made. It fills them
    // before any change notice arrives.
    applyState();
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { applyState(); });
    consumer_->onConnectionStateUpdated();
}

QWidget* EqDialog::buildContent() {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("EqDialogContent"));
    auto* row = new QHBoxLayout(content);
    // These lengths are read from the scale once, here, when the content is built.
    row->setContentsMargins(wMaxPx(8), wMaxPx(8), wMaxPx(8), wMaxPx(8));
    row->setSpacing(wMaxPx(8));
    auto* left = new QVBoxLayout;
    left->setSpacing(wMaxPx(4));
    modeName_ = new QLabel(content);
    modeName_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MyTextStyles::displayMedium().applyTo(*modeName_);
    left->addWidget(modeName_);
    // The displays get the wider left margin that this class declares, in place of their own
    // default.
    displays_ = new TabletEqualizerDisplays(content, kLeftMargin);
    left->addWidget(displays_);
    left->addStretch(1);
    row->addLayout(left);
    row->addWidget(buildSideColumn(content));
    return content;
}

QWidget* EqDialog::buildSideColumn(QWidget* parent) {
    auto* side = new QWidget(parent);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(wMaxPx(12));
    return_ = new QPushButton(side);
    return_->setObjectName(QStringLiteral("eqReturn"));
    return_->setFlat(true);
    return_->setCursor(Qt::PointingHandCursor);
    return_->setFixedSize(wMaxPx(44), wMaxPx(44));
    return_->setIconSize(return_->size());
    // The icon is drawn at 44 scaled units and at the screen's device pixel ratio, so it stays
    // sharp on dense screens.
    return_->setIcon(AssetImages::a611EqReturn.pixmap(wMax(44), std::nullopt, devicePixelRatioF()));
    return_->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    connect(return_, &QPushButton::clicked, this, [this] { finish(); });
    column->addWidget(return_, 0, Qt::AlignHCenter);
    auto* label = new QLabel(kToggle.text(), side);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    label->setFixedWidth(wMaxPx(96));
    MyTextStyles::displayTinyClip().applyTo(*label);
    column->addWidget(label, 0, Qt::AlignHCenter);
    // The switch starts from the model's flag, and applyState sets it from the model again on
    // every change. A toggle asks its question turned (rotateDialog true), like this dialog, and
    // passes no done callback.
    switch_ = new MySwitch(
        zebControlViewModelProvider().state().displayBothFrontRearEq(),
        [this](bool value) { toggleEqDisplay(this, value, {}, true); }, side);
    column->addWidget(switch_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    soundMode_ = new SoundModeButtonWidget(side);
    column->addWidget(soundMode_, 0, Qt::AlignHCenter);
    return side;
}

void EqDialog::applyState() {
    modeName_->setText(currentModeName());
    switch_->setValue(zebControlViewModelProvider().state().displayBothFrontRearEq());
}

// The dialog is recentred only while it has a parent and is not finished. For example, a 400×800
// backdrop with a size hint of 900×300 gives a 400×300 rect centred at (199, 399), which is placed
// at (0, 250).
bool EqDialog::event(QEvent* event) {
    // The bands change their height with the combined display, and so the turned dialog its width:
    // it stays centred over the window at its new size.
    if (event->type() == QEvent::LayoutRequest && parentWidget() != nullptr && !isFinished()) {
        const QWidget* backdrop = parentWidget();
        QRect place(QPoint(0, 0), sizeHint().boundedTo(backdrop->size()));
        place.moveCenter(backdrop->rect().center());
        setGeometry(place);
    }
    // Every event, including the layout request handled above, still reaches MyDialog.
    return MyDialog::event(event);
}

void EqDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    // Only the rounded card is filled; the corners outside it are left unpainted.
    card.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    painter.fillPath(card, QColor::fromRgba(kBackground));
}

void showEqDialog(QWidget* context) {
    // The backdrop that this call puts behind the dialog is the parent widget that event() centres
    // on.
    showCenteredModalDialogWithBackdrop(context, new EqDialog);
}
