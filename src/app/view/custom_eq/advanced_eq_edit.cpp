/*
 * Builds the editor for one custom equalizer slot. It has a row of three target selectors, rows
 * for the slot's name and its registered source, and controls for overall level, tilt, three band
 * groups, flatten or undo, and reset. It takes one of two forms. On a phone a compact graph sits
 * above a scroll area that holds everything. On a desktop a row holds the band columns on the left
 * and the scrolled controls on the right. build() throws the body away and makes it again for the
 * current form, and refresh() pushes the view model's state and the adjustment model's answers
 * into every widget after each change signal. Fits to the page's height run through a single
 * queued call, once the layouts have settled.
 */
#include "view/custom_eq/advanced_eq_edit.h"

#include "core/bilingual_text.h"
#include "localization/app_localizations.h"
#include "view/app/navigator.h"
#include "view/common/controls/labeled_my_slider.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/layout/page_scroll_area.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/layout/widget_tree.h"
#include "view/common/motion/frame_animation_controller.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/auto_size_label.h"
#include "view/common/text/fitted_font.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view/custom_eq/compact_eq_graph.h"
#include "view/custom_eq/custom_eq_texts.h"
#include "view/custom_eq/registered_source_dialog.h"
#include "view/custom_eq/selector_button.h"
#include "view/custom_eq/underlined_clickable_label.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/edit_custom_name_dialog.h"
#include "view/home/eq_display_toggle.h"
#include "view/home/home_equalizer.h"
#include "view_model/color_roles.h"
#include "view_model/custom_eq/custom_slot_rows.h"
#include "view_model/my_color_primary_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Two-language texts for the selectors, the control labels, the buttons and the tooltips; each is
// shown through its text().
constexpr BilingualText kBoth{"Front EQ・Rear EQ", "フロントEQ・リアEQ"};
constexpr BilingualText kFront{"Front EQ", "フロントEQ"};
constexpr BilingualText kRear{"Rear EQ", "リアEQ"};
constexpr BilingualText kOverall{"Overall level", "全体レベル"};
constexpr BilingualText kSoundBalance{"Sound balance", "音のバランス"};
constexpr BilingualText kBass{"Bass emphasis", "低音重視"};
constexpr BilingualText kTreble{"Treble emphasis", "高音重視"};
constexpr BilingualText kUndo{"Undo", "元に戻す"};
constexpr BilingualText kFlatten{"Flatten all bands to 0", "全バンドを0にする"};
constexpr BilingualText kAdvanced{"Advanced Adjustment", "高度な調整"};
constexpr BilingualText kHigh{"High", "高域"};
constexpr BilingualText kMid{"Mid", "中域"};
constexpr BilingualText kLow{"Low", "低域"};
constexpr BilingualText kRename{"Rename", "名前を変更する"};
constexpr BilingualText kNextCustom{"Switch to next custom sound mode",
                                    "次のカスタム サウンドモードに切り替える"};
constexpr BilingualText kChangeSource{"Change the registered source sound mode",
                                      "登録元サウンドモードを変更する"};

// How long the pointer rests on a slot row before its tooltip shows.
constexpr std::chrono::milliseconds kTooltipWait{1000};
// The least height of the phone form's scroll area: a slider and its label show whole in it.
constexpr double kPhoneLeastScrollHeight = 80;
// The phone form's graph, and the least it shrinks to on a low page.
constexpr double kPhoneGraphHeight = 100;
constexpr double kPhoneLeastGraphHeight = 60;
// The colour of the one-pixel line between the desktop form's left column and its scrolled
// controls.
constexpr QRgb kDivider = 0xFF5A5A5A;
// The desktop form's row of the band columns and the controls, and the band columns' share of the
// home page's equalizer size.
constexpr double kDesktopRowHeight = 360;
constexpr double kColumnsScale = 0.7;
// The band columns shrink no further: a lower page scrolls instead.
constexpr double kLeastColumnsFit = 0.5;

using Kind = AdvancedEqAdjustments::BandKind;

// One selector button: the target it picks, its label and its icon. The references point at
// objects of static lifetime.
struct TargetButton {
    OperationTarget target;
    const BilingualText& text;
    const AssetGenImage& picture;
};
// Their order is the order of the selector buttons and the index into selector_ and
// selectorActive_; refresh compares each entry's target with the acting target.
const std::array<TargetButton, 3> kTargets{{
    {OperationTarget::both, kBoth, AssetImages::a015010BalanceFrontSurroundIcon},
    {OperationTarget::front, kFront, AssetImages::a016010BalanceFrontIcon},
    {OperationTarget::rear, kRear, AssetImages::a017011BalanceSurroundIcon},
}};

// Reads the primary colour at each call, so a caller that runs again after a theme change picks up
// the new colour; opacity runs from 0 to 1.
QColor primaryAt(double opacity) {
    QColor color = QColor::fromRgba(myColorPrimary());
    color.setAlphaF(opacity);
    return color;
}

// A button look with its own background under the pointer.
void applyStyle(QAbstractButton& button, const ButtonStyle& style, const QColor& hover) {
    // The hover rule comes after the style's own sheet, so it overrides that sheet's background
    // for enabled buttons only; HexArgb writes the colour as #AARRGGBB, keeping its alpha.
    button.setStyleSheet(
        style.styleSheet() +
        QStringLiteral("QAbstractButton:hover:enabled { background: %1; }").arg(hover.name(QColor::HexArgb)));
}

