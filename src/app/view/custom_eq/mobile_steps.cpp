/*
 * Builds the phone-form step panels of the advanced custom dialog: a registration flow (choose a
 * source sound mode, then a device slot) and a swap flow (device slot, app slot, then an action).
 * Each step is a StepPreviewTile that cross-fades between a one-line summary card and a list of
 * MobileListItem rows. MobileSteps rebuilds those rows from the view model's record and the shared
 * AdvancedCustomState, and hands each old row's focus to its replacement through markStandIn. A
 * tap goes through a state helper, then stateChanged refreshes the panels on show and emits
 * changed. Execute pushes a history entry, runs the view model operation and shows a snack bar
 * whose cancel pops and restores that entry; its done callback either restarts the steps or
 * finishes the dialog. Highlight and scroll timers run on the UI scheduler and are cancelled in
 * the destructor.
 */
#include "view/custom_eq/mobile_steps.h"

#include "core/bilingual_text.h"
#include "view/app/navigator.h"
#include "view/common/controls/my_check_box.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/input/key_activation.h"
#include "view/common/input/stand_in.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/layout/thin_scroll_bars.h"
#include "view/common/motion/frame_animation_controller.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/text/styled_label.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/custom_eq/custom_eq_texts.h"
#include "view/custom_eq/eq_graph.h"
#include "view/custom_eq/eq_graph_background.h"
#include "view/custom_eq/eq_graph_painter.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/frameless_dialog.h"
#include "view_model/color_roles.h"
#include "view_model/custom_eq/mobile_step_choices.h"
#include "view_model/zeb_control_view_model.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr BilingualText kRegisterIntro{
    "You can register a sound mode as a custom sound mode on the device. Please select in order.",
    "サウンドモードを本体のカスタム サウンドモードとして登録できます。順に選択してください。"};
constexpr BilingualText kRegisterStep1{"STEP 1: [Source] Select a sound mode",
                                       "STEP1: [登録元] サウンドモードを選択する"};
constexpr BilingualText kRegisterStep2{"STEP 2: [Destination] Select a device customization",
                                       "STEP2: [登録先] 本体カスタムを選択する"};
constexpr BilingualText kSwapIntro{
    "You can copy or swap custom sound modes between the device and the app. Please select in order.",
    "カスタム サウンドモードを本体とアプリ間でコピーや入れ替えができます。順に選択してください。"};
constexpr BilingualText kSwapStep1{"STEP 1: Select the device.", "STEP1: 本体側を選択する"};
constexpr BilingualText kSwapStep2{"STEP 2: Select the app.", "STEP2: アプリ側を選択する"};
constexpr BilingualText kSwapStep3{"STEP3: Select an action", "STEP3: 操作を選択する"};
constexpr BilingualText kPleaseSelect{"Please select", "選択してください"};
constexpr BilingualText kContinue{"Continue the action.", "続けて操作する"};
constexpr BilingualText kPreview{"Equalizer preview", "イコライザープレビュー"};
constexpr BilingualText kClose{"Close", "閉じる"};
constexpr BilingualText kSwapTitle{"Swap", "交換する"};
constexpr BilingualText kSwapSubtitle{"Swap the unit and app custom EQs.",
                                      "機器側とアプリ側のカスタムEQを入れ替えます"};
constexpr BilingualText kCopyToAppTitle{"Copy to app", "アプリへコピーする"};
constexpr BilingualText kCopyToAppSubtitle{"Copy the unit custom EQ to the app.",
                                           "機器側のカスタムEQをアプリへコピーします"};
constexpr BilingualText kCopyToDeviceTitle{"Copy to unit", "機器へコピーする"};
constexpr BilingualText kCopyToDeviceSubtitle{"Copy the app custom EQ to the unit.",
                                              "アプリ側のカスタムEQを機器へコピーします"};

// Ties each swap action to its two texts; the order of kActions is the order of the rows in the
// third swap step and of the loop in refreshSwap.
struct ActionTexts {
    ActionType action;
    const BilingualText* title;
    const BilingualText* subtitle;
};
constexpr ActionTexts kActions[] = {
    {ActionType::swap, &kSwapTitle, &kSwapSubtitle},
    {ActionType::copyToApp, &kCopyToAppTitle, &kCopyToAppSubtitle},
    {ActionType::copyToDevice, &kCopyToDeviceTitle, &kCopyToDeviceSubtitle},
};

// Linear search of kActions; an action missing from the table yields an empty string, which then
// becomes the step card's text.
QString actionTitle(ActionType action) {
    for (const ActionTexts& texts : kActions)
        if (texts.action == action) return texts.title->text();
    return {};
}

// The "Source: " line of a row or a preview.
QLabel* _registeredFrom(const QString& text) {
    // The object name is what MobileListItem::registeredFrom looks up, so a row built without this
    // label reports an empty source.
    auto* label = styledLabel(kSourcePrefix.text() + text, MyTextStyles::displayTinyClip());
    label->setObjectName(QStringLiteral("registeredFrom"));
    return label;
}

