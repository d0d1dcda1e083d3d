/*
 * The desktop tab that puts the unit's custom slots in a list on the left and the application's
 * slots on the right, with four action keys between them. rebuild() refills both lists from the
 * view model and the dialog's shared state, keeping each SwapRow whose content is unchanged, then
 * sets the keys' enabled state and tooltips. Swap, the two copies and undo run inside the dialog's
 * locked tablet operation, push or pop a history entry, and mark the changed rows to slide from
 * their old content. A single timer held for kSlideHold then clears those slides and rebuilds.
 * Selection and expansion are stored in the shared state, and selecting a unit slot also moves the
 * Register tab's destination.
 */
#include "view/custom_eq/swap_with_app_tab.h"

#include "core/bilingual_text.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/input/enabled_keeping_focus.h"
#include "view/common/input/key_activation.h"
#include "view/common/input/stand_in.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/layout/thin_scroll_bars.h"
#include "view/common/motion/frame_animation_controller.h"
#include "view/common/pictures/asset_image.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/custom_eq/custom_eq_texts.h"
#include "view/custom_eq/eq_graph.h"
#include "view/custom_eq/eq_graph_blocks.h"
#include "view/custom_eq/eq_graph_painter.h"
#include "view/custom_eq/sliding_pair.h"
#include "view_model/zeb_control_view_model.h"

#include <QEasingCurve>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr BilingualText kUnit{"Unit", "本体"};
constexpr BilingualText kAction{"Action", "操作"};
constexpr BilingualText kApp{"App", "アプリ"};
constexpr BilingualText kSwap{"Swap left/right", "左右を入れ替える"};
constexpr BilingualText kCopyToApp{"Copy to app", "アプリにコピー"};
constexpr BilingualText kCopyToUnit{"Copy to unit", "機器にコピー"};
constexpr BilingualText kUndo{"Undo", "元に戻す"};
constexpr BilingualText kUndoNone{"Undo (no history)", "元に戻す (操作履歴なし)"};

// This delay is used by the expand and scroll schedulers to wait for the next frame, since rows
// and their heights exist only after layout. Each retry waits for it again.
constexpr std::chrono::milliseconds kNextFrame{16};
constexpr std::chrono::milliseconds kScrollDuration{200};
// Where the selected application row comes to rest: 0 the top of the list, 1 its bottom.
constexpr double kScrollAlignment = 0.18;

QLabel* textLabel(const QString& text, const TextStyle& style) {
    auto* label = new QLabel(text);
    style.applyTo(*label);
    return label;
}

// The left arrow is the forward arrow mirrored horizontally. The device pixel ratio is set again
// on the mirrored pixmap so that it draws at the same logical size as the original.
QPixmap arrowPixmap(bool left, double size, const QColor& color, double ratio) {
    const QPixmap right = paintedIcon(PaintedIconShape::arrowForward, size, color, ratio);
    if (!left) return right;
    QPixmap mirrored = QPixmap::fromImage(right.toImage().mirrored(true, false));
    mirrored.setDevicePixelRatio(right.devicePixelRatio());
    return mirrored;
}

// The icons are 40 logical units at ratio 2, light when enabled and grey when disabled. `mirror`
// matters only for the arrow, which points left for Copy to unit.
QIcon actionIcon(PaintedIconShape shape, bool mirror, bool enabled) {
    const QColor color = enabled ? QColor(250, 250, 250) : QColor(128, 128, 128);
    if (shape == PaintedIconShape::arrowForward) return QIcon(arrowPixmap(mirror, 40, color, 2.0));
    return QIcon(paintedIcon(shape, 40, color, 2.0));
}

// The source line of a snapshot uses the same text rule as a live slot, so sliding and still rows
// read alike.
QString sourceOf(const SwapRowSnapshot& snapshot, bool withModel) {
    return registeredFromText(snapshot.baseName, snapshot.fromModel, withModel);
}

// The values joined by commas become part of the graph names, so a name changes whenever any value
// does: {1.5, -2} gives "1.5,-2".
QString joined(const QList<double>& values) {
    QStringList parts;
    for (const double value : values) parts << QString::number(value);
    return parts.join(QLatin1Char(','));
}