// A flat, borderless tool button with a painted icon in translucent white (alpha 179 of 255); the
// icon and its size are both taken at the scaled size.
QToolButton* iconButton(PaintedIconShape shape, double size, QWidget* parent) {
    auto* button = new QToolButton(parent);
    // A click focuses the key, as it does a push button: a dialog it opens gives the focus back to it.
    button->setFocusPolicy(Qt::StrongFocus);
    button->setIcon(QIcon(paintedIcon(shape, wMax(size), QColor(255, 255, 255, 179), 2.0)));
    button->setIconSize(QSize(wMaxPx(size), wMaxPx(size)));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QToolButton { border: none; padding: 0px; background: transparent; }"));
    return button;
}

QLabel* textLabel(const QString& text, const TextStyle& style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    style.applyTo(*label);
    return label;
}

// A button whose text steps its font down, to a floor of 8, until the text and its icon fit its width;
// the narrow control column of the dialog's tab cannot hold the full-size texts.
class FittingButton : public QPushButton {
public:
    // The style is kept whole so that every fit starts again from its full font; inset is the room
    // kept free at each side of the text.
    FittingButton(const QString& text, TextStyle style, int inset, QWidget* parent)
        : QPushButton(text, parent), style_(std::move(style)), inset_(inset) {
        style_.applyTo(*this);
    }

    void setFittingText(const QString& text) {
        // The fit measures the text at every size: only a new text needs it (a new width refits).
        if (text == this->text()) return;
        setText(text);
        fit();
    }

    // Zero width hints let a layout give the button any width, even less than its text needs;
    // fit() then shrinks the font to the width it got. The height keeps the base hint.
    [[nodiscard]] QSize sizeHint() const override { return {0, QPushButton::sizeHint().height()}; }
    [[nodiscard]] QSize minimumSizeHint() const override {
        return {0, QPushButton::minimumSizeHint().height()};
    }

protected:
    // Every change of width refits, so the font follows the room the layout gives.
    void resizeEvent(QResizeEvent* event) override {
        QPushButton::resizeEvent(event);
        fit();
    }

private:
    // The room for text is the width less both insets and, when an icon shows, the icon's width
    // and a 4-unit gap. For example, at a scale where 4 units are 4 pixels, a width of 200, an
    // inset of 8 and a 24-pixel icon leave 200 - 16 - 28 = 156 pixels. fittedFont is then asked
    // for a size, counting down from the style's pixel size, at which the whole text's advance
    // fits that room.
    void fit() {
        const int iconRoom = icon().isNull() ? 0 : iconSize().width() + wMaxPx(4);
        const int room = width() - 2 * inset_ - iconRoom;
        setFont(fittedFont(style_.font(), style_.font().pixelSize(), [this, room](const QFont& font) {
            return QFontMetrics(font).horizontalAdvance(text()) <= room;
        }));
    }

    TextStyle style_;
    int inset_;
};

// The column's buttons are all built as FittingButton.
FittingButton& fitting(QPushButton* button) {
    // The cast is unchecked: only buttons made as FittingButton may be passed, which holds for
    // flatten_, reset_ and advancedHeader_.
    return *static_cast<FittingButton*>(button);
}

// A 40-unit high button with the negative look and an 8-unit inset. It starts with no text:
// refresh gives it one through setFittingText.
FittingButton* wideButton(QWidget* parent) {
    auto* button = new FittingButton(QString(), MyTextStyles::displayMedium(), wMaxPx(8), parent);
    button->setFixedHeight(wMaxPx(40));
    button->setCursor(Qt::PointingHandCursor);
    // Its hover is a shade of the primary colour, which a theme change alters while the editor shows.
    followPrimaryColour(
        button, [button] { applyStyle(*button, MyElevatedButtonStyles::negative(), primaryAt(0.18)); });
    return button;
}

// The reset button's text. It names the registered source when the current mode is custom, the
// slot index is below the list's size, and the slot's entry has a base mode with a non-empty name.
// Every other case gets the generic text.
QString resetText(const TavrionModel& record) {
    const AppLocalizations& texts = AppLocalizations::of();
    if (CustomSlotRows::isCustom(record)) {
        const int slot = record.soundMode()->customNo();
        if (slot < record.customEq().size() && record.customEq()[slot] &&
            record.customEq()[slot]->baseSoundMode() &&
            !record.customEq()[slot]->baseSoundMode()->name().isEmpty())
            return texts.t2421_reset_to_registered_with_name(
                record.customEq()[slot]->baseSoundMode()->name());
    }
    return texts.t2420_reset_to_registered_default();
}

// One side's half of the current values as a vector, or nullopt when there are no current values.
std::optional<std::vector<int>> halfOf(const std::optional<AdvancedEqAdjustments::Values>& values, int side) {
    if (!values) return std::nullopt;
    const auto half = AdvancedEqAdjustments::half(*values, side);
    return std::vector<int>(half.begin(), half.end());
}

}  // namespace

