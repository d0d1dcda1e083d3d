/*
 * One row of the sound-mode list. It shows the mode's name, a rename key with a tooltip for custom
 * modes, a check key that toggles whether the mode is enabled, and a drag handle. A left click,
 * Space or Return on the row makes its mode current. The handle's mouse events become dragPressed,
 * dragMoved and dragReleased signals, carrying the row's index or global positions, for the list
 * to act on. The row takes the set's state only through applyState, which it calls once at
 * construction and which repaints only when the current, checked or primary-colour look changes.
 */
#include "view/home/sound_mode_item.h"

#include "core/bilingual_text.h"
#include "view/app/navigator.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/input/key_activation.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/selected_row.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/edit_custom_name_dialog.h"
#include "view_model/home/home_logic.h"
#include "view_model/my_color_primary_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr BilingualText kModeLabel{"Mode:", "モード："};
constexpr BilingualText kSourceLabel{"Source:", "登録元："};
constexpr BilingualText kCheckTooltip{
    "You can customize the behavior of the sound mode button on the main unit. Sound modes that are unchecked "
    "will be skipped when the button is pressed.",
    "本体のサウンドモードボタンの動作をカスタマイズできます。チェックを外したサウンドモードはボタンを押した時にスキップされます。"};
constexpr BilingualText kDragTooltip{
    "You can customize the behavior of the sound mode button on the main unit. You can change the order of sound "
    "modes that change when you press a button.",
    "本体のサウンドモードボタンの動作をカスタマイズできます。ボタンを押した時に変化するサウンドモードの順序を変更できます。"};

constexpr auto kTooltipWait = std::chrono::seconds(1);

// Makes a flat, transparent key of 24 scaled units whose icon fills it.
QPushButton* iconButton(QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton { border: none; background: transparent; padding: 0; }"));
    const int side = wMaxPx(24);
    button->setFixedSize(side, side);
    button->setIconSize(QSize(side, side));
    return button;
}

// The pixmap is made at the key's icon width and the screen's device pixel ratio.
void setIcon(QAbstractButton& button, const AssetGenImage& asset,
             std::optional<QColor> color = std::nullopt) {
    button.setIcon(QIcon(asset.pixmap(button.iconSize().width(), color, button.devicePixelRatioF())));
}

}  // namespace

// The bar is 8 units shorter than the row in both layouts, so paintEvent leaves about 4 units
// above and below it.
int SoundModeItem::rowHeight() {
    return wMaxPx(isPhoneLayoutActive() ? 40 : 32);
}

int SoundModeItem::barHeight() {
    return wMaxPx(isPhoneLayoutActive() ? 32 : 24);
}

SoundModeItem::SoundModeItem(SoundModePtr mode, int index, QWidget* pageContext, QWidget* parent)
    : QWidget(parent), mode_(std::move(mode)), index_(index), pageContext_(pageContext) {
    setFixedHeight(rowHeight());
    setCursor(Qt::PointingHandCursor);
    // Space or Return on the row chooses its mode, as a click on it does.
    activateByKeys(*this, [this] { select(); });
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(wMaxPx(24), 0, wMaxPx(16), 0);
    row->setSpacing(0);
    title_ = new QLabel(this);
    MyTextStyles::displayMedium().applyTo(*title_);
    title_->setMinimumWidth(0);
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(title_, 1);
    // Only custom modes get the rename key and title tooltip. A non-null titleTooltip_ is how
    // applyState recognises a custom row.
    if (SoundMode::isCustomModeNo(mode_->modeNo())) {
        titleTooltip_ = new MyTooltip(title_, QString(), kTooltipWait);
        rename_ = iconButton(this);
        setIcon(*rename_, AssetImages::a009005SoundmodeLabel);
        connect(rename_, &QAbstractButton::clicked, this, [this] { rename(); });
        row->addWidget(rename_);
    }
    row->addSpacing(wMaxPx(8));
    check_ = iconButton(this);
    new MyTooltip(check_, kCheckTooltip.text(), kTooltipWait);
    // Sends the inverse of checked_ as of the last applyState. The icon itself changes only when a
    // new state comes back through applyState.
    connect(check_, &QAbstractButton::clicked, this,
            [this] { zebControlViewModelProvider().updateSoundModeEnable(mode_->modeNo(), !checked_); });
    row->addWidget(check_);
    row->addSpacing(wMaxPx(8));
    // The event filter installed below turns the handle's mouse events into the drag signals.
    handle_ = AssetImages::a034017OrderValid.image(wMax(24), std::nullopt, std::nullopt, std::nullopt,
                                                   Qt::AlignCenter, this);
    handle_->setCursor(Qt::SizeVerCursor);
    handle_->installEventFilter(this);
    new MyTooltip(handle_, kDragTooltip.text(), kTooltipWait);
    row->addWidget(handle_);
    applyState(zebControlViewModelProvider().state());
}