// An axis with a line running over it: the preview button's picture.
QIcon axisLineIcon(double size, double ratio) {
    // The pixmap side in device pixels is the logical size times the ratio, rounded up; for size
    // 18 at ratio 2.0 that is 36 by 36, and setDevicePixelRatio makes it paint at 18 logical
    // pixels.
    QPixmap pixmap(
        QSize(static_cast<int>(std::ceil(size * ratio)), static_cast<int>(std::ceil(size * ratio))));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // White at alpha 179 of 255, with a stroke of size / 12, which is 1.5 at size 18; the round
    // caps soften the line ends.
    QPen pen(QColor(255, 255, 255, 179), size / 12.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    // Every point sits on a 24-unit grid scaled by u, so the picture keeps its shape at any size:
    // at size 18, u is 0.75 and the vertical axis runs from (2.25, 2.25) to (2.25, 15.75).
    const double u = size / 24.0;
    painter.drawLine(QPointF(3 * u, 3 * u), QPointF(3 * u, 21 * u));
    painter.drawLine(QPointF(3 * u, 21 * u), QPointF(21 * u, 21 * u));
    // A four-point polyline (down, up, down, then up to the right) drawn as one path, so the joins
    // are rounded rather than overlapping separate lines.
    QPainterPath line(QPointF(6 * u, 16 * u));
    line.lineTo(10 * u, 10 * u);
    line.lineTo(14 * u, 14 * u);
    line.lineTo(20 * u, 6 * u);
    painter.drawPath(line);
    return QIcon(pixmap);
}

// The graph of a preview: the grid stretched over the area and the graph over it, both moved 8 to the
// left of the card's text.
class PreviewGraphArea : public QWidget {
public:
    PreviewGraphArea(std::vector<double> values, QWidget* parent) : QWidget(parent) {
        // Only the height is fixed; the width follows the card's layout.
        setFixedHeight(wMaxPx(100));
        background_ = new EqGraphBackground(AssetImages::a013007EqualizerBackgroundArea.path(),
                                            EqGraphBackground::Fit::stretch, this);
        // Created after the background, so as a later sibling it draws on top of the grid.
        graph_ = new EqGraph(std::move(values), this);
    }

protected:
    // Both children are placed by hand instead of by a layout, so each resize must set them again:
    // the grid fills the whole area, while the graph is inset by wMaxPx(36) on the left, wMaxPx(2)
    // at the top and wMaxPx(8) on the right and bottom.
    void resizeEvent(QResizeEvent*) override {
        background_->setGeometry(rect());
        graph_->setGeometry(rect().adjusted(wMaxPx(36), wMaxPx(2), -wMaxPx(8), -wMaxPx(8)));
    }

private:
    EqGraphBackground* background_;
    EqGraph* graph_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Step tile

StepPreviewTile::StepPreviewTile(const QString& title, QWidget* parent) : QWidget(parent) {
    // The tile is a title row with an arrow key above a body in which the summary card and the row
    // list share one grid cell.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(wMaxPx(4));
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    title_ = styledLabel(title, MyTextStyles::displayMedium());
    title_->setWordWrap(true);
    header->addWidget(title_, 1);
    arrow_ = new QToolButton;
    // A click focuses the key, as it does a push button: a dialog it opens gives the focus back to it.
    arrow_->setFocusPolicy(Qt::StrongFocus);
    arrow_->setAutoRaise(true);
    arrow_->setCursor(Qt::PointingHandCursor);
    arrow_->setIconSize(QSize(wMaxPx(24), wMaxPx(24)));
    arrow_->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    // The arrow emits the same tapped signal that the card sends through eventFilter, so both
    // toggle the step in the same way.
    connect(arrow_, &QToolButton::clicked, this, &StepPreviewTile::tapped);
    header->addWidget(arrow_);
    column->addLayout(header);

    auto* body = new QWidget;
    // Putting card and list in the same cell (0, 0) overlays them, which lets setOpen fade one
    // into the other in place.
    auto* stack = new QGridLayout(body);
    stack->setContentsMargins(0, 0, 0, 0);
    listBox_ = new QWidget;
    list_ = new QVBoxLayout(listBox_);
    list_->setContentsMargins(0, 0, 0, 0);
    list_->setSpacing(0);
    card_ = new QFrame;
    card_->setObjectName(QStringLiteral("previewCard"));
    card_->setFixedHeight(wMaxPx(40));
    card_->setCursor(Qt::PointingHandCursor);
    card_->setStyleSheet(
        QStringLiteral("QFrame#previewCard { background: rgba(255,255,255,20); border-radius: 6px; }"));
    auto* cardRow = new QHBoxLayout(card_);
    cardRow->setContentsMargins(wMaxPx(8), 0, wMaxPx(8), 0);
    cardText_ = styledLabel(QString(), MyTextStyles::displayHint());
    cardRow->addWidget(cardText_, 1);
    // Card clicks reach eventFilter, which turns a left-button release into tapped.
    card_->installEventFilter(this);
    // The card reads before the list it sums up: when the step closes on a row that had the focus, the
    // nearest control after it is the next step's.
    stack->addWidget(card_, 0, 0, Qt::AlignTop);
    stack->addWidget(listBox_, 0, 0);
    // Drawn over the list while they cross, as before.
    card_->raise();
    column->addWidget(body);
    // The tile starts on its card with the list hidden, which matches the expandMore arrow set
    // next.
    listBox_->hide();
    arrow_->setIcon(QIcon(paintedIcon(PaintedIconShape::expandMore, 48, Qt::white, 2.0)));
}

StepPreviewTile::~StepPreviewTile() = default;

QString StepPreviewTile::previewText() const {
    return cardText_->text();
}

void StepPreviewTile::setPreview(const QString& text, QAbstractButton* trailing) {
    cardText_->setText(text);
    // std::exchange stores the new trailing button and keeps the old one for clean-up; passing
    // nullptr just removes whatever trailing button there was.
    QAbstractButton* old = std::exchange(trailing_, trailing);
    if (trailing_ != nullptr) {
        // The card's layout is the QHBoxLayout built in the constructor; the button goes after the
        // stretching text, so it sits at the right edge.
        static_cast<QHBoxLayout*>(card_->layout())->addWidget(trailing_);
        // Shown before the old one goes, so that it can take the focus the old one held.
        trailing_->show();
        if (old != nullptr) markStandIn(*old, *trailing_);
    }
    if (old != nullptr) {
        old->hide();
        // deleteLater defers destruction to the event loop, so a button whose own signal led here
        // is not destroyed while it is still on the call stack.
        old->deleteLater();
    }
}

void StepPreviewTile::setOpen(bool open) {
    // A repeated call with the same value returns at once, so refresh can call setOpen on every
    // rebuild without restarting the fade or the icon.
    if (open == open_) return;
    open_ = open;
    arrow_->setIcon(QIcon(
        paintedIcon(open ? PaintedIconShape::expandLess : PaintedIconShape::expandMore, 48, Qt::white, 2.0)));
    Scheduler* scheduler = uiScheduler();
    // With no scheduler there is no animation: applyFade(1.0) goes straight to the final state of
    // one widget shown and the other hidden.
    if (scheduler == nullptr) {
        applyFade(1.0);
        return;
    }
    // Both show while they cross; the leaving one goes once the fade is over.
    listBox_->show();
    card_->show();
    // Each widget gets a fresh opacity effect; setting one replaces any effect left from an
    // interrupted fade, and applyFade removes them at the end.
    for (QWidget* each : {listBox_, card_}) each->setGraphicsEffect(new QGraphicsOpacityEffect(each));
    // Replacing fade_ destroys any controller still running, so a toggle in mid-fade starts a new
    // fade from 0 in the new direction.
    fade_ = std::make_unique<FrameAnimationController>(*scheduler);
    fade_->setDuration(kFade);
    fade_->onValue = [this](double t) { applyFade(t); };
    // Opacities are set before the first frame, so the arriving widget does not flash in at full
    // opacity.
    applyFade(0.0);
    fade_->forward();
}

void StepPreviewTile::applyFade(double t) {
    // The direction follows open_: opening brings the list in and the card out, closing does the
    // reverse.
    QWidget* arriving = open_ ? listBox_ : card_;
    QWidget* leaving = open_ ? card_ : listBox_;
    // At the end the effects are removed and the leaving widget hidden, so only one of the two
    // takes space in the focus chain; any t at or above 1 counts as finished.
    if (t >= 1.0) {
        for (QWidget* each : {listBox_, card_}) each->setGraphicsEffect(nullptr);
        arriving->show();
        leaving->hide();
        return;
    }
    // qobject_cast yields null when there is no opacity effect, for instance on a frame arriving
    // after the effects were removed.
    if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(arriving->graphicsEffect()))
        effect->setOpacity(t);
    if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(leaving->graphicsEffect()))
        effect->setOpacity(1 - t);
}