// The adjustment model is made in the initializer list, before any of the connects below, and has
// this editor as its parent, so Qt deletes it with the editor.
AdvancedEqEdit::AdvancedEqEdit(QWidget* parent)
    : QWidget(parent), adjustments_(new AdvancedEqAdjustments(zebControlViewModelProvider(), this)) {
    setObjectName(QStringLiteral("AdvancedEqEdit"));
    // This outer layout only ever holds body_, which build() swaps.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The form is decided before the first build, which reads phone_ throughout.
    phone_ = isPhoneLayoutActive();
    build();
    // The adjustment model listens first (it was made first), so every refresh sees its answer.
    connect(adjustments_, &AdvancedEqAdjustments::changed, this, [this] { refresh(); });
    // Changes to the device state refresh the editor as well as changes to the adjustments.
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { refresh(); });
    // Every length of the body is taken when it is built: a new scale builds it again, in the form the
    // layout flag (already set for the new size) asks for, around the same adjustments.
    connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, this, [this] {
        phone_ = isPhoneLayoutActive();
        build();
    });
    // The selectors are shaded in the primary colour: a theme change styles them anew.
    connect(&myColorPrimaryProvider(), &StateNotifierBase::changed, this, [this] {
        // Clearing the cache of which selector is active makes the next refresh restyle all three
        // in the new colour.
        selectorActive_ = {};
        refresh();
    });
}

AdvancedEqEdit::~AdvancedEqEdit() {
    // A pending scroll timer holds a callback that uses this editor, so it is cancelled before the
    // editor goes.
    if (Scheduler* scheduler = uiScheduler()) cancelTimer(*scheduler, scrollDelay_);
}

void AdvancedEqEdit::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The layout flag follows the window, so the window's resizes are where a change of form shows.
    if (QWidget* top = window(); top != this) top->installEventFilter(this);
    // The page the editor lies on, whose height the desktop row fits.
    QWidget* page = nullptr;
    // Walks up the parents to the first scroll area whose content holds the editor; that area's
    // viewport is the page. The loop stops at the first match, and page stays null when there is
    // none.
    for (QWidget* up = parentWidget(); up != nullptr && page == nullptr; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up);
            area != nullptr && area->widget() != nullptr && area->widget()->isAncestorOf(this))
            page = area->viewport();
    }
    // The filter moves only when the page differs, so the old page is no longer watched and
    // repeated shows leave the current page as it is.
    if (page != page_) {
        if (page_ != nullptr) page_->removeEventFilter(this);
        page_ = page;
        if (page_ != nullptr) page_->installEventFilter(this);
    }
    // Each show queues a fit, since the page's height may differ from the last one.
    fitToPageSoon();
}

bool AdvancedEqEdit::eventFilter(QObject* watched, QEvent* event) {
    // A resize of the page refits. A resize of the window queues one relayout; relayoutQueued_
    // folds a burst of window resizes into a single call.
    if (watched == page_ && event->type() == QEvent::Resize) fitToPageSoon();
    if (watched == window() && event->type() == QEvent::Resize && !relayoutQueued_) {
        relayoutQueued_ = true;
        // After the window itself has taken the new size and recomputed the flag.
        QMetaObject::invokeMethod(
            this,
            [this] {
                relayoutQueued_ = false;
                relayout();
            },
            Qt::QueuedConnection);
    }
    // The base filter's answer is returned, so the watched objects still get their events.
    return QWidget::eventFilter(watched, event);
}

void AdvancedEqEdit::relayout() {
    // Rebuilds only when the form flips, so a resize that keeps the form keeps the body and its
    // scroll position.
    if (isPhoneLayoutActive() == phone_) return;
    phone_ = isPhoneLayoutActive();
    build();
}