// A left-aligned, vertically centred text, named by its key so a test or a slide can find it.
QWidget* textPiece(const QString& text, const TextStyle& style, const QString& objectName) {
    QLabel* label = textLabel(text, style);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QWidget* graphPiece(const QList<double>& values, const QString& objectName) {
    auto* graph = new EqGraph(std::vector<double>(values.begin(), values.end()));
    graph->setObjectName(objectName);
    return graph;
}

// A text in a box `height` high. While animating, `prevText` leaves to one side as `text` comes in from
// the other; each moving piece carries its key, so new content makes a new piece. `elapsed` (0 to 1) of
// the slide has passed already; `slide` receives the moving pair.
QWidget* buildSlidingText(bool animate, double height, const QString& prevText, const QString& text,
                          const TextStyle& style, bool oldOutToLeft, const QString& prevKey,
                          const QString& newKey, double elapsed, SlidingPair** slide) {
    // The arriving piece gets the new key and the leaving piece gets the previous key. When not
    // animating, `slide` is left untouched, so the caller resets it to null before each call.
    QWidget* piece = textPiece(text, style, newKey);
    if (animate) {
        auto* pair = new SlidingPair(textPiece(prevText, style, prevKey), piece, oldOutToLeft, elapsed);
        *slide = pair;
        piece = pair;
    }
    // The fixed height goes on whatever is returned, which is the pair while animating, so both
    // moving labels share one clipped box.
    setScaledFixedHeight(piece, height);
    return piece;
}

// The graph of `eq` on the memory grid, 80 high. While animating the grid stays and the two curves move
// across it as the texts do.
QWidget* buildSlidingGraph(bool animate, const QList<double>& prevEq, const QList<double>& eq,
                           bool oldOutToLeft, const QString& prevKey, const QString& newKey, double elapsed,
                           SlidingPair** slide) {
    // Only the curves move: the memory grid wraps the pair, so the grid itself stays still during
    // the slide.
    QWidget* graph = graphPiece(eq, newKey);
    if (animate) {
        auto* pair = new SlidingPair(graphPiece(prevEq, prevKey), graph, oldOutToLeft, elapsed);
        *slide = pair;
        graph = pair;
    }
    return eqGraphMemoryBase(graph, 80);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// A row

SwapRow::SwapRow(QString key, Content content, std::optional<Content> previous, bool oldOutToLeft,
                 double elapsed, QWidget* parent)
    : QWidget(parent),
      key_(std::move(key)),
      content_(std::move(content)),
      previous_(std::move(previous)),
      sourcePrefix_(kSourcePrefix.text()) {
    // WA_Hover gives the hover repaints that event() relies on. Key activation emits the same
    // `tapped` as a mouse release.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    activateByKeys(*this, [this] { emit tapped(); });
    // A row animates only when previous content is given. Otherwise `before` is an empty Content,
    // which only feeds the unused previous keys.
    const bool animate = previous_.has_value();
    const Content before = previous_.value_or(Content{});
    // `track` keeps every pair that was actually built, so a still row ends with no slides.
    const auto track = [this](SlidingPair* pair) {
        if (pair != nullptr) slides_.push_back(pair);
    };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(0);
    SlidingPair* pair = nullptr;
    // The keys read like "dev_0_name_" followed by the name, so each distinct name makes a
    // distinct piece.
    column->addWidget(buildSlidingText(animate, 22, before.name, content_.name, MyTextStyles::baseTextStyle(),
                                       oldOutToLeft, key_ + QStringLiteral("_name_prev_") + before.name,
                                       key_ + QStringLiteral("_name_") + content_.name, elapsed, &pair));
    track(pair);
    auto* sourceLine = new QHBoxLayout;
    sourceLine->setContentsMargins(0, 0, 0, 0);
    sourceLine->setSpacing(0);
    // The "Source: " prefix is a fixed label; only the part after it slides.
    sourceLine->addWidget(textLabel(kSourcePrefix.text(), MyTextStyles::displayTinyClip()));
    pair = nullptr;
    sourceLine->addWidget(
        buildSlidingText(animate, 18, before.source, content_.source, MyTextStyles::displayTinyClip(),
                         oldOutToLeft, key_ + QStringLiteral("_from_prev_") + before.source,
                         key_ + QStringLiteral("_from_") + content_.source, elapsed, &pair),
        1);
    track(pair);
    column->addLayout(sourceLine);
    graphBox_ = new QWidget;
    auto* graphRow = new QHBoxLayout(graphBox_);
    graphRow->setContentsMargins(8, 0, 8, 8);
    graphRow->addStretch(1);
    pair = nullptr;
    // The graph's stretch of 8 between two stretches of 1 gives it 8/10 of the row's inner width.
    graphRow->addWidget(
        buildSlidingGraph(animate, before.eqValues, content_.eqValues, oldOutToLeft,
                          key_ + QStringLiteral("_eq_prev_") + joined(before.eqValues),
                          key_ + QStringLiteral("_eq_") + joined(content_.eqValues), elapsed, &pair),
        8);
    track(pair);
    graphRow->addStretch(1);
    // The graph starts hidden and shows only through setExpanded.
    graphBox_->setVisible(false);
    column->addWidget(graphBox_);
}

// `sourcePrefix_` is captured at construction. If kSourcePrefix.text() later returns a different
// text, shows() is false for every content and the row is built anew with the new prefix.
bool SwapRow::shows(const Content& content) const {
    return sourcePrefix_ == kSourcePrefix.text() && content.name == content_.name &&
           content.source == content_.source && content.eqValues == content_.eqValues;
}

// Only a still row with the same name, source and prefix can take new values in place; any other
// difference returns false, so the caller builds a new row.
bool SwapRow::takeValues(const Content& content) {
    if (previous_ || sourcePrefix_ != kSourcePrefix.text() || content.name != content_.name ||
        content.source != content_.source)
        return false;
    // The graph is found by the name it carries for the present values. After updating, it is
    // renamed for the new values, so the next lookup and the row's key stay in step.
    auto* graph = graphBox_->findChild<EqGraph*>(key_ + QStringLiteral("_eq_") + joined(content_.eqValues));
    if (graph == nullptr) return false;
    graph->setValues(std::vector<double>(content.eqValues.begin(), content.eqValues.end()));
    graph->setObjectName(key_ + QStringLiteral("_eq_") + joined(content.eqValues));
    content_.eqValues = content.eqValues;
    return true;
}

void SwapRow::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    update();
}

// Visibility is changed only when it differs, so rebuilds that leave expansion alone cause no
// relayout.
void SwapRow::setExpanded(bool expanded) {
    expanded_ = expanded;
    if (graphBox_->isVisibleTo(this) != expanded) graphBox_->setVisible(expanded);
}

bool SwapRow::event(QEvent* event) {
    // Hover changes repaint the row so the hover tint appears and disappears.
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) update();
    return QWidget::event(event);
}