bool StepPreviewTile::eventFilter(QObject* watched, QEvent* event) {
    // Only counts while the card shows and the tile is closed; when the tile is open the card is
    // fading out or already hidden.
    if (watched == card_ && event->type() == QEvent::MouseButtonRelease && card_->isVisible() && !open_) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The release must land inside the card, so pressing and then dragging off cancels the
        // tap, as it does on a button.
        if (mouse->button() == Qt::LeftButton && card_->rect().contains(mouse->position().toPoint())) {
            emit tapped();
            // Returning true consumes the release so it does not also reach the card.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------------
// Rows

MobileListItem::MobileListItem(QWidget* content, bool tinted, double tintFrom, bool enabled,
                               const QString& disabledTooltip, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), tinted_(tinted), tint_(tintFrom), enabled_(enabled), onTap_(std::move(onTap)) {
    // WA_Hover makes Qt repaint the row on enter and leave, which keeps the underMouse layer in
    // paintEvent in step with the pointer.
    setAttribute(Qt::WA_Hover);
    if (enabled_) {
        setCursor(Qt::PointingHandCursor);
        activateByKeys(*this, [this] {
            // The action is copied first, since it may rebuild the rows and replace this item; the
            // copy keeps the callable alive while it runs.
            const auto action = onTap_;
            if (action) action();
        });
    }
    setMinimumHeight(wMaxPx(48));
    auto* row = new QHBoxLayout(this);
    // The vertical margins never drop below 4, even when wMaxPx(4) comes out smaller.
    row->setContentsMargins(wMaxPx(12), std::max(4, wMaxPx(4)), wMaxPx(4), std::max(4, wMaxPx(4)));
    row->addWidget(content);
    content->setParent(this);
    if (!enabled_) {
        content->setEnabled(false);
        // The texts carry their own colours: a disabled row greys each of them.
        for (QLabel* label : content->findChildren<QLabel*>()) {
            QPalette palette = label->palette();
            QColor grey = palette.color(QPalette::WindowText);
            grey.setAlphaF(grey.alphaF() * 0.38);
            palette.setColor(QPalette::WindowText, grey);
            label->setPalette(palette);
        }
        if (!disabledTooltip.isEmpty()) myTooltipOf(this).setMessage(disabledTooltip);
    }
    // tintFrom is whether the same key was tinted in the previous rebuild, so the new row carries
    // on the change the old row showed: a newly chosen row goes from 0 to 1.
    const double target = tinted ? 1.0 : 0.0;
    Scheduler* scheduler = uiScheduler();
    // Without a scheduler, or when nothing changes, the tint jumps to its target and no controller
    // is made.
    if (scheduler == nullptr || tintFrom == target) {
        tint_ = target;
        return;
    }
    fade_ = std::make_unique<FrameAnimationController>(*scheduler);
    fade_->setDuration(kTintFade);
    fade_->onValue = [this, tintFrom, target](double t) {
        // Eased with InOutCubic: halfway through a 0-to-1 fade the eased value is 0.5, so tint_ is
        // 0.5 and the row repaints at half tint.
        tint_ = tintFrom + (target - tintFrom) * QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(t);
        update();
    };
    fade_->forward();
}

MobileListItem::~MobileListItem() = default;

QString MobileListItem::title() const {
    // Finds the label named "rowTitle" by rowContent and buildActionTile; a row without one gives
    // an empty string.
    const auto* label = findChild<QLabel*>(QStringLiteral("rowTitle"));
    return label != nullptr ? label->text() : QString();
}

QString MobileListItem::registeredFrom() const {
    const auto* label = findChild<QLabel*>(QStringLiteral("registeredFrom"));
    return label != nullptr ? label->text() : QString();
}

// Finds the button that _eqPreviewButton names; action rows have none, so for them this is null.
QAbstractButton* MobileListItem::previewButton() const {
    return findChild<QAbstractButton*>(QStringLiteral("eqPreviewButton"));
}

void MobileListItem::mouseReleaseEvent(QMouseEvent* event) {
    // Disabled rows ignore clicks, and a release outside the row cancels the tap.
    if (!enabled_ || event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    if (onTap_) onTap_();
}

void MobileListItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The tint layer grows with tint_, from nothing up to primaryAt(0.30) at full tint.
    if (tint_ > 0) {
        painter.setBrush(primaryAt(0.30 * tint_));
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    // The hover layer is drawn over the tint, and only on enabled rows, matching where the cursor
    // was set.
    if (enabled_ && underMouse()) {
        painter.setBrush(primaryAt(0.18));
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
    }
}

ContinueActionRow::ContinueActionRow(bool checked, std::function<void(bool)> onChanged, QWidget* parent)
    : QWidget(parent), checked_(checked), onChanged_(std::move(onChanged)) {
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(wMaxPx(4), wMaxPx(4), wMaxPx(4), wMaxPx(4));
    box_ = new MyCheckBox(this);
    box_->setChecked(checked);
    // toggled fires both for clicks on the box and for setChecked from mouseReleaseEvent, so both
    // paths update checked_ and call onChanged_.
    connect(box_, &QAbstractButton::toggled, this, [this](bool value) {
        checked_ = value;
        if (onChanged_) onChanged_(value);
    });
    row->addWidget(box_);
    row->addWidget(styledLabel(kContinue.text(), MyTextStyles::displayMedium()), 1);
}

void ContinueActionRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    // Flips through the box rather than the field, so the toggled handler does the update and the
    // callback.
    box_->setChecked(!checked_);
}

// ---------------------------------------------------------------------------------------------------
// Preview

EqPreviewCard::EqPreviewCard(const QList<double>& values, const QString& title, const QString& registeredFrom,
                             QWidget* parent)
    : QWidget(parent), title_(title), registeredFrom_(registeredFrom), values_(values.begin(), values.end()) {
    // A fixed 320 wide, without wMaxPx, while the inner margins use wMaxPx.
    setFixedWidth(320);
    auto* column = new QVBoxLayout(this);
    // The graph reaches 8 further left than the texts.
    column->setContentsMargins(12 - wMaxPx(8), 12, 12, 12);
    column->setSpacing(0);
    auto* titleLabel = styledLabel(title, MyTextStyles::baseTextStyle());
    titleLabel->setObjectName(QStringLiteral("previewTitle"));
    titleLabel->setWordWrap(true);
    titleLabel->setContentsMargins(wMaxPx(8), 0, 0, 0);
    column->addWidget(titleLabel);
    column->addSpacing(wMaxPx(8));
    auto* graphRow = new QHBoxLayout;
    // The graph row is pulled in by wMaxPx(8) on the right, on top of the column's margin of 12.
    graphRow->setContentsMargins(0, 0, wMaxPx(8), 0);
    graphRow->addWidget(new PreviewGraphArea(values_, this));
    column->addLayout(graphRow);
    column->addSpacing(wMaxPx(8));
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(wMaxPx(8), 0, 0, 0);
    if (!registeredFrom.isEmpty()) bottom->addWidget(_registeredFrom(registeredFrom));
    bottom->addStretch(1);
    auto* close = new QPushButton(kClose.text(), this);
    close->setFlat(true);
    close->setCursor(Qt::PointingHandCursor);
    // Drawn in the primary colour, which a theme change alters while the dialog shows.
    followPrimaryColour(close, [close] {
        TextStyle style = MyTextStyles::displayHint();
        style.color = primaryAt(1.0);
        style.applyTo(*close);
        close->setStyleSheet(
            QStringLiteral(
                "QPushButton { background: transparent; border: none; color: %1; padding: 4px 8px; }")
                .arg(style.color.name()));
    });
    connect(close, &QPushButton::clicked, this, [this] {
        // Finishes the enclosing dialog once; the isFinished check keeps a dialog that is already
        // closing from being finished again.
        if (MyDialog* dialog = MyDialog::of(this); dialog != nullptr && !dialog->isFinished())
            dialog->finish();
    });
    close_ = close;
    bottom->addWidget(close);
    column->addLayout(bottom);
}

void EqPreviewCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2b, 0x2b, 0x2b));
    // The card paints its own dark rounded background of radius 12, since it is a plain QWidget.
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
}