void AdvancedEqEdit::build() {
    // The pending scroll and the running animation both point at widgets of the old body, so they
    // are stopped before that body goes.
    if (Scheduler* scheduler = uiScheduler()) cancelTimer(*scheduler, scrollDelay_);
    scrollAnimation_.reset();
    if (body_ != nullptr) {
        layout()->removeWidget(body_);
        // The old body leaves the layout at once but is deleted later, so a widget of it that is
        // still handling an event, such as a clicked button, outlives that event.
        body_->deleteLater();
    }
    // The caches are cleared so the first refresh restyles every selector and repaints the header
    // icon. The desktop pointers are nulled so that a phone body leaves them null, which fitToPage
    // and rebuildEqualizerColumns check.
    selectorActive_ = {};
    headerShowsExpanded_.reset();
    columnsTarget_.reset();
    graph_ = nullptr;
    columns_ = nullptr;
    row_ = nullptr;
    left_ = nullptr;

    body_ = new QWidget(this);
    auto* column = new QVBoxLayout(body_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // In both forms the selector row sits above the scroll area, so it never scrolls out of view.
    selectorRow_ = buildSelectorRow();
    column->addWidget(selectorRow_);
    scroll_ = pageScrollArea(body_);
    // With the bar always shown, the content's width does not change when scrolling starts; the
    // 10-unit right margin keeps the content clear of the bar.
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* scrolled = new QWidget;
    auto* scrolledColumn = new QVBoxLayout(scrolled);
    scrolledColumn->setContentsMargins(0, 0, wMaxPx(10), 0);
    scrolledColumn->setSpacing(wMaxPx(8));
    if (phone_) {
        // The page that holds the editor is as wide as the dialog and as high as the window leaves it:
        // the editor takes all of it, and its scroll area whatever the selector and the graph leave.
        // Below its least height the page itself scrolls.
        setScaledMinimumHeight(scroll_, kPhoneLeastScrollHeight);
        column->addSpacing(wMaxPx(16));
        // The graph starts with no values; the refresh at the end of the build gives them.
        graph_ = new CompactEqGraph(std::nullopt, std::nullopt, OperationTarget::front, body_);
        column->addWidget(graph_);
        column->addSpacing(wMaxPx(8));
        scrolledColumn->addWidget(modeNameRow());
        scrolledColumn->addWidget(registeredFromRow());
        scrolledColumn->addWidget(rightBodyChildren());
        scrolledColumn->addStretch(1);
        scroll_->setWidget(scrolled);
        column->addWidget(scroll_, 1);
    } else {
        column->addSpacing(wMaxPx(8));
        auto* row = new QWidget(body_);
        row_ = row;
        // The row starts at its design height; fitToPage lowers it to the page.
        row->setFixedHeight(wMaxPx(kDesktopRowHeight));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(0);
        auto* left = new QWidget(row);
        left_ = left;
        auto* leftColumn = new QVBoxLayout(left);
        leftColumn->setContentsMargins(0, 0, 0, 0);
        leftColumn->setSpacing(wMaxPx(4));
        leftColumn->addWidget(modeNameRow());
        leftColumn->addWidget(registeredFromRow());
        // columns_ starts empty; refresh fills it through rebuildEqualizerColumns for the acting
        // target.
        columns_ = new QWidget(left);
        auto* columnsLayout = new QVBoxLayout(columns_);
        columnsLayout->setContentsMargins(0, wMaxPx(4), 0, 0);
        columnsLayout->setSpacing(wMaxPx(8));
        leftColumn->addWidget(columns_);
        leftColumn->addStretch(1);
        rowLayout->addWidget(left);
        auto* line = new QWidget(row);
        line->setFixedWidth(1);
        line->setAutoFillBackground(true);
        line->setStyleSheet(QStringLiteral("background: %1;").arg(QColor::fromRgba(kDivider).name()));
        rowLayout->addWidget(line);
        rowLayout->addSpacing(wMaxPx(8));
        scrolledColumn->addWidget(rightBodyChildren());
        scrolledColumn->addStretch(1);
        scroll_->setWidget(scrolled);
        rowLayout->addWidget(scroll_, 1);
        column->addWidget(row);
    }
    layout()->addWidget(body_);
    // The refresh fills the new widgets and, on a desktop, makes the columns. The fit waits until
    // the new layouts have run.
    refresh();
    fitToPageSoon();
}

void AdvancedEqEdit::fitToPageSoon() {
    // fitQueued_ allows a single queued fit, however many requests arrive before it runs.
    if (fitQueued_) return;
    fitQueued_ = true;
    // Once the layouts of the new body or the new page size have run.
    QMetaObject::invokeMethod(
        this,
        [this] {
            fitQueued_ = false;
            fitToPage();
        },
        Qt::QueuedConnection);
}

void AdvancedEqEdit::fitGraphToPage() {
    if (graph_ == nullptr || page_ == nullptr) return;
    // On a page too low for the graph and the scroll area's least height under it, the graph gives up
    // height, down to its least: the area's first rows then show before the page itself is scrolled.
    const int around = selectorRow_->sizeHint().height() + wMaxPx(16) + wMaxPx(8);
    // For example, at a scale of 1 with a 38-pixel selector row, 62 pixels lie around the graph. A
    // 300-pixel page leaves 300 - 62 - 80 = 158, clamped to 100; a 200-pixel page leaves 58,
    // raised to the least of 60.
    const int room = page_->height() - around - wMaxPx(kPhoneLeastScrollHeight);
    const int height = std::clamp(room, wMaxPx(kPhoneLeastGraphHeight), wMaxPx(kPhoneGraphHeight));
    // The height is set only when it differs, so a fit that changes nothing asks for no relayout.
    if (graph_->height() != height || graph_->minimumHeight() != height) graph_->setFixedHeight(height);
}

void AdvancedEqEdit::fitToPage() {
    if (phone_) {
        fitGraphToPage();
        return;
    }
    // The columns made for a new fit fit already.
    if (fitting_ || row_ == nullptr || left_ == nullptr || columns_ == nullptr) return;
    // fitting_ is set for this call and put back on every return. It stops the nested fitToPage
    // that rebuildEqualizerColumns makes from fitting again.
    const QScopedValueRollback<bool> fitting(fitting_, true);
    const int design = wMaxPx(kDesktopRowHeight);
    int height = design;
    if (page_ != nullptr) {
        const int above = selectorRow_->sizeHint().height() + wMaxPx(8);
        // For example, with a design height of 360 and 46 pixels above the row, a 300-pixel page
        // gives 254. A 150-pixel page gives 104, raised to the floor of 180, and the page scrolls.
        height = std::clamp(page_->height() - above, static_cast<int>(design * kLeastColumnsFit), design);
    }
    if (row_->minimumHeight() != height || row_->maximumHeight() != height) row_->setFixedHeight(height);
    // The left column's rows about the slot, its gaps and the columns' titles keep their size; the
    // columns' boxes and the gaps under their titles shrink. Measured anew: the columns may have been
    // made again just now.
    columns_->layout()->invalidate();
    columns_->updateGeometry();
    left_->layout()->invalidate();
    // fixed starts as the left column's whole height. Each column's box height and title gap at
    // its current scale is taken out, leaving the part that never shrinks. shrinking sums the same
    // heights at a fit of 1, that is, at kColumnsScale.
    double fixed = left_->layout()->sizeHint().height();
    double shrinking = 0;
    for (HomeEqualizer* equalizer : equalizers()) {
        const HomeEqualizer::Options& options = equalizer->options();
        fixed -= std::lround(wMax(options.containerHeight) * options.scale) +
                 std::lround(wMax(options.titleGap) * options.scale);
        shrinking += wMax(options.containerHeight + options.titleGap) * kColumnsScale;
    }
    // No columns means nothing to fit.
    if (shrinking <= 0) return;
    // Two pixels spare for the rounding of each box.
    const double room = (height - fixed - 2) / shrinking;
    const double fit = std::floor(std::clamp(room, kLeastColumnsFit, 1.0) * 1000) / 1000;
    if (fit == columnsFit_) return;
    columnsFit_ = fit;
    // Clearing columnsTarget_ stops rebuildEqualizerColumns from skipping the same target; the new
    // columns read columnsFit_ as they are made. When no columns have been made yet, the new fit
    // waits for their first build.
    if (!columnsTarget_) return;
    const OperationTarget target = *columnsTarget_;
    columnsTarget_.reset();
    rebuildEqualizerColumns(target);
}

// ---- Target selector ----

QWidget* AdvancedEqEdit::buildSelectorRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(wMaxPx(4));
    // Equal stretch gives the three buttons equal shares of the row.
    for (int i = 0; i < 3; ++i) layout->addWidget(selectorButton(i), 1);
    return row;
}