void SwapRow::mouseReleaseEvent(QMouseEvent* event) {
    // A press that is dragged off the row and released outside it does not tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit tapped();
}

void SwapRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 6, 6);
    // The selected fill is 30% primary, and hover adds another 18% layer on top of it.
    if (selected_) painter.fillPath(shape, primaryAt(0.30));
    if (underMouse()) painter.fillPath(shape, primaryAt(0.18));
}

// ---------------------------------------------------------------------------------------------------
// The tab

SwapWithAppTab::SwapWithAppTab(AdvancedCustomDialog& dialog, QWidget* parent)
    : QWidget(parent),
      dialog_(dialog),
      state_(dialog.state_),
      vm_(dialog.vm_),
      scheduler_(dialog.scheduler_) {
    setScaledFixedWidth(this, 640);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    setScaledSpacing(column, 6);
    column->addWidget(buildHeader());
    auto* lists = new QHBoxLayout;
    lists->setContentsMargins(0, 0, 0, 0);
    lists->setSpacing(0);
    // Each list owns its own column layout, which fillList fills; the app's scroll area is kept
    // separately for scrolling to the selection.
    deviceList_ = buildEqList(deviceColumn_, true);
    _swapAppScrollController = buildEqList(appColumn_, false);
    lists->addWidget(deviceList_, 1);
    lists->addWidget(buildActionButtons());
    lists->addWidget(_swapAppScrollController, 1);
    column->addLayout(lists, 1);
    // The lists are built once here from the present record, so the tab is full before it is first
    // shown.
    rebuild();
}

SwapWithAppTab::~SwapWithAppTab() {
    // The scroll animation is released before the timers are cancelled. With no scheduler, none of
    // this tab's timers could have started, because every scheduling path returns early.
    scrollAnimation_.reset();
    if (scheduler_ == nullptr) return;
    cancelTimer(*scheduler_, _swapRowAnimationTimer);
    cancelTimer(*scheduler_, expandTimer_);
    cancelTimer(*scheduler_, scrollTimer_);
}