// ---------------------------------------------------------------------------------------------------
// The steps

MobileSteps::MobileSteps(AdvancedCustomDialog& dialog, AdvancedCustomState& state, ZebControlViewModel& vm)
    : QObject(&dialog),
      dialog_(dialog),
      state_(state),
      vm_(vm),
      scheduler_(uiScheduler()),
      _stepParams(mobileStepParams()) {}

// The scroll animation goes first, then the pending timers, whose callbacks capture this; without
// a scheduler none of them were ever started.
MobileSteps::~MobileSteps() {
    scrollAnimation_.reset();
    if (scheduler_ == nullptr) return;
    cancelTimer(*scheduler_, _stepHighlightTimer);
    cancelTimer(*scheduler_, scrollTimer_);
}

const std::vector<MobileListItem*>& MobileSteps::rows(bool swap, int step) const {
    // A static empty vector lets a missing (swap, step) key return a reference that stays valid,
    // without inserting into rows_.
    static const std::vector<MobileListItem*> none;
    const auto found = rows_.find({swap, step});
    return found == rows_.end() ? none : found->second;
}

// The body's column comes back through the reference parameter, so the caller can append tiles
// after the intro text and its spacing.
QScrollArea* MobileSteps::stepArea(const QString& intro, QVBoxLayout*& column) {
    auto* area = new QScrollArea;
    // A resizable widget makes the body follow the viewport width; with the horizontal bar off,
    // long texts wrap instead of scrolling sideways.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setStyleSheet(thinScrollBarStyleSheet());
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("stepBody"));
    body->setStyleSheet(QStringLiteral("QWidget#stepBody { background: transparent; }"));
    column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(0);
    auto* label = styledLabel(intro, MyTextStyles::displayHint());
    label->setWordWrap(true);
    column->addWidget(label);
    column->addSpacing(wMaxPx(16));
    area->setWidget(body);
    return area;
}