QWidget* AdvancedEqEdit::selectorButton(int index) {
    auto* button = new SelectorButton(kTargets[index].text.text());
    button->setFixedHeight(wMaxPx(38));
    button->setMinimumWidth(0);
    // An ignored width policy lets the row share its width evenly whatever the labels' lengths;
    // selector_ keeps each button for refresh.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    button->setIconSize(QSize(wMaxPx(18), wMaxPx(18)));
    const OperationTarget target = kTargets[index].target;
    connect(button, &QPushButton::clicked, this, [this, target] { pressTarget(target); });
    selector_[index] = button;
    return button;
}

void AdvancedEqEdit::pressTarget(OperationTarget target) {
    adjustments_->_clearFlatUndoIfNeeded();
    // Nothing here restyles the selectors: refresh does that when a change is signalled.
    adjustments_->_setOperationTarget(target, askToCombineOver(this));
}

// ---- Rows about the slot ----

QWidget* AdvancedEqEdit::modeNameRow() {
    // On a phone the name takes the row's spare width; on a desktop it is capped at 320 units and
    // a stretch follows the buttons. The rename tooltip covers the whole row.
    nameRow_ = new QWidget;
    auto* layout = new QHBoxLayout(nameRow_);
    layout->setContentsMargins(phone_ ? 0 : wMaxPx(14), 0, 0, 0);
    layout->setSpacing(wMaxPx(4));
    // The name starts with no tap action; refresh gives it one only while the mode is custom.
    name_ = new UnderlinedClickableLabel(QString(), {}, nameRow_);
    if (!phone_) name_->setMaximumWidth(wMaxPx(320));
    layout->addWidget(name_, phone_ ? 1 : 0);
    edit_ = iconButton(PaintedIconShape::edit, 16, nameRow_);
    connect(edit_, &QToolButton::clicked, this, [this] { showRename(); });
    layout->addWidget(edit_);
    next_ = iconButton(PaintedIconShape::chevronRight, 28, nameRow_);
    new MyTooltip(next_, kNextCustom.text(), kTooltipWait);
    connect(next_, &QToolButton::clicked, this, [this] { switchToNextCustomMode(); });
    layout->addWidget(next_);
    if (!phone_) layout->addStretch(1);
    new MyTooltip(nameRow_, kRename.text(), kTooltipWait);
    return nameRow_;
}