void SoundModeItem::applyState(const TavrionModel& state) {
    ZebControlViewModel& viewModel = zebControlViewModelProvider();
    const qint64 modeNo = mode_->modeNo();
    title_->setText(viewModel.getSoundModeName(modeNo));
    if (titleTooltip_ != nullptr) {
        const int slot = mode_->customNo();
        // customNo indexes the custom equalizer list. A slot past its end gives no equalizer, so
        // the source shown is empty.
        const CustomEqPtr eq = slot < state.customEq().size() ? state.customEq()[slot] : nullptr;
        const QString source = eq && eq->baseSoundMode() ? eq->baseSoundMode()->name() : QString();
        // For example, the message reads "Mode:" and the mode's name, then a new line, then
        // "Source:" and the base mode's name.
        titleTooltip_->setMessage(kModeLabel.text() + state.getSoundMode(modeNo)->name() + QLatin1Char('\n') +
                                  kSourceLabel.text() + source);
    }
    // The row is current when the state's mode has the same number.
    current_ = state.soundMode() && state.soundMode()->modeNo() == modeNo;
    checked_ = HomeLogic::isSoundModeEnabled(state, modeNo);
    const Argb primary = myColorPrimaryProvider().state();
    // The mark is drawn and the row repainted only for a new look: most changes of the set's state
    // (a volume step, a band of the equalizer) leave every row as it was.
    const Look look{current_, checked_, primary};
    // The text and tooltip were set above the early return, so a rename still shows when the look
    // is unchanged.
    if (look_ == look) return;
    look_ = look;
    // On the current row's bar the check takes a colour that stands out against the bar.
    if (checked_)
        setIcon(*check_, AssetImages::a007004SoundmodeValid,
                current_ ? selectedRowColors(primary).mark : QColor::fromRgba(primary));
    else
        setIcon(*check_, AssetImages::a008004SoundmodeInvalid);
    update();
}

void SoundModeItem::select() {
    ZebControlViewModel& viewModel = zebControlViewModelProvider();
    // Looks the mode up by number in the latest state, so the view model gets the state's own copy
    // and not this row's.
    viewModel.updateSoundMode(viewModel.state().getSoundMode(mode_->modeNo()), true);
}

void SoundModeItem::rename() {
    const int slot = mode_->customNo();
    const TavrionModel& state = zebControlViewModelProvider().state();
    // A slot beyond the custom list opens no dialog.
    if (slot >= state.customEq().size()) return;
    showCenteredModalDialogWithBackdrop(
        pageContext_ ? pageContext_.data() : this, new EditCustomNameDialog(state.customEq()[slot]->name()),
        [slot](const DialogResult& result) {
            // An empty result sends nothing.
            if (!result) return;
            const QString name = result->toString();
            // A mode without a name would have no title anywhere.
            if (name.isEmpty()) return;
            zebControlViewModelProvider().updateCustomEqName(slot, name, true);
        });
}

void SoundModeItem::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left release inside the row selects, so pressing and moving off the row cancels. The
    // handle's clicks are consumed by eventFilter and never get here.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) select();
}

bool SoundModeItem::eventFilter(QObject* watched, QEvent* event) {
    // Objects other than the handle get the default handling.
    if (watched != handle_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Other buttons fall through to the default handling.
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
            emit dragPressed(index_);
            // Returning true consumes the press, so it never reaches the row and a drag does not
            // select the mode.
            return true;
        case QEvent::MouseMove:
            // Every move the handle receives is forwarded, and the list decides whether a drag is
            // under way.
            emit dragMoved(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
            emit dragReleased(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void SoundModeItem::paintEvent(QPaintEvent*) {
    // Rows that are not current paint nothing, leaving the parent's background visible.
    if (!current_) return;
    QPainter painter(this);
    const int height = barHeight();
    // The bar is centred vertically. For example, a 40-unit row with a 32-unit bar starts the bar
    // at 4.
    painter.fillRect(QRect(0, (this->height() - height) / 2, width(), height),
                     selectedRowColors(myColorPrimaryProvider().state()).bar);
}