QWidget* MobileSteps::buildMobileRegistrationContent() {
    regScroll_ = stepArea(kRegisterIntro.text(), regColumn_);
    // The tiles are stored in step order, so refreshRegistration can reach step 1 at regTiles_[0]
    // and step 2 at regTiles_[1].
    for (int step : {1, 2}) {
        auto* tile = new StepPreviewTile((step == 1 ? kRegisterStep1 : kRegisterStep2).text());
        connect(tile, &StepPreviewTile::tapped, this, [this, step] { tapRegistrationTile(step); });
        regTiles_.push_back(tile);
        regColumn_->addWidget(tile);
        regColumn_->addSpacing(wMaxPx(8));
    }
    // The checkbox writes straight into the state and emits changed without a refresh, since no
    // row depends on it.
    regContinue_ = new ContinueActionRow(state_._continueRegistration, [this](bool value) {
        state_._continueRegistration = value;
        emit changed();
    });
    regColumn_->addWidget(regContinue_);
    // Room below the last step, so that it can still be scrolled up.
    regColumn_->addSpacing(wMaxPx(200));
    regColumn_->addStretch(1);
    // One refresh at build time fills the tiles' cards and lists before the area is returned.
    refreshRegistration();
    return regScroll_;
}

QWidget* MobileSteps::buildMobileSwapContent() {
    swapScroll_ = stepArea(kSwapIntro.text(), swapColumn_);
    const BilingualText* titles[] = {&kSwapStep1, &kSwapStep2, &kSwapStep3};
    for (int step : {1, 2, 3}) {
        auto* tile = new StepPreviewTile(titles[step - 1]->text());
        // Each step's title key gets its own name; _handleMobileSelect scrolls to swapTiles_[step
        // - 1]->titleKey().
        tile->titleKey()->setObjectName(QStringLiteral("_swapStep%1TitleKey").arg(step));
        connect(tile, &StepPreviewTile::tapped, this, [this, step] { tapSwapTile(step); });
        swapTiles_.push_back(tile);
        swapColumn_->addWidget(tile);
        swapColumn_->addSpacing(wMaxPx(8));
    }
    swapContinue_ = new ContinueActionRow(state_._continueSwap, [this](bool value) {
        state_._continueSwap = value;
        emit changed();
    });
    swapColumn_->addWidget(swapContinue_);
    swapColumn_->addSpacing(wMaxPx(200));
    swapColumn_->addStretch(1);
    refreshSwap();
    return swapScroll_;
}

QAbstractButton* MobileSteps::_eqPreviewButton(const QList<double>& values, const QString& title,
                                               const QString& registeredFrom) {
    auto* button = new QToolButton;
    // A click focuses the key, as it does a push button: a dialog it opens gives the focus back to it.
    button->setFocusPolicy(Qt::StrongFocus);
    button->setObjectName(QStringLiteral("eqPreviewButton"));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    // The icon is drawn at 18 logical pixels with ratio 2.0, so the pixmap holds 36 by 36 device
    // pixels.
    button->setIcon(axisLineIcon(18, 2.0));
    button->setIconSize(QSize(wMaxPx(18), wMaxPx(18)));
    myTooltipOf(button).setMessage(kPreview.text());
    button->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; padding: 0; }"));
    // The values are taken once, as they stand when the row is built.
    connect(button, &QToolButton::clicked, this,
            [this, values, title, registeredFrom] { _showEqPreview(values, title, registeredFrom); });
    return button;
}

void MobileSteps::_showEqPreview(const QList<double>& values, const QString& title,
                                 const QString& registeredFrom) {
    // Each click builds a fresh card from the copies held in the button's lambda, shown modally
    // over the advanced dialog.
    auto* dialog = new FramelessDialog(new EqPreviewCard(values, title, registeredFrom),
                                       QStringLiteral("EqPreviewDialog"));
    showDismissibleModalDialog(&dialog_, dialog);
}

QWidget* MobileSteps::rowContent(const QString& title, const QString& registeredFrom, bool showSource,
                                 const QList<double>& values) {
    // A row's content is the title, named "rowTitle", an optional source line under it, and a
    // preview button on the right.
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(wMaxPx(2));
    auto* name = styledLabel(title, MyTextStyles::displayMedium());
    name->setObjectName(QStringLiteral("rowTitle"));
    texts->addWidget(name);
    // With showSource false there is no "registeredFrom" label, so MobileListItem::registeredFrom
    // returns an empty string.
    if (showSource) texts->addWidget(_registeredFrom(registeredFrom));
    row->addLayout(texts, 1);
    row->addWidget(_eqPreviewButton(values, title, registeredFrom));
    return content;
}

MobileListItem* MobileSteps::_buildMobileListItem(QWidget* content, const QString& key, bool selected,
                                                  std::optional<int> step, bool enabled,
                                                  const QString& disabledTooltip,
                                                  std::function<void()> onTap) {
    // Registration rows tint as soon as they are chosen; a swap step's row only once its step is
    // highlighted.
    const bool tinted = selected && (!step || state_._stepHighlights[*step]);
    // tinted_ remembers the last tint per key; operator[] inserts false for a key seen for the
    // first time, so a first-built row starts untinted, while a row keyed "swap2_0" that was
    // tinted before starts from 1.
    const bool before = tinted_[key];
    tinted_[key] = tinted;
    auto* item =
        new MobileListItem(content, tinted, before ? 1.0 : 0.0, enabled, disabledTooltip, std::move(onTap));
    item->setProperty("selected", selected);
    return item;
}

void MobileSteps::fillRows(StepPreviewTile* tile, std::pair<bool, int> list,
                           const std::vector<MobileListItem*>& made) {
    // operator[] creates an empty list the first time a (swap, step) pair is filled.
    auto& rows = rows_[list];
    // The new rows take the stored list's place, and the old rows are kept for the focus hand-over
    // and deletion below.
    const std::vector<MobileListItem*> old = std::exchange(rows, made);
    for (std::size_t i = 0; i < made.size(); ++i) {
        tile->list()->addWidget(made[i]);
        // Shown now rather than on the loop's next turn, so the step's height counts at once and the row
        // can take the focus of the one it replaces.
        made[i]->show();
        if (i < old.size()) markStandIn(*old[i], *made[i]);
    }
    // Old rows are hidden at once so they leave the layout, and deleted on the event loop.
    for (MobileListItem* row : old) {
        row->hide();
        row->deleteLater();
    }
}