QWidget* AdvancedEqEdit::registeredFromRow() {
    // Both the source name and the swap button open the source dialog; refresh hides the whole row
    // unless the mode is custom.
    sourceRow_ = new QWidget;
    auto* layout = new QHBoxLayout(sourceRow_);
    layout->setContentsMargins(phone_ ? 0 : wMaxPx(14), 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(textLabel(kSourcePrefix.text(), MyTextStyles::displayHint(), sourceRow_));
    layout->addSpacing(wMaxPx(6));
    auto* chooser = new QWidget(sourceRow_);
    auto* chooserLayout = new QHBoxLayout(chooser);
    chooserLayout->setContentsMargins(0, 0, 0, 0);
    chooserLayout->setSpacing(wMaxPx(4));
    source_ = new UnderlinedClickableLabel(
        QString(), [this] { showSelectSource(); }, chooser);
    chooserLayout->addWidget(source_);
    swap_ = iconButton(PaintedIconShape::swapHorizontal, 28, chooser);
    connect(swap_, &QToolButton::clicked, this, [this] { showSelectSource(); });
    chooserLayout->addWidget(swap_);
    new MyTooltip(chooser, kChangeSource.text(), kTooltipWait);
    layout->addWidget(chooser);
    layout->addStretch(1);
    return sourceRow_;
}

void AdvancedEqEdit::switchToNextCustomMode() {
    ZebControlViewModel& viewModel = zebControlViewModelProvider();
    CustomSlotRows::switchToNextCustomMode(viewModel, viewModel.state());
}

void AdvancedEqEdit::showRename() {
    // The slot is read from a copy of the state and captured by value, so the dialog's answer
    // renames the slot that was current when it opened. An empty result is passed on as nullopt.
    const TavrionModel record = zebControlViewModelProvider().state();
    if (!CustomSlotRows::isCustom(record)) return;
    const int slot = record.soundMode()->customNo();
    showModalDialog(this, new EditCustomNameDialog(CustomSlotRows::shownName(record)),
                    [slot](const DialogResult& result) {
                        CustomSlotRows::rename(
                            zebControlViewModelProvider(), slot,
                            result ? std::optional<QString>(result->toString()) : std::nullopt);
                    });
}

void AdvancedEqEdit::showSelectSource() {
    const TavrionModel record = zebControlViewModelProvider().state();
    if (!CustomSlotRows::isCustom(record)) return;
    const int slot = record.soundMode()->customNo();
    const QList<SoundModePtr> candidates = CustomSlotRows::sourceCandidates(record);
    // checked is the index of the first candidate that is the current source, or -1 when none is.
    int checked = -1;
    for (int i = 0; i < candidates.size() && checked < 0; ++i)
        if (candidates[i] && CustomSlotRows::isCurrentSource(record, *candidates[i])) checked = i;
    showModalDialog(this, new RegisteredSourceDialog(candidates, checked),
                    [slot, candidates](const DialogResult& result) {
                        // The candidates are captured with the dialog, so the chosen index is
                        // checked against the list the dialog showed; an out-of-range answer does
                        // nothing.
                        if (!result) return;
                        const int chosen = result->toInt();
                        if (chosen < 0 || chosen >= candidates.size()) return;
                        CustomSlotRows::chooseSource(zebControlViewModelProvider(), slot, candidates[chosen]);
                    });
}

// ---- Equalizer columns (desktop) ----

HomeEqualizer* AdvancedEqEdit::dialogTabletEqualizer(const QString& title, int startIndex, int endIndex,
                                                     bool useFrontRearMethod,
                                                     const QString& backgroundImagePath, bool enabled,
                                                     QWidget* parent) {
    // Lengths are in design units. The combined column for both sides is taller (348 against 160)
    // and has wider sliders (320 against 130). Its scale is kColumnsScale times the current fit,
    // which fitToPage later reads back from the options. An empty path falls back to the front
    // background.
    const bool combined = useFrontRearMethod;
    HomeEqualizer::Options options;
    options.title = title;
    options.startIndex = startIndex;
    options.endIndex = endIndex;
    options.useFrontRearMethod = useFrontRearMethod;
    options.backgroundImagePath = backgroundImagePath.isEmpty()
                                      ? AssetImages::a026015EqualizerBackgroundAreaFront.path()
                                      : backgroundImagePath;
    options.scale = kColumnsScale * columnsFit_;
    options.containerWidth = 590;
    options.containerHeight = combined ? 348 : 160;
    options.sliderWidth = combined ? 320 : 130;
    options.sliderHeight = 46;
    options.leftMargin = 30;
    options.backgroundShift = -15;
    options.contentPadding = QMarginsF(0, 9, 0, 0);
    options.titleIndent = 20;
    options.sliderTheme = tabletEqSliderThemeData;
    options.enabled = enabled;
    return new HomeEqualizer(options, parent);
}

void AdvancedEqEdit::rebuildEqualizerColumns(OperationTarget target) {
    // Does nothing in the phone form, where columns_ is null, or when the columns for this target
    // already stand.
    if (columns_ == nullptr || columnsTarget_ == target) return;
    columnsTarget_ = target;
    // The old columns are hidden and unparented at once, so the layout and findChildren no longer
    // see them; the deletion waits for the event loop.
    for (HomeEqualizer* old : columns_->findChildren<HomeEqualizer*>(Qt::FindDirectChildrenOnly)) {
        columns_->layout()->removeWidget(old);
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    auto* layout = static_cast<QVBoxLayout*>(columns_->layout());
    // Both sides make one enabled column over indices 0 to 12 with the front-rear method. A single
    // side makes a front column over 0 to 12 and a rear column over 12 to 24, and only the acting
    // side's column is enabled.
    if (target == OperationTarget::both) {
        layout->addWidget(dialogTabletEqualizer(
            kBoth.text(), 0, 12, true, AssetImages::a013007EqualizerBackgroundArea.path(), true, columns_));
    } else {
        layout->addWidget(dialogTabletEqualizer(kFront.text(), 0, 12, false,
                                                AssetImages::a026015EqualizerBackgroundAreaFront.path(),
                                                target == OperationTarget::front, columns_));
        layout->addWidget(dialogTabletEqualizer(kRear.text(), 12, 24, false,
                                                AssetImages::a026015EqualizerBackgroundAreaFront.path(),
                                                target == OperationTarget::rear, columns_));
    }
    // Shown now rather than on the next turn, so they are measured with the rest.
    for (HomeEqualizer* made : equalizers()) made->show();
    // One set of columns or two take other room: they fit the page before they show, and take their
    // places at once, as the ones they replace had them.
    fitToPage();
    flushPendingLayouts();
}

std::vector<HomeEqualizer*> AdvancedEqEdit::equalizers() const {
    std::vector<HomeEqualizer*> shown;
    if (columns_ == nullptr) return shown;
    // Only direct children are counted, and replaced columns are already unparented, so only the
    // current set is returned.
    for (HomeEqualizer* equalizer : columns_->findChildren<HomeEqualizer*>(Qt::FindDirectChildrenOnly))
        shown.push_back(equalizer);
    return shown;
}

// ---- Adjustment controls ----

QWidget* AdvancedEqEdit::rightBodyChildren() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(wMaxPx(8));
    // The target is read at the moment of each drag, so the slider always acts on the current
    // acting target. The same callback serves both of the slider's hooks.
    const auto overall = [this](double value) {
        adjustments_->_onOverallSliderChanged(adjustments_->actingTarget(), value);
    };
    overall_ = new LabeledMySlider(kOverall.text(), 0, overall, overall, box);
    column->addWidget(overall_);
    column->addWidget(buildTiltSlider());
    flatten_ = wideButton(box);
    // One button does two jobs: it undoes while an undo of a flatten is possible and flattens
    // otherwise; refresh relabels it to match.
    connect(flatten_, &QPushButton::clicked, this, [this] {
        if (adjustments_->canUndoFlat())
            adjustments_->_undoFlat();
        else
            adjustments_->_applyFlatAll12Bands(adjustments_->actingTarget());
    });
    column->addWidget(flatten_);
    reset_ = wideButton(box);
    connect(reset_, &QPushButton::clicked, this, [this] { adjustments_->resetToRegistered(); });
    column->addWidget(reset_);
    column->addWidget(buildAdvancedSection());
    return box;
}

QWidget* AdvancedEqEdit::buildTiltSlider() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(textLabel(kSoundBalance.text(), MyTextStyles::baseTextStyle(), box));
    tiltLabels_ = new QWidget(box);
    auto* ends = new QHBoxLayout(tiltLabels_);
    ends->setContentsMargins(0, wMaxPx(2), 0, 0);
    // The two end labels share the row equally, bass on the left and treble on the right, above an
    // unlabelled slider.
    auto* bass = new AutoSizeLabel(kBass.text(), MyTextStyles::displayHint(), 1, 8, tiltLabels_);
    bass->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ends->addWidget(bass, 1);
    auto* treble = new AutoSizeLabel(kTreble.text(), MyTextStyles::displayHint(), 1, 8, tiltLabels_);
    treble->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ends->addWidget(treble, 1);
    column->addWidget(tiltLabels_);
    const auto tilt = [this](double value) {
        adjustments_->_onTiltSliderChanged(adjustments_->actingTarget(), value);
    };
    tilt_ = new LabeledMySlider(std::nullopt, 0, tilt, tilt, box);
    column->addWidget(tilt_);
    return box;
}