QWidget* SwapWithAppTab::buildHeader() {
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const double ratio = devicePixelRatioF();
    // Each half centres its picture and label between two stretches, so the Unit and App headings
    // sit over the middle of their lists.
    const auto half = [&](QWidget* picture, const BilingualText& label) {
        auto* box = new QHBoxLayout;
        box->addStretch(1);
        box->addWidget(picture, 0, Qt::AlignVCenter);
        addScaledSpacing(box, 8);
        box->addWidget(textLabel(label.text(), MyTextStyles::displayMedium()), 0, Qt::AlignVCenter);
        box->addStretch(1);
        return box;
    };
    // The first model's picture stands for every model here.
    const QString setPicture = QStringLiteral("images/037_settings_q20_tx_rx.png");
    const QSize natural = AssetImage::naturalSize(setPicture);
    auto* set = new QLabel;
    // The picture is wMaxPx(80) wide with its natural aspect kept. For example, a natural 400×200
    // becomes 80×40. An empty natural size falls back to 2:1, and max(1, …) keeps the division off
    // zero.
    followScale(set, [set, setPicture, natural, ratio] {
        const int width = wMaxPx(80);
        const QSize shown = natural.isEmpty()
                                ? QSize(width, width / 2)
                                : QSize(width, natural.height() * width / std::max(1, natural.width()));
        set->setPixmap(AssetImage::pixmap(setPicture, shown, ratio));
    });
    row->addLayout(half(set, kUnit), 1);
    auto* centre = new QWidget;
    setScaledFixedWidth(centre, 80);
    auto* middle = new QHBoxLayout(centre);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(6);
    const QColor white(255, 255, 255);
    auto* leftArrow = new QLabel;
    auto* rightArrow = new QLabel;
    // Both header arrows are redrawn together at wMax(16); the left one is the mirrored right one.
    followScale(centre, [leftArrow, rightArrow, white, ratio] {
        leftArrow->setPixmap(arrowPixmap(true, wMax(16), white, ratio));
        rightArrow->setPixmap(arrowPixmap(false, wMax(16), white, ratio));
    });
    middle->addStretch(1);
    middle->addWidget(leftArrow);
    middle->addWidget(textLabel(kAction.text(), MyTextStyles::displayTinyClip()));
    middle->addWidget(rightArrow);
    middle->addStretch(1);
    row->addWidget(centre);
    auto* devices = new QLabel;
    followScale(devices, [devices, ratio] {
        devices->setPixmap(
            paintedIcon(PaintedIconShape::devices, wMax(40), QColor(255, 255, 255, 128), ratio));
    });
    row->addLayout(half(devices, kApp), 1);
    return header;
}

QWidget* SwapWithAppTab::buildActionButtons() {
    // A window too low for the four keys scrolls them, as the lists beside them scroll their rows.
    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("swapActions"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The area and its content widget are transparent, so the keys sit on the tab's own
    // background; only the thin bar is styled.
    area->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }") +
        thinScrollBarStyleSheet());
    setScaledFixedWidth(area, 80);
    auto* column = new QWidget;
    auto* buttons = new QVBoxLayout(column);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(12);
    swap_ = buildActionButton(
        actionIcon(PaintedIconShape::swapHorizontal, false, true), [this] { swap(); }, kSwap.text(), 24);
    copyToApp_ = buildActionButton(
        actionIcon(PaintedIconShape::arrowForward, false, true), [this] { copyToApp(); }, kCopyToApp.text(),
        20);
    copyToDevice_ = buildActionButton(
        actionIcon(PaintedIconShape::arrowForward, true, true), [this] { copyToDevice(); },
        kCopyToUnit.text(), 20);
    undo_ = buildActionButton(
        actionIcon(PaintedIconShape::undo, false, true), [this] { undo(); }, kUndo.text(), 20);
    // The stretches before and after the keys centre them vertically when the window is taller
    // than they need.
    buttons->addStretch(1);
    for (QToolButton* button : {swap_, copyToApp_, copyToDevice_, undo_})
        buttons->addWidget(button, 0, Qt::AlignHCenter);
    buttons->addStretch(1);
    area->setWidget(column);
    return area;
}