void MobileSteps::setSlotPreview(StepPreviewTile* tile, const CustomEqPtr& chosen, bool withModel) {
    // With no choice the card reads kPleaseSelect and any trailing preview button is removed.
    if (!chosen) {
        tile->setPreview(kPleaseSelect.text(), nullptr);
        return;
    }
    tile->setPreview(chosen->name(), _eqPreviewButton(chosen->eqValues(), chosen->name(),
                                                      registeredFromText(*chosen, withModel)));
}

void MobileSteps::buildMobileStepList(StepPreviewTile* tile, std::pair<bool, int> list,
                                      const QList<CustomEqPtr>& eqs, int chosen, std::optional<int> step,
                                      bool withModel, const std::function<void(int)>& choose) {
    std::vector<MobileListItem*> rows;
    // The prefix joins the flow and step, so list {true, 2} gives "swap2_" and its row 0 has the
    // key "swap2_0"; these keys feed the tint memory in _buildMobileListItem.
    const QString prefix = QStringLiteral("%1%2_")
                               .arg(list.first ? QStringLiteral("swap") : QStringLiteral("reg"))
                               .arg(list.second);
    // A chosen index of -1, or one beyond the list, matches no row, so no row is marked selected.
    for (int i = 0; i < eqs.size(); ++i) {
        const CustomEq& each = *eqs[i];
        auto* item = _buildMobileListItem(
            rowContent(each.name(), registeredFromText(each, withModel), true, each.eqValues()),
            prefix + QString::number(i), i == chosen, step, true, {}, [choose, i] { choose(i); });
        rows.push_back(item);
    }
    fillRows(tile, list, rows);
}

MobileListItem* MobileSteps::buildActionTile(ActionType action, bool selected, const QString& title,
                                             const QString& subtitle, const std::optional<QString>& refusal) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(wMaxPx(2));
    auto* titleLabel = styledLabel(title, MyTextStyles::displayMediumClip());
    titleLabel->setObjectName(QStringLiteral("rowTitle"));
    column->addWidget(titleLabel);
    column->addWidget(styledLabel(subtitle, MyTextStyles::displayTinyClip()));
    // Copying to the application is never refused; the other two bring the application's equalizer to
    // the set.
    const bool enabled = action == ActionType::copyToApp || !refusal;
    auto* item = _buildMobileListItem(content, QStringLiteral("swap3_%1").arg(static_cast<int>(action)),
                                      selected, 3, enabled, enabled ? QString() : *refusal,
                                      [this, action] { _handleMobileSelect(3, action, std::nullopt); });
    // The height is fixed at wMaxPx(48), the same as the rows' minimum height, whatever the
    // subtitle's length.
    item->setFixedHeight(wMaxPx(48));
    return item;
}

void MobileSteps::refresh() {
    // Only the steps on show are rebuilt: a drag in the band editor changes the record many times a
    // second. The others are rebuilt when their tab or the phone form comes up.
    if (regScroll_ != nullptr && regScroll_->isVisibleTo(&dialog_)) refreshRegistration();
    if (swapScroll_ != nullptr && swapScroll_->isVisibleTo(&dialog_)) refreshSwap();
}

void MobileSteps::refreshRegistration() {
    // Does nothing before buildMobileRegistrationContent has made the column and tiles.
    if (regColumn_ == nullptr) return;
    const TavrionModel& record = vm_.state();
    const auto sources = registerSources(record);
    // The destination list may be shorter than the record's custom slots; mid(0, slotCount) keeps
    // only the first slotCount of them.
    const int slotCount = registerDestinationCount(record);
    const int position = state_._mobileRegPresetIndex;
    const int slot = state_._mobileRegSlotIndex;
    // Indices out of range count as not chosen: position 5 with three sources leaves the card on
    // kPleaseSelect.
    const bool sourceChosen = position >= 0 && position < static_cast<int>(sources.size());
    const bool slotChosen = slot >= 0 && slot < slotCount;

    StepPreviewTile* first = regTiles_[0];
    // Only the step that the state names is opened; every other step is set closed.
    first->setOpen(state_._registrationStep == 1);
    if (sourceChosen) {
        const RegisterSource& source = sources[position];
        first->setPreview(source.title(),
                          _eqPreviewButton(source.values(), source.title(), source.sourceName()));
    } else {
        first->setPreview(kPleaseSelect.text(), nullptr);
    }
    std::vector<MobileListItem*> sourceRows;
    for (int i = 0; i < static_cast<int>(sources.size()); ++i) {
        const RegisterSource& source = sources[i];
        const QString from = source.sourceName();
        // The source line is shown only when the source has a non-empty name.
        auto* item = _buildMobileListItem(rowContent(source.title(), from, !from.isEmpty(), source.values()),
                                          QStringLiteral("reg1_%1").arg(i), i == position, std::nullopt, true,
                                          {}, [this, i] { chooseRegSource(i); });
        sourceRows.push_back(item);
    }
    fillRows(first, {false, 1}, sourceRows);

    StepPreviewTile* second = regTiles_[1];
    // The second step shows as soon as a source position has been set to a non-negative value.
    second->setVisible(position >= 0);
    second->setOpen(state_._registrationStep == 2);
    const auto& customSlots = record.customEq();
    // customSlots[slot] is read only when slotChosen, so the index is inside the destination
    // count.
    setSlotPreview(second, slotChosen ? customSlots[slot] : nullptr, false);
    buildMobileStepList(second, {false, 2}, customSlots.mid(0, slotCount), slot, std::nullopt, false,
                        [this](int s) { chooseRegSlot(s); });
    regContinue_->setVisible(sourceChosen && slotChosen);
    // Signals are blocked while the box is set from the state, so the sync does not run onChanged_
    // and emit changed again.
    regContinue_->checkBox()->blockSignals(true);
    regContinue_->checkBox()->setChecked(state_._continueRegistration);
    regContinue_->checkBox()->blockSignals(false);
}