QWidget* AdvancedEqEdit::buildAdvancedSection() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new FittingButton(kAdvanced.text(), MyTextStyles::displayMedium(), 0, box);
    advancedHeader_ = header;
    advancedHeader_->setFixedHeight(wMaxPx(40));
    advancedHeader_->setCursor(Qt::PointingHandCursor);
    // The right-to-left direction puts the icon after the text, and the text-align rule keeps the
    // text at the left.
    advancedHeader_->setLayoutDirection(Qt::RightToLeft);  // the chevron at the far end
    advancedHeader_->setIconSize(QSize(wMaxPx(24), wMaxPx(24)));
    advancedHeader_->setStyleSheet(QStringLiteral(
        "QPushButton { background: transparent; border: none; text-align: left; padding: 0px; }"));
    connect(advancedHeader_, &QPushButton::clicked, this,
            [this] { setAdvancedExpanded(!_advancedExpanded); });
    column->addWidget(advancedHeader_);

    advancedColumn_ = new QWidget(box);
    advancedColumn_->setObjectName(QStringLiteral("advancedColumn"));
    auto* sliders = new QVBoxLayout(advancedColumn_);
    sliders->setContentsMargins(0, 0, 0, wMaxPx(8));
    sliders->setSpacing(wMaxPx(4));
    // The groups run high, mid, low from top to bottom; bands_ is indexed by each kind's integer
    // value.
    const std::array<std::pair<const BilingualText*, Kind>, 3> groups{
        {{&kHigh, Kind::high}, {&kMid, Kind::mid}, {&kLow, Kind::low}}};
    for (const auto& [text, kind] : groups) {
        sliders->addWidget(textLabel(text->text(), MyTextStyles::baseTextStyle(), advancedColumn_));
        // The kind is copied into the lambda because a C++17 lambda cannot capture a structured
        // binding.
        const auto changed = [this, kind = kind](double value) {
            adjustments_->_onBandSliderChanged(kind, adjustments_->actingTarget(), value);
        };
        // Each band slider runs from -24 to 24 in steps of 1, and its track is drawn from the
        // centre.
        auto* slider = new MySlider(0, changed, changed, -24, 24, 1, true, advancedColumn_);
        slider->setTrackShape(MySlider::TrackShape::centre);
        bands_[static_cast<int>(kind)] = slider;
        sliders->addWidget(slider);
    }
    // The open state survives rebuilds, because build never resets _advancedExpanded.
    advancedColumn_->setVisible(_advancedExpanded);
    column->addWidget(advancedColumn_);
    return box;
}

void AdvancedEqEdit::setAdvancedExpanded(bool expanded) {
    _advancedExpanded = expanded;
    advancedColumn_->setVisible(expanded);
    refresh();
    Scheduler* scheduler = uiScheduler();
    // Closing only hides the section. Opening replaces any earlier pending scroll with a new one,
    // so a single scroll runs after kScrollDelay.
    if (!expanded || scheduler == nullptr) return;
    cancelTimer(*scheduler, scrollDelay_);
    scrollDelay_ = scheduler->singleShot(kScrollDelay, [this] {
        scrollDelay_ = kNoTimer;
        scrollToAdvanced();
    });
}