QScrollArea* SwapWithAppTab::buildEqList(QVBoxLayout*& rows, bool isDevice) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(isDevice ? QStringLiteral("swapDeviceList") : QStringLiteral("swapAppList"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The application list keeps its bar in sight: ten slots never fit at once.
    scroll->setVerticalScrollBarPolicy(isDevice ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: #262626; border-radius: 8px; }") +
                          thinScrollBarStyleSheet());
    auto* body = new QWidget;
    body->setStyleSheet(QStringLiteral("background: transparent;"));
    rows = new QVBoxLayout(body);
    rows->setContentsMargins(4, 0, 4, 0);
    rows->setSpacing(0);
    // The trailing stretch keeps the rows packed at the top. fillList inserts each row at its
    // index, which is always before this stretch.
    rows->addStretch();
    scroll->setWidget(body);
    return scroll;
}

void SwapWithAppTab::rebuild() {
    const TavrionModel& record = vm_.state();
    // New rows keep each list where the user scrolled it.
    const int deviceScroll = deviceList_->verticalScrollBar()->value();
    const int appScroll = _swapAppScrollController->verticalScrollBar()->value();
    // The unit list reads the record's custom slots, and the app list reads the view model's app
    // slots; each has its own selection index.
    fillList(deviceColumn_, deviceRows_, record.customEq(), state_._selectedDeviceIndex, true);
    fillList(appColumn_, appRows_, vm_.appCustomEqsStatic(), state_._selectedAppIndex, false);
    // Scroll positions are restored after the refill because replacing rows can move the bars.
    deviceList_->verticalScrollBar()->setValue(deviceScroll);
    _swapAppScrollController->verticalScrollBar()->setValue(appScroll);
    updateActionButtons();
}

void SwapWithAppTab::fillList(QVBoxLayout* column, std::vector<SwapRow*>& rows,
                              const QList<CustomEqPtr>& items, int selectedIndex, bool isDevice) {
    // A dropped row leaves the layout and is hidden at once, so it is never drawn or laid out
    // again while it waits for deletion.
    const auto drop = [column](SwapRow* row) {
        column->removeWidget(row);
        row->hide();
        // A row may be rebuilt from its own tap.
        row->deleteLater();
    };
    // When a list shrinks, its surplus rows are removed from the end; the rows that remain are
    // matched to items by index below.
    while (rows.size() > static_cast<std::size_t>(items.size())) {
        drop(rows.back());
        rows.pop_back();
    }
    const std::optional<int>& open =
        isDevice ? state_._expandedSwapDeviceIndex : state_._expandedSwapAppIndex;
    const std::optional<int>& animated = isDevice ? _animatedDeviceRowIndex : _animatedAppRowIndex;
    const std::optional<SwapRowSnapshot>& snapshot =
        isDevice ? _animatedDeviceRowSnapshot : _animatedAppRowSnapshot;
    const bool reverse = isDevice ? _deviceRowSlideIsUndo : _appRowSlideIsUndo;
    // The unit's old content leaves towards the unit's side, the app's towards the app's; undo reverses.
    const bool oldOutToLeft = isDevice != reverse;
    for (int i = 0; i < items.size(); ++i) {
        const CustomEq& eq = *items[i];
        SwapRow::Content content{eq.name(), registeredFromText(eq, !isDevice), eq.eqValues()};
        std::optional<SwapRow::Content> previous;
        // Only the row being animated gets previous content, and only while its snapshot is
        // present.
        if (animated == i && snapshot)
            previous = SwapRow::Content{snapshot->name, sourceOf(*snapshot, !isDevice), snapshot->eqValues};
        const auto index = static_cast<std::size_t>(i);
        SwapRow* row = index < rows.size() ? rows[index] : nullptr;
        // A still row that shows the same content stays as it is, and one whose values alone changed
        // (a band drag) redraws its graph; only rows with other content are made anew.
        if (row == nullptr || previous || row->previous() ||
            (!row->shows(content) && !row->takeValues(content))) {
            // Keys are "dev_" or "app_" followed by the index. slideElapsed() lets a row rebuilt
            // mid-slide carry on from where the slide had reached.
            auto* made = new SwapRow(
                QStringLiteral("%1_%2").arg(isDevice ? QStringLiteral("dev") : QStringLiteral("app")).arg(i),
                std::move(content), std::move(previous), oldOutToLeft, slideElapsed());
            // `i` and `isDevice` are captured by value, so the tap selects this row's slot on this
            // row's side.
            connect(made, &SwapRow::tapped, this,
                    [this, i, isDevice] { isDevice ? selectDevice(i) : selectApp(i); });
            // Inserting at `i` places the new row just before the old one at that index, which is
            // dropped next. The order holds, and rows added at the end still go before the
            // stretch.
            column->insertWidget(i, made);
            if (row != nullptr) {
                // Shown before the old row goes, so that it can take the focus the old one held.
                made->show();
                markStandIn(*row, *made);
                drop(row);
                rows[index] = made;
            } else {
                rows.push_back(made);
            }
            row = made;
        }
        // Selection and expansion are applied on every pass to kept and new rows alike, so state
        // changes need only a rebuild.
        row->setSelected(i == selectedIndex);
        row->setExpanded(open == i);
    }
}

// There is no refusal when no app slot is validly selected. Otherwise the reason comes from
// checking the selected app slot against the present record; it blocks swap and copy to unit.
std::optional<QString> SwapWithAppTab::refusalReason() const {
    const QList<CustomEqPtr>& app = vm_.appCustomEqsStatic();
    const int index = state_._selectedAppIndex;
    if (index < 0 || index >= app.size()) return std::nullopt;
    return _copyToDeviceDisabledReason(vm_.state(), *app[index]);
}

void SwapWithAppTab::updateActionButtons() {
    // While a tablet operation is busy, every key is off.
    const bool busy = dialog_.tabletOperationBusy();
    const std::optional<QString> reason = refusalReason();
    // Nothing is read from a device slot the set does not hold (its slots not yet arrived, or an index
    // left from a former record).
    const bool deviceSlot = isDeviceSlotOf(vm_.state(), state_._selectedDeviceIndex);
    const bool history = !state_._swapHistory.empty();
    // A key's picture is drawn anew only when it turns on or off: the record changes on every step of
    // a band drag.
    const auto set = [](QToolButton* button, bool enabled, const QString& tooltip, PaintedIconShape shape,
                        bool mirror) {
        // `turned` is read before the enabled state changes, so the icon is redrawn only on a real
        // transition.
        const bool turned = button->isEnabled() != enabled;
        setEnabledKeepingFocus(*button, enabled);
        myTooltipOf(button).setMessage(tooltip);
        if (turned) button->setIcon(actionIcon(shape, mirror, enabled));
    };
    set(swap_, !busy && !reason && deviceSlot, reason.value_or(kSwap.text()),
        PaintedIconShape::swapHorizontal, false);
    set(copyToApp_, !busy && deviceSlot, kCopyToApp.text(), PaintedIconShape::arrowForward, false);
    set(copyToDevice_, !busy && !reason && deviceSlot, reason.value_or(kCopyToUnit.text()),
        PaintedIconShape::arrowForward, true);
    set(undo_, !busy && history, history ? kUndo.text() : kUndoNone.text(), PaintedIconShape::undo, false);
}

// ---- Selection ----

void SwapWithAppTab::selectDevice(int slot) {
    state_._expandedSwapDeviceIndex = slot;
    state_._selectedDeviceIndex = slot;
    // The Register tab's destination follows the unit's selection.
    const int count = static_cast<int>(std::min<qsizetype>(vm_.state().customEq().size(), 3));
    if (count > 0) {
        state_._regSlotIndex = std::clamp(slot, 0, count - 1);
        state_._expandedRegSlotIndex = state_._regSlotIndex;
    }
    // The Register tab is rebuilt first, then this tab, so both show the new selection.
    dialog_.rebuildRegisterTab();
    rebuild();
}

void SwapWithAppTab::selectApp(int slot) {
    // An app selection affects only this tab, so only it is rebuilt.
    state_._expandedSwapAppIndex = slot;
    state_._selectedAppIndex = slot;
    rebuild();
}

// ---- Actions ----

void SwapWithAppTab::swap() {
    act(ActionType::swap);
}

void SwapWithAppTab::copyToApp() {
    act(ActionType::copyToApp);
}

void SwapWithAppTab::copyToDevice() {
    act(ActionType::copyToDevice);
}

void SwapWithAppTab::act(ActionType action) {
    dialog_._runTabletOperationLocked([this, action] {
        const int left = state_._selectedDeviceIndex;
        const int right = state_._selectedAppIndex;
        // The history entry is built from the record and app slots before anything changes. A null
        // entry means the action does nothing, and no history, change or slide follows.
        const auto entry = SwapHistoryEntry::forAction(action, left, right, vm_.state(),
                                                       vm_.appCustomEqsStatic(), left, right);
        if (!entry) return;
        // Cancelling the pending hold means an earlier slide's end cannot clear the new slide
        // early.
        if (scheduler_ != nullptr) cancelTimer(*scheduler_, _swapRowAnimationTimer);
        std::optional<SwapRowSnapshot> device;
        std::optional<SwapRowSnapshot> app;
        // The snapshots of the previous content are taken before the view model changes, so the
        // rows can slide from what they showed.
        if (entry->prevDevice) device = _toSwapSnapshot(*entry->prevDevice);
        if (entry->prevApp) app = _toSwapSnapshot(*entry->prevApp);
        state_._swapHistory.push_back(*entry);
        switch (action) {
            case ActionType::swap:
                vm_.swapCustomEqs(left, right);
                break;
            case ActionType::copyToApp:
                vm_.copyDeviceToApp(left, right);
                break;
            case ActionType::copyToDevice:
                vm_.copyAppToDevice(left, right);
                break;
        }
        // Slides are set after the change, so the next rebuild builds rows with the new content
        // arriving and the snapshots leaving.
        slideChangedRows(*entry, std::move(device), std::move(app), false);
    });
    // The rebuild runs after the locked call returns and shows whatever the state then holds.
    rebuild();
}

void SwapWithAppTab::undo() {
    // With empty history, undo returns before taking the lock.
    if (state_._swapHistory.empty()) return;
    dialog_._runTabletOperationLocked([this] {
        if (scheduler_ != nullptr) cancelTimer(*scheduler_, _swapRowAnimationTimer);
        const SwapHistoryEntry entry = state_._swapHistory.back();
        state_._swapHistory.pop_back();
        // What the rows show now slides out as the restored content comes back.
        std::optional<SwapRowSnapshot> device;
        std::optional<SwapRowSnapshot> app;
        // The current content of each side is taken only for an index still in range, so a slot
        // the set no longer holds gets no snapshot and does not slide.
        if (entry.left && isDeviceSlotOf(vm_.state(), *entry.left))
            device = _toSwapSnapshot(*vm_.state().customEq()[*entry.left]);
        const QList<CustomEqPtr>& appSlots = vm_.appCustomEqsStatic();
        if (entry.right && *entry.right >= 0 && *entry.right < appSlots.size())
            app = _toSwapSnapshot(*appSlots[*entry.right]);
        // Restoring goes through the view model first; the selections the entry saved are then put
        // back.
        restoreSwapEntry(vm_, entry);
        if (entry.prevSelectedLeft) state_._selectedDeviceIndex = *entry.prevSelectedLeft;
        if (entry.prevSelectedRight) state_._selectedAppIndex = *entry.prevSelectedRight;
        // `undo` true reverses the slide direction used in fillList.
        slideChangedRows(entry, std::move(device), std::move(app), true);
    });
    rebuild();
}

// ---- Slides ----

void SwapWithAppTab::slide(bool device, int row, std::optional<SwapRowSnapshot> before, bool undo) {
    if (device) {
        _animatedDeviceRowIndex = row;
        _animatedDeviceRowSnapshot = std::move(before);
        _deviceRowSlideIsUndo = undo;
        // The changed row opens in place of any other.
        state_._expandedSwapDeviceIndex = row;
    } else {
        _animatedAppRowIndex = row;
        _animatedAppRowSnapshot = std::move(before);
        _appRowSlideIsUndo = undo;
        state_._expandedSwapAppIndex = row;
    }
}

void SwapWithAppTab::slideChangedRows(const SwapHistoryEntry& entry, std::optional<SwapRowSnapshot> device,
                                      std::optional<SwapRowSnapshot> app, bool undo) {
    // A side the entry does not touch has any old slide cleared, so only the changed rows animate.
    if (entry.left) {
        slide(true, *entry.left, std::move(device), undo);
    } else {
        clearSlide(true);
    }
    if (entry.right) {
        slide(false, *entry.right, std::move(app), undo);
    } else {
        clearSlide(false);
    }
    // One timer covers both sides, so they finish together.
    startSlideTimer();
}

void SwapWithAppTab::clearSlide(bool device) {
    if (device) {
        _animatedDeviceRowIndex.reset();
        _animatedDeviceRowSnapshot.reset();
        _deviceRowSlideIsUndo = false;
    } else {
        _animatedAppRowIndex.reset();
        _animatedAppRowSnapshot.reset();
        _appRowSlideIsUndo = false;
    }
}

void SwapWithAppTab::startSlideTimer() {
    if (scheduler_ == nullptr) return;
    // The start time is what slideElapsed measures from, so rows rebuilt during the hold resume
    // mid-slide.
    slideStartedAt_ = scheduler_->now();
    // When the hold ends, both slides are cleared and the lists rebuilt, which turns the sliding
    // rows into still rows.
    _swapRowAnimationTimer = scheduler_->singleShot(AdvancedCustomDialog::kSlideHold, [this] {
        _swapRowAnimationTimer = kNoTimer;
        clearSlide(true);
        clearSlide(false);
        rebuild();
    });
}

// With no scheduler the slide counts as finished. Example: 250 ms after the start, with kDuration
// at 1000 ms, it gives 0.25; anything past 1000 ms gives 1.
double SwapWithAppTab::slideElapsed() const {
    if (scheduler_ == nullptr) return 1.0;
    const auto passed = scheduler_->now() - slideStartedAt_;
    return std::clamp(
        static_cast<double>(passed.count()) / static_cast<double>(SlidingPair::kDuration.count()), 0.0, 1.0);
}

void SwapWithAppTab::_clearSwapRowAnimations() {
    if (scheduler_ != nullptr) cancelTimer(*scheduler_, _swapRowAnimationTimer);
    // A rebuild runs only if a row was actually sliding.
    const bool sliding = _animatedDeviceRowIndex || _animatedAppRowIndex;
    clearSlide(true);
    clearSlide(false);
    if (sliding) rebuild();
}

// ---- Entering the tab ----

void SwapWithAppTab::_scheduleSwapInitialExpand(int retries) {
    // Expansion waits a frame for the rows to be built; any pending expand request is replaced by
    // this one.
    if (scheduler_ == nullptr) return;
    cancelTimer(*scheduler_, expandTimer_);
    expandTimer_ = scheduler_->singleShot(kNextFrame, [this, retries] {
        expandTimer_ = kNoTimer;
        // An explicit expand request takes priority over the selection on each side.
        const int left = state_._swapExpandDeviceIndex.value_or(state_._selectedDeviceIndex);
        const int right = state_._swapExpandAppIndex.value_or(state_._selectedAppIndex);
        const auto built = [](const std::vector<SwapRow*>& rows, int i) {
            return i >= 0 && i < static_cast<int>(rows.size());
        };
        // A row can be opened only once it is built; a set whose slots have not arrived has none yet.
        const bool leftBuilt = built(deviceRows_, left);
        const bool rightBuilt = built(appRows_, right);
        // A collapse mark for a row other than the one being opened is dropped.
        if (state_._swapCollapseDeviceIndex != left) state_._swapCollapseDeviceIndex.reset();
        if (state_._swapCollapseAppIndex != right) state_._swapCollapseAppIndex.reset();
        if (leftBuilt) state_._expandedSwapDeviceIndex = left;
        if (rightBuilt) state_._expandedSwapAppIndex = right;
        // The expand requests are consumed only when both sides are built. Otherwise they stay and
        // the attempt repeats, at most `retries` more times.
        if (leftBuilt && rightBuilt) {
            state_._swapExpandDeviceIndex.reset();
            state_._swapExpandAppIndex.reset();
        }
        rebuild();
        if ((!leftBuilt || !rightBuilt) && retries > 0) _scheduleSwapInitialExpand(retries - 1);
    });
}

void SwapWithAppTab::_scheduleSwapAppScrollSelected(int retries) {
    if (scheduler_ == nullptr) return;
    cancelTimer(*scheduler_, scrollTimer_);
    scrollTimer_ = scheduler_->singleShot(kNextFrame, [this, retries] {
        scrollTimer_ = kNoTimer;
        const int index = state_._selectedAppIndex;
        // Scrolling waits until the selected row exists, the list is visible and the row has a
        // height; before layout, the positions would be wrong.
        const bool laidOut = index >= 0 && index < static_cast<int>(appRows_.size()) &&
                             _swapAppScrollController->isVisible() && appRows_[index]->height() > 0;
        if (laidOut) {
            scrollAppListTo(index);
        } else if (retries > 0) {
            _scheduleSwapAppScrollSelected(retries - 1);
        }
    });
}

void SwapWithAppTab::scrollAppListTo(int index) {
    SwapRow* row = appRows_[index];
    QScrollBar* bar = _swapAppScrollController->verticalScrollBar();
    const int viewport = _swapAppScrollController->viewport()->height();
    // Example: a viewport of 400 and a row of 60 give 0.18 × 340 = 61.2, rounded to 61. A row at y
    // 500 aims for 439, clamped to the bar's range.
    const int top = row->y() - static_cast<int>(std::lround(kScrollAlignment * (viewport - row->height())));
    const int target = std::clamp(top, bar->minimum(), bar->maximum());
    const int from = bar->value();
    // A new controller replaces any running scroll, so only the latest target is animated.
    scrollAnimation_ = std::make_unique<FrameAnimationController>(*scheduler_);
    scrollAnimation_->setDuration(kScrollDuration);
    scrollAnimation_->onValue = [bar, from, target](double t) {
        const double eased = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t);
        // `from` is fixed when the scroll starts, and each frame sets the bar to the eased point
        // between it and the target.
        bar->setValue(from + static_cast<int>(std::lround((target - from) * eased)));
    };
    scrollAnimation_->forward();
}