void MobileSteps::refreshSwap() {
    if (swapColumn_ == nullptr) return;
    const TavrionModel& record = vm_.state();
    const auto& appSlots = vm_.appCustomEqsStatic();

    StepPreviewTile* first = swapTiles_[0];
    first->setOpen(state_._swapStep == 1);
    setSlotPreview(first, chosenMobileDeviceSlot(state_, record), false);
    // The device list shows every custom slot of the record and passes step 1, so its chosen row
    // tints only once step 1 is highlighted.
    buildMobileStepList(first, {true, 1}, record.customEq(), state_._mobileSwapDeviceIndex, 1, false,
                        [this](int i) { _handleMobileSelect(1, std::nullopt, i); });

    StepPreviewTile* second = swapTiles_[1];
    second->setVisible(state_._mobileSwapDeviceIndex >= 0);
    second->setOpen(state_._swapStep == 2);
    setSlotPreview(second, chosenMobileAppSlot(state_, appSlots), true);
    // App rows pass withModel true for their source text, unlike the device rows.
    buildMobileStepList(second, {true, 2}, appSlots, state_._mobileSwapAppIndex, 2, true,
                        [this](int i) { _handleMobileSelect(2, std::nullopt, i); });

    StepPreviewTile* third = swapTiles_[2];
    third->setVisible(state_._mobileSwapAppIndex >= 0);
    third->setOpen(state_._swapStep == 3);
    // Without a chosen action the card is left empty, and this step never has a trailing button.
    third->setPreview(state_._mobileSwapAction ? actionTitle(*state_._mobileSwapAction) : QString(), nullptr);
    const CustomEqPtr app = chosenMobileAppSlot(state_, appSlots);
    // The refusal is worked out once for the chosen app slot and shared by the three action rows;
    // with no app slot there is none.
    const std::optional<QString> refusal = app ? _copyToDeviceDisabledReason(record, *app) : std::nullopt;
    std::vector<MobileListItem*> actionRows;
    for (const ActionTexts& texts : kActions)
        actionRows.push_back(buildActionTile(texts.action, state_._mobileSwapAction == texts.action,
                                             texts.title->text(), texts.subtitle->text(), refusal));
    fillRows(third, {true, 3}, actionRows);
    swapContinue_->setVisible(state_._mobileSwapAction.has_value());
    swapContinue_->checkBox()->blockSignals(true);
    swapContinue_->checkBox()->setChecked(state_._continueSwap);
    swapContinue_->checkBox()->blockSignals(false);
}

// Every choice ends here: the steps on show are rebuilt first, and then listeners are told.
void MobileSteps::stateChanged() {
    refresh();
    emit changed();
}

// ---- Choices ----

void MobileSteps::chooseRegSource(int position) {
    chooseMobileRegSource(state_, position);
    stateChanged();
}

void MobileSteps::chooseRegSlot(int slot) {
    chooseMobileRegSlot(state_, slot);
    stateChanged();
}

void MobileSteps::tapRegistrationTile(int step) {
    toggleMobileRegistrationStep(state_, step);
    stateChanged();
}

void MobileSteps::tapSwapTile(int step) {
    // When the toggle returns true, that step's highlight is scheduled; otherwise every highlight
    // is cleared at once.
    if (toggleMobileSwapStep(state_, step))
        _scheduleStepHighlight(step);
    else
        _clearStepHighlights();
    stateChanged();
}

void MobileSteps::_handleMobileSelect(int step, std::optional<ActionType> action, std::optional<int> index) {
    // Highlights are cleared before the state changes, so the rebuild that follows shows no step
    // tint until a new highlight is scheduled.
    _clearStepHighlights();
    const std::optional<int> titleStep = handleMobileSelect(state_, step, action, index);
    stateChanged();
    // handleMobileSelect returns a 1-based step to scroll to; if the swap tiles were never built
    // the key is null, which _scrollToKey ignores.
    if (titleStep) _scrollToKey(swapTiles_.empty() ? nullptr : swapTiles_[*titleStep - 1]->titleKey());
}

void MobileSteps::_clearStepHighlights() {
    // Cancelling before clearing keeps a pending highlight from setting a flag again after the
    // clear.
    if (scheduler_ != nullptr) cancelTimer(*scheduler_, _stepHighlightTimer);
    clearMobileStepHighlights(state_);
}

void MobileSteps::_scheduleStepHighlight(int step) {
    _clearStepHighlights();
    // Without a scheduler no highlight is ever set, so swap rows stay untinted even when chosen.
    if (scheduler_ == nullptr) return;
    _stepHighlightTimer = scheduler_->singleShot(kHighlightDelay, [this, step] {
        _stepHighlightTimer = kNoTimer;
        // The timer id is reset first, so a later cancel does not reach a timer that has already
        // fired; the refresh then lets _buildMobileListItem tint that step's chosen row.
        state_._stepHighlights[step] = true;
        refresh();
    });
}