void AdvancedEqEdit::scrollToAdvanced() {
    if (advancedColumn_ == nullptr || scroll_ == nullptr || !advancedColumn_->isVisible()) return;
    // The section has opened by now; its place in the scroll view needs the layout done.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QScrollBar* bar = scroll_->verticalScrollBar();
    // The target is the current offset plus the section's top in the viewport, less an 8-unit
    // margin, clamped to the bar's range. For example, an offset of 40 and a top of 120 give 152.
    // Without a scheduler the bar jumps there at once.
    const int top = advancedColumn_->mapTo(scroll_->viewport(), QPoint(0, 0)).y();
    const int target = std::clamp(bar->value() + top - wMaxPx(8), 0, bar->maximum());
    Scheduler* scheduler = uiScheduler();
    if (scheduler == nullptr) {
        bar->setValue(target);
        return;
    }
    const int start = bar->value();
    scrollAnimation_ = std::make_unique<FrameAnimationController>(*scheduler);
    scrollAnimation_->setDuration(kScrollDuration);
    const QEasingCurve ease(QEasingCurve::InOutCubic);
    // The guard makes a frame after the scroll bar is gone do nothing.
    QPointer<QScrollBar> guarded(bar);
    // Eases from start to target as t runs from 0 to 1. For example, from 40 to 152, t = 0.5 eases
    // to 0.5 and sets 40 + 56 = 96.
    scrollAnimation_->onValue = [guarded, start, target, ease](double t) {
        if (guarded)
            guarded->setValue(start +
                              static_cast<int>(std::lround((target - start) * ease.valueForProgress(t))));
    };
    scrollAnimation_->forward();
}

// ---- Following the state ----

void AdvancedEqEdit::refresh() {
    const TavrionModel& record = zebControlViewModelProvider().state();
    const bool custom = CustomSlotRows::isCustom(record);
    const OperationTarget acting = adjustments_->actingTarget();
    const int side = AdvancedEqAdjustments::shownSide(acting);

    // Every selector is enabled only while the mode is custom. The cache skips restyling a button
    // whose active state has not changed, since each restyle rebuilds its sheet and repaints its
    // icon.
    for (int i = 0; i < 3; ++i) {
        QPushButton* button = selector_[i];
        const bool active = kTargets[i].target == acting;
        button->setEnabled(custom);
        if (selectorActive_[i] == active) continue;
        selectorActive_[i] = active;
        if (active) {
            applyStyle(*button, MyElevatedButtonStyles::selectorActive(primaryAt(0.5)), primaryAt(0.55));
            MyTextStyles::selectorActive().scaledCopy(12, Qt::white).applyTo(*button);
            button->setIcon(QIcon(kTargets[i].picture.pixmap(wMax(18), QColor(Qt::white), 2.0)));
        } else {
            applyStyle(*button, MyElevatedButtonStyles::selectorInactive(), primaryAt(0.18));
            const TextStyle inactive = MyTextStyles::selectorInactive();
            inactive.scaledCopy(12, inactive.color).applyTo(*button);
            button->setIcon(QIcon(kTargets[i].picture.pixmap(wMax(18), std::nullopt, 2.0)));
        }
    }

    // The name and source texts always follow the state; only the actions behind them depend on
    // the mode being custom.
    name_->setText(CustomSlotRows::shownName(record));
    name_->setOnTap(custom ? std::function<void()>([this] { showRename(); }) : std::function<void()>());
    edit_->setEnabled(custom);
    next_->setEnabled(custom);
    sourceRow_->setVisible(custom);
    source_->setText(CustomSlotRows::sourceText(record));

    // The graph gets both halves and the acting target; the desktop columns follow the acting
    // target, which does nothing when it is unchanged or in the phone form.
    const auto current = AdvancedEqAdjustments::_currentEqValuesInt(record);
    if (graph_ != nullptr)
        graph_->setValues(halfOf(current, AdvancedEqAdjustments::kFront),
                          halfOf(current, AdvancedEqAdjustments::kRear), acting);
    rebuildEqualizerColumns(acting);

    // Values from the state are shown, never taken for edits: the sliders report only drags.
    overall_->setValue(adjustments_->overall(side));
    overall_->slider()->setEnabled(custom);
    tilt_->setValue(adjustments_->tilt(side));
    tilt_->slider()->setEnabled(custom);
    for (Kind kind : {Kind::low, Kind::mid, Kind::high}) {
        bands_[static_cast<int>(kind)]->setValue(adjustments_->band(kind, side));
        bands_[static_cast<int>(kind)]->setEnabled(custom);
    }
    // The flatten button's text tracks whether an undo is possible; setFittingText refits only
    // when the text changes.
    fitting(flatten_).setFittingText(adjustments_->canUndoFlat() ? kUndo.text() : kFlatten.text());
    flatten_->setEnabled(custom);
    fitting(reset_).setFittingText(resetText(record));
    reset_->setEnabled(custom);
    // The header icon is repainted only when the open state differs from the one it shows; build's
    // reset of headerShowsExpanded_ makes a new body paint it.
    if (headerShowsExpanded_ != _advancedExpanded) {
        headerShowsExpanded_ = _advancedExpanded;
        advancedHeader_->setIcon(
            QIcon(paintedIcon(_advancedExpanded ? PaintedIconShape::expandLess : PaintedIconShape::expandMore,
                              wMax(24), Qt::white, 2.0)));
    }
    // The header text never changes, so after the first call this returns early.
    fitting(advancedHeader_).setFittingText(kAdvanced.text());
}