void MobileSteps::_scrollToKey(QWidget* key) {
    if (scheduler_ == nullptr || key == nullptr) return;
    // A new scroll request replaces any one still pending.
    cancelTimer(*scheduler_, scrollTimer_);
    // The step that just opened is laid out by the next frame; the scroll waits a little beyond it.
    scrollTimer_ = scheduler_->singleShot(
        FrameAnimationController::frameInterval, [this, target = QPointer<QWidget>(key)] {
            // The second stage's id replaces the first's, so the destructor and later requests can
            // still cancel it.
            scrollTimer_ = scheduler_->singleShot(kScrollDelay, [this, target] {
                scrollTimer_ = kNoTimer;
                // A deleted or hidden title, for instance of a step that has just been hidden, is
                // not scrolled to.
                if (!target || target->isHidden()) return;
                QScrollArea* area = nullptr;
                // The nearest QScrollArea up the parent chain is the step area holding the title.
                for (QWidget* up = target->parentWidget(); up != nullptr && area == nullptr;
                     up = up->parentWidget())
                    area = qobject_cast<QScrollArea*>(up);
                if (area == nullptr || area->widget() == nullptr) return;
                // Steps that opened or closed may not have been laid out yet (layouts settle on the loop's
                // next turn): settle them now, so the title stands where it will be seen.
                // Each pass lays out one level of nested boxes and asks the next level up for its own.
                for (int pass = 0; pass < 6; ++pass)
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                // The body is resized to at least the viewport's height and to its layout's size
                // hint, so the scroll bar's range covers the new content before it is read.
                if (QLayout* layout = area->widget()->layout()) {
                    layout->activate();
                    area->widget()->resize(area->viewport()->width(),
                                           std::max(area->viewport()->height(), layout->sizeHint().height()));
                }
                QScrollBar* bar = area->verticalScrollBar();
                // The title's top in body coordinates is the bar value that brings it to the top
                // of the viewport.
                const int top = target->mapTo(area->widget(), QPoint(0, 0)).y();
                // The goal is clamped to the bar's range: a title at 900 with a maximum of 600
                // scrolls to 600.
                const int goal = std::clamp(top, bar->minimum(), bar->maximum());
                const int from = bar->value();
                // Replacing the controller drops any scroll still running, so the new one starts
                // from the bar's current value.
                scrollAnimation_ = std::make_unique<FrameAnimationController>(*scheduler_);
                scrollAnimation_->setDuration(kScrollDuration);
                scrollAnimation_->onValue = [bar = QPointer<QScrollBar>(bar), from, goal](double t) {
                    if (!bar) return;
                    const double eased = QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(t);
                    // From 100 to a goal of 400, halfway through the eased value is 0.5 and the
                    // bar stands at 250.
                    bar->setValue(from + static_cast<int>(std::lround((goal - from) * eased)));
                };
                scrollAnimation_->forward();
            });
        });
}

// ---- Execute ----

std::optional<QString> MobileSteps::executeRefusal() const {
    // Nothing is refused without an action or for copy to app; otherwise the reason comes from the
    // chosen app slot, and with no app slot there is none.
    const auto& action = state_._mobileSwapAction;
    if (!action || *action == ActionType::copyToApp) return std::nullopt;
    const CustomEqPtr app = chosenMobileAppSlot(state_, vm_.appCustomEqsStatic());
    return app ? _copyToDeviceDisabledReason(vm_.state(), *app) : std::nullopt;
}

bool MobileSteps::executeEnabled() const {
    // Both chosen slots must still be there: the set's slots may have changed since the choice.
    return state_._mobileSwapAction.has_value() && chosenMobileDeviceSlot(state_, vm_.state()) &&
           chosenMobileAppSlot(state_, vm_.appCustomEqsStatic()) && !executeRefusal();
}

void MobileSteps::execute() {
    // Every check of executeEnabled is repeated here, so a late call with a stale choice does
    // nothing.
    if (!executeEnabled()) return;
    const int device = state_._mobileSwapDeviceIndex;
    const int app = state_._mobileSwapAppIndex;
    const ActionType action = *state_._mobileSwapAction;
    // The phone's own choices are the selections its undo brings back.
    std::optional<SwapHistoryEntry> entry =
        SwapHistoryEntry::forAction(action, device, app, vm_.state(), vm_.appCustomEqsStatic(), device, app);
    // Without a history entry the action is not run, and nothing is recorded or changed.
    if (!entry) return;
    // The lambdas capture the view model by reference instead of this.
    ZebControlViewModel& vm = vm_;
    std::function<void()> operation;
    switch (action) {
        case ActionType::swap:
            operation = [&vm, device, app] { vm.swapCustomEqs(device, app); };
            break;
        case ActionType::copyToApp:
            operation = [&vm, device, app] { vm.copyDeviceToApp(device, app); };
            break;
        case ActionType::copyToDevice:
            operation = [&vm, device, app] { vm.copyAppToDevice(device, app); };
            break;
    }
    _applyMobileAction(action, std::move(*entry), operation, [self = QPointer<MobileSteps>(this)] {
        // The set may have been lost while the panel was up: that closed the dialog already, and a
        // second close would reach for the page below.
        if (!self || self->dialog_.isFinished()) return;
        if (self->state_._continueSwap) {
            restartMobileSwap(self->state_);
            // The steps begin again: the first one takes the place of Execute, which turns off.
            markStandIn(*self->dialog_.executeFooterButton(), *self->swapTiles_.front()->arrowButton());
            self->stateChanged();
        } else {
            self->dialog_.finish();
        }
    });
}

void MobileSteps::_applyMobileAction(ActionType action, SwapHistoryEntry entry,
                                     const std::function<void()>& operation, std::function<void()> done) {
    // The entry is pushed before the operation runs, so onCancel can pop it and restore what it
    // recorded.
    state_._swapHistory.push_back(std::move(entry));
    operation();
    // All steps close while the chosen action stays in the state.
    state_._swapStep = 0;
    state_._mobileSwapAction = action;
    stateChanged();
    const auto onCancel = [self = QPointer<MobileSteps>(this)] {
        // Cancel undoes only the newest entry, and does nothing once the panel is gone or the
        // history is empty.
        if (!self || self->state_._swapHistory.empty()) return;
        const SwapHistoryEntry undo = self->state_._swapHistory.back();
        self->state_._swapHistory.pop_back();
        restoreSwapEntry(self->vm_, undo);
        // The selections are restored only when the entry carries them; each side is checked on
        // its own.
        if (undo.prevSelectedLeft) self->state_._mobileSwapDeviceIndex = *undo.prevSelectedLeft;
        if (undo.prevSelectedRight) self->state_._mobileSwapAppIndex = *undo.prevSelectedRight;
        self->stateChanged();
    };
    // The snack bar gets both the undo and the done callback that finishes or restarts.
    dialog_._showOverlaySnackBar(onCancel, action, std::move(done));
}
