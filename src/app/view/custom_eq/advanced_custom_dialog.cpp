/*
 * Builds the modal custom-registration dialog, which holds two forms over one shared selection
 * state: a fixed-width desktop form whose tab bar switches the register, equalizer and swap pages,
 * and a phone form whose pages come from MobileSteps, with Register or Execute in the footer.
 * relayout picks the form from the phone-layout flag and carries the tab index across. Both
 * relayout and onRecordChanged rebuild every page from the view model's record. The register page
 * keeps one RegisterRow per source and per custom slot, reuses rows whose content is unchanged,
 * and slides a written slot's old content out over a hold time. Desktop writes run under a tablet
 * operation lock and keep an undo history, and a registration set that turns lost closes the
 * dialogs over the page.
 */
#include "view/custom_eq/advanced_custom_dialog.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "core/logger.h"
#include "view/app/navigator.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/input/enabled_keeping_focus.h"
#include "view/common/input/key_activation.h"
#include "view/common/input/keyboard_focus_ring.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/layout/thin_scroll_bars.h"
#include "view/common/motion/frame_animation_controller.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/longest_line_label.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view/custom_eq/advanced_eq_edit.h"
#include "view/custom_eq/custom_eq_texts.h"
#include "view/custom_eq/eq_graph.h"
#include "view/custom_eq/eq_graph_blocks.h"
#include "view/custom_eq/mobile_steps.h"
#include "view/custom_eq/sliding_pair.h"
#include "view/custom_eq/swap_with_app_tab.h"
#include "view/custom_eq/transfer_dialog.h"
#include "view/custom_eq/whole_row_scroll.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/dialog_keyboard.h"
#include "view/dialogs/dialog_parts.h"
#include "view/dialogs/edit_custom_name_dialog.h"
#include "view_model/color_roles.h"
#include "view_model/custom_eq/mobile_step_choices.h"
#include "view_model/zeb_control_view_model.h"

#include <QEasingCurve>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr BilingualText kTitle{"Custom Registration", "カスタム登録"};
constexpr BilingualText kInfo{
    "You can register preset sound modes to the device's \"Custom Sound Modes (3),\" adjust the equalizer, and swap or copy custom sound modes saved in the app.",
    "プリセットのサウンドモードを、本体の「カスタム サウンドモード（3つ）」に登録したり、イコライザーを調整したり、アプリに保存したカスタム サウンドモードと入れ替えや相互にコピーすることができます。"};
constexpr BilingualText kTabRegister{"Register custom", "カスタム登録"};
constexpr BilingualText kTabEq{"Equalizer adjustment", "イコライザー調整"};
constexpr BilingualText kTabSwap{"Swap with app", "アプリと入れ替え"};
constexpr BilingualText kClose{"Close", "閉じる"};
constexpr BilingualText kRegister{"Register", "登録する"};
constexpr BilingualText kExecute{"Execute", "実行する"};
constexpr BilingualText kUndo{"Undo", "元に戻す"};
constexpr BilingualText kUndoNone{"Undo (no history)", "元に戻す (操作履歴なし)"};
constexpr BilingualText kRename{"Rename", "名前を変更する"};
constexpr BilingualText kStepSource{"1. Select the sound mode to register from.",
                                    "1. 登録元のサウンドモードを選択する"};
constexpr BilingualText kStepDestination{"2. Select the custom mode to register to.",
                                         "2. 登録先のカスタムモードを選択する"};
constexpr BilingualText kStepOperate{"3. Operate", "3. 操作する"};
constexpr BilingualText kQuickHint{
    "You can adjust the equalizer for custom sound modes.\nChange the sound mode of this unit to the custom sound mode you want to adjust, then adjust it.",
    "カスタム サウンドモードのイコライザーを調整できます。\n本機のサウンドモードを調整したいカスタム サウンドモードに変更して調整します。"};
constexpr BilingualText kCurrentBefore{"(Current sound mode is ", "（現在のサウンドモードは "};
constexpr BilingualText kCurrentAfter{")", " です）"};
constexpr BilingualText kCustom{"Custom", "カスタム"};

QLabel* textLabel(const QString& text, const TextStyle& style, QWidget* parent = nullptr) {
    auto* label = new QLabel(text, parent);
    style.applyTo(*label);
    return label;
}

// Each scroll key of a narrow tab strip, and the arrow drawn on it.
constexpr double kScrollKeyWidth = 24;
constexpr double kScrollArrowSide = 20;

// The tab strip's look: the chosen tab in the primary colour; the scroll keys of a narrow strip dark
// with white arrows in every edition, whose palette may make a plain key white.
QString tabBarStyle() {
    // %1 is the primary colour's name, %2 and %3 the tab's vertical and horizontal padding, and %4
    // the scroller's width, which holds both scroll keys side by side and so is twice one key's
    // width.
    return QStringLiteral(
               "QTabBar { background: #2a2a2a; border-top-left-radius: 8px; border-top-right-radius: 8px; }"
               "QTabBar::tab { color: rgba(255,255,255,138); padding: %2px %3px; border: none;"
               " border-bottom: 1px solid rgba(255,255,255,40); background: transparent; }"
               "QTabBar::tab:selected { color: %1; border-bottom: 2px solid %1; }"
               "QTabBar QToolButton { background: #2a2a2a; color: white; border: none; }"
               "QTabBar::scroller { width: %4px; }")
        .arg(QColor::fromRgba(myColorPrimary()).name())
        .arg(wMaxPx(8))
        .arg(wMaxPx(12))
        .arg(2 * wMaxPx(kScrollKeyWidth));
}

// A scroll key of a narrow tab strip, drawn as a key a finger or pointer finds: the strip's dark
// ground and a chevron of a readable size, where the style draws an arrow a few pixels across.
class ScrollKeyLook : public QObject {
public:
    // Parented to the key, so the filter is deleted with it; it is installed on that one key only.
    explicit ScrollKeyLook(QToolButton* key) : QObject(key), key_(key) { key->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returning false lets every other event through untouched; a paint returns true below, so
        // the style's own small arrow is never drawn.
        if (watched != key_ || event->type() != QEvent::Paint) return false;
        QPainter painter(key_);
        const bool hovered = key_->isEnabled() && key_->underMouse();
        // Hover lightens the ground only while the key is enabled; a disabled key under the
        // pointer keeps the plain ground.
        painter.fillRect(key_->rect(), QColor::fromRgb(hovered ? 0x3a3a3a : 0x2a2a2a));
        // A key that cannot scroll further still shows which way it points, dimmed.
        const QColor colour = key_->isEnabled() ? QColor(Qt::white) : QColor(255, 255, 255, 153);
        const int side = wMaxPx(kScrollArrowSide);
        const PaintedIconShape shape =
            key_->arrowType() == Qt::LeftArrow ? PaintedIconShape::backArrow : PaintedIconShape::chevronRight;
        painter.drawPixmap(QRect((key_->width() - side) / 2, (key_->height() - side) / 2, side, side),
                           paintedIcon(shape, side, colour, key_->devicePixelRatioF()));
        return true;
    }

private:
    QToolButton* key_;
};

QTabBar* tabBar(QWidget* parent) {
    auto* bar = new QTabBar(parent);
    bar->setExpanding(true);
    bar->setDrawBase(false);
    // The tab order fixes the indices the dialog tests elsewhere: register is 0, equalizer 1, swap
    // 2.
    for (const auto* text : {&kTabRegister, &kTabEq, &kTabSwap}) bar->addTab(text->text());
    // The labels grow with the window's scale as the title above them does.
    MyTextStyles::baseTextStyle().scaledCopy(13, Qt::white).applyTo(*bar);
    // The chosen tab is marked in the primary colour, which a theme change alters while the dialog shows.
    followPrimaryColour(bar, [bar] { bar->setStyleSheet(tabBarStyle()); });
    // A scale change restyles too, since the padding and scroller widths in the sheet are scaled
    // pixel values.
    followScale(bar, [bar] { bar->setStyleSheet(tabBarStyle()); });
    setScaledFixedHeight(bar, 38);
    // Each tool-button child of the bar is one of its scroll keys, and each gets a ScrollKeyLook
    // that paints it.
    for (auto* key : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) new ScrollKeyLook(key);
    return bar;
}

// The equalizer tab's page: it keeps the tab's full width and scrolls only up and down.
QScrollArea* equalizerPageScroll(QWidget* holder, const QString& name) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(name);
    scroll->setFrameShape(QFrame::NoFrame);
    // The holder is stretched to the viewport's width, and with the horizontal bar always off, the
    // page never scrolls sideways.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setStyleSheet(thinScrollBarStyleSheet());
    scroll->setWidget(holder);
    return scroll;
}

QWidget* rowGraph(const QList<double>& values, QWidget* parent = nullptr) {
    // The list's values are copied into a vector for the graph, which is drawn 80 units high.
    return eqGraphWithMemoryBackground(std::vector<double>(values.begin(), values.end()), 80, parent);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Rows

RegisterRow::RegisterRow(QString title, QString source, QList<double> values, QWidget* parent)
    : QWidget(parent),
      title_(std::move(title)),
      source_(std::move(source)),
      values_(std::move(values)),
      sourcePrefix_(kSourcePrefix.text()) {
    // Hover events make the row repaint on enter and leave, so the underMouse highlight in
    // paintEvent follows the pointer.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    // Activation from the keyboard emits the same tapped signal as a left click does.
    activateByKeys(*this, [this] { emit tapped(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 6, 10, 6);
    column->setSpacing(2);
    auto* head = new QHBoxLayout;
    head->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    auto* titleLabel = textLabel(title_, MyTextStyles::displayMedium());
    titleLabel->setObjectName(QStringLiteral("rowTitle"));
    texts->addWidget(titleLabel);
    // A null source means the row has no source line at all; an empty but non-null source still
    // gets one, which every destination row relies on for its slide.
    if (!source_.isNull()) {
        auto* line = new QWidget;
        line->setObjectName(QStringLiteral("sourceLine"));
        line->setFixedHeight(20);
        auto* label = textLabel(kSourcePrefix.text() + source_, MyTextStyles::displayHint(), line);
        // The label is placed by fixed geometry inside a plain widget, not by a layout, so a
        // SlidingPair given the same rectangle later covers exactly where the label was.
        label->setGeometry(0, 0, 400, 20);
        texts->addWidget(line);
    }
    head->addLayout(texts, 1);
    column->addLayout(head);
    graphBox_ = new QWidget;
    auto* graphLayout = new QHBoxLayout(graphBox_);
    graphLayout->setContentsMargins(0, 0, 0, 0);
    // The graph sits between two stretches of weight 1 with weight 8, taking eight tenths of the
    // width, centred; slideFrom relies on the graph being item 1 of this layout.
    auto* graph = rowGraph(values_);
    graphLayout->addStretch(1);
    graphLayout->addWidget(graph, 8);
    graphLayout->addStretch(1);
    setScaledFixedHeight(graphBox_, 80);
    // The graph stays hidden until setExpanded(true) is called.
    graphBox_->setVisible(false);
    column->addWidget(graphBox_);
}

bool RegisterRow::shows(const QString& title, const QString& source, const QList<double>& values) const {
    // True only when nothing would change: no slide has started, the prefix still reads as in the
    // current language, and title, source (null or not) and values are all equal. sourcePrefix_ is
    // captured at construction, so after a language change this fails and the row is rebuilt.
    return !sliding_ && sourcePrefix_ == kSourcePrefix.text() && title == title_ &&
           source.isNull() == source_.isNull() && source == source_ && values == values_;
}

bool RegisterRow::takeValues(const QString& title, const QString& source, const QList<double>& values) {
    // The same checks as shows except the values: when only the values differ, the existing graph
    // takes them in place, which is how a row survives a band drag.
    if (sliding_ || sourcePrefix_ != kSourcePrefix.text() || title != title_ ||
        source.isNull() != source_.isNull() || source != source_)
        return false;
    auto* graph = graphBox_->findChild<EqGraph*>();
    // With no graph found the row cannot be updated in place, and the caller builds a new one.
    if (graph == nullptr) return false;
    graph->setValues(std::vector<double>(values.begin(), values.end()));
    values_ = values;
    return true;
}

void RegisterRow::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    update();
}

void RegisterRow::setExpanded(bool expanded) {
    expanded_ = expanded;
    // isVisibleTo compares against the box's own shown state, ignoring whether the row itself is
    // shown; setVisible is called only on a change.
    if (graphBox_->isVisibleTo(this) != expanded) graphBox_->setVisible(expanded);
}

void RegisterRow::addRenameButton(QToolButton* button) {
    rename_ = button;
    // Item 0 of the row's column is the head layout built in the constructor; the key goes at its
    // right end, top-aligned.
    if (auto* head = qobject_cast<QHBoxLayout*>(layout()->itemAt(0)->layout()))
        head->addWidget(button, 0, Qt::AlignTop);
}

void RegisterRow::slideFrom(const QString& previousSource, const QList<double>& previousValues, bool undo,
                            double elapsed) {
    // From now on shows and takeValues refuse this row, so the next rebuild after the slide's hold
    // replaces it with a plain row.
    sliding_ = true;
    if (auto* line = findChild<QWidget*>(QStringLiteral("sourceLine"))) {
        const auto labels = line->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        // The static label is hidden, not deleted; the pair is placed over the same rectangle.
        for (auto* label : labels) label->hide();
        // After Register the old content leaves to the right; an Undo runs the other way.
        auto* pair = new SlidingPair(
            textLabel(kSourcePrefix.text() + previousSource, MyTextStyles::displayHint()),
            textLabel(kSourcePrefix.text() + source_, MyTextStyles::displayHint()), undo, elapsed, line);
        pair->setGeometry(0, 0, 400, 20);
        pair->show();
    }
    auto* graphLayout = static_cast<QHBoxLayout*>(graphBox_->layout());
    // Item 1 is the graph between the two stretches.
    QWidget* present = graphLayout->itemAt(1)->widget();
    auto* pair = new SlidingPair(rowGraph(previousValues), rowGraph(values_), undo, elapsed, nullptr);
    // The layout hands back the item that held the old graph; it is ours to delete.
    delete graphLayout->replaceWidget(present, pair);
    // replaceWidget takes the old graph out of the layout but leaves the widget alive and parented
    // to the box; it is deleted here.
    delete present;
}

void RegisterRow::mouseReleaseEvent(QMouseEvent* event) {
    // Only a release inside the row taps, so a press dragged off the row and released elsewhere
    // does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit tapped();
}

void RegisterRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (selected_) painter.fillRect(rect(), primaryAt(0.30));
    // The hover fill is painted over the selection fill, so a hovered selected row shows both
    // layers added together.
    if (underMouse()) painter.fillRect(rect(), primaryAt(0.18));
}

// ---------------------------------------------------------------------------------------------------
// Building blocks

QToolButton* buildActionButton(const QIcon& icon, std::function<void()> onPressed, const QString& tooltip,
                               double iconSize, QWidget* parent) {
    auto* button = new QToolButton(parent);
    // A click focuses the key, as it does a push button: a dialog it opens gives the focus back to it.
    button->setFocusPolicy(Qt::StrongFocus);
    setScaledFixedSize(button, QSizeF(44, 44));
    button->setIcon(icon);
    setScaledIconSize(button, iconSize);
    myTooltipOf(button).setMessage(tooltip);
    // A key given no handler is disabled and is never connected.
    button->setEnabled(static_cast<bool>(onPressed));
    button->setCursor(Qt::PointingHandCursor);
    // The hover and focus background comes from the primary colour, read once when the key is
    // built.
    const QColor hover = primaryAt(0.18);
    button->setStyleSheet(
        QStringLiteral("QToolButton { background: rgba(255,255,255,64); border: none; border-radius: 6px; }"
                       "QToolButton:hover, QToolButton:focus { background: rgba(%1,%2,%3,%4); }"
                       "QToolButton:disabled { background: #303030; }")
            .arg(hover.red())
            .arg(hover.green())
            .arg(hover.blue())
            .arg(hover.alpha()));
    if (onPressed)
        QObject::connect(button, &QToolButton::clicked, button,
                         [onPressed = std::move(onPressed)] { onPressed(); });
    return button;
}

namespace {

QIcon actionIcon(PaintedIconShape shape, bool enabled) {
    // The icon is painted at 40 units with a device ratio of 2.0; a disabled key's icon is grey
    // instead of near-white.
    return QIcon(paintedIcon(shape, 40, enabled ? QColor(250, 250, 250) : QColor(128, 128, 128), 2.0));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The dialog

struct AdvancedCustomDialog::Parts {
    // These widgets are made before the base class exists, since MyDialog takes the title, content
    // and both footer sides as constructor arguments.
    QWidget* title;
    QLabel* titleLabel;
    QAbstractButton* info;
    QWidget* content;
    QWidget* left;
    QWidget* right;
    QPushButton* closeLeft;
    QPushButton* closeRight;
    QPushButton* footerRegister;
    QPushButton* footerExecute;
};

// Delegates with a lambda that builds the parts first: the base class needs them at its own
// construction, before any member of this class exists.
AdvancedCustomDialog::AdvancedCustomDialog(QWidget* parent)
    : AdvancedCustomDialog(
          [] {
              Parts parts{};
              parts.title = new QWidget;
              auto* row = new QHBoxLayout(parts.title);
              row->setContentsMargins(0, 0, 0, 0);
              // The title shares its row with the information icon: it asks for its whole line.
              parts.titleLabel = new LongestLineLabel(kTitle.text());
              MyTextStyles::displayMedium().applyTo(*parts.titleLabel);
              row->addStretch();
              row->addWidget(parts.titleLabel);
              auto* info = new QToolButton;
              info->setIcon(
                  QIcon(paintedIcon(PaintedIconShape::infoOutline, 40, QColor(255, 255, 255, 179), 2.0)));
              setScaledIconSize(info, 20);
              info->setAutoRaise(true);
              myTooltipOf(info).setMessage(kInfo.text());
              // As every information icon: a stop of Tab, a click focuses it too, and its message shows
              // while it has the focus.
              explainsToTheKeyboard(*info);
              info->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
              parts.info = info;
              row->addWidget(info);
              row->addStretch();
              parts.content = new QWidget;
              parts.left = new QWidget;
              parts.right = new QWidget;
              auto* left = new QHBoxLayout(parts.left);
              left->setContentsMargins(0, 0, 0, 0);
              auto* right = new QHBoxLayout(parts.right);
              right->setContentsMargins(0, 0, 0, 0);
              // The left footer side holds Close, Register and Execute, the right a second Close;
              // updateFooter shows only those the present layout and tab call for.
              parts.closeLeft = negativeDialogButton(kClose.text());
              parts.footerRegister = positiveDialogButton(kRegister.text());
              parts.footerExecute = positiveDialogButton(kExecute.text());
              parts.closeRight = negativeDialogButton(kClose.text());
              left->addWidget(parts.closeLeft);
              left->addWidget(parts.footerRegister);
              left->addWidget(parts.footerExecute);
              right->addWidget(parts.closeRight);
              return parts;
          }(),
          parent) {}

AdvancedCustomDialog::AdvancedCustomDialog(Parts parts, QWidget* parent)
    : MyDialog(parts.title, parts.content, parts.left, parts.right, parent),
      vm_(zebControlViewModelProvider()),
      scheduler_(uiScheduler()),
      title_(parts.titleLabel),
      info_(parts.info),
      footerRegister_(parts.footerRegister),
      footerExecute_(parts.footerExecute) {
    closeLeft_ = parts.closeLeft;
    closeRight_ = parts.closeRight;
    if (scheduler_ != nullptr) {
        // Without a scheduler no lock is made, and _runTabletOperationLocked then runs nothing and
        // returns false.
        lock_ = std::make_unique<TabletOperationLock>(*scheduler_);
        lock_->onChanged = [this] { onRecordChanged(); };
    }
    // The tab index saved in the app context by either tab bar, so the dialog reopens on the tab
    // last chosen.
    const int start = AppContext::current().single<SavedRegistrationTab>()._savedTabIndex;
    initRegistrationSelection(state_, vm_.state());
    // previous_ holds the record seen last, so onRecordChanged can tell the moment the
    // registration set turns lost.
    previous_ = vm_.state();

    // Both forms live as long as the dialog, one of them hidden: a hidden form asks for no room, so the
    // dialog takes the size of the form it shows.
    auto* contentLayout = new QVBoxLayout(parts.content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    tabletForm_ = _buildTabletTabs();
    contentLayout->addWidget(tabletForm_);
    // MobileSteps must exist before buildMobileTabs, which takes its register and swap pages from
    // it.
    mobileSteps_ = new MobileSteps(*this, state_, vm_);
    connect(mobileSteps_, &MobileSteps::changed, this, &AdvancedCustomDialog::updateFooter);
    mobileForm_ = buildMobileTabs();
    contentLayout->addWidget(mobileForm_);
    // The indices are set before currentChanged is connected below, so opening on a tab fires no
    // tab-change handler.
    _tabletTabController->setCurrentIndex(start);
    tabletViews_->setCurrentIndex(start);
    _mobileTabController->setCurrentIndex(start);
    mobileViews_->setCurrentIndex(start);
    // The tab the dialog opens on runs none of the steps of entering a tab.
    state_._lastTabletTabIndex = start;
    connect(_tabletTabController, &QTabBar::currentChanged, this, &AdvancedCustomDialog::onTabletTabChanged);
    connect(_mobileTabController, &QTabBar::currentChanged, this, &AdvancedCustomDialog::onMobileTabChanged);

    for (auto* close : {closeLeft_, closeRight_})
        connect(close, &QPushButton::clicked, this, [this] { finish(); });
    connect(footerRegister_, &QPushButton::clicked, this, &AdvancedCustomDialog::registerFromPhoneFooter);
    connect(footerExecute_, &QPushButton::clicked, mobileSteps_, &MobileSteps::execute);
    connect(&vm_, &StateNotifierBase::changed, this, &AdvancedCustomDialog::onRecordChanged);
    // Resizes of the top-level window reach eventFilter, which lays the dialog out again once the
    // root has updated the phone flag.
    if (QWidget* top = parent != nullptr ? parent->window() : nullptr) top->installEventFilter(this);

    relayout();
    // On the register tab the selected source is brought into view once the rows are laid out; 0
    // retries means one try, 16 ms from now.
    if (start == 0) {
        state_._regPresetScrollScheduled = true;
        _scheduleRegPresetScroll(0);
    }
}

AdvancedCustomDialog::~AdvancedCustomDialog() {
    // The scroll animation's callback writes to this dialog's scroll bar, so it is destroyed
    // first.
    scrollAnimation_.reset();
    if (scheduler_ == nullptr) return;
    // Each pending timer's callback captures this; cancelling them keeps any of them from running
    // on a destroyed dialog.
    cancelTimer(*scheduler_, _regAnimationTimer);
    cancelTimer(*scheduler_, closeTimer_);
    cancelTimer(*scheduler_, scrollTimer_);
}

QPushButton* AdvancedCustomDialog::closeButton() const {
    // In the phone layout the Close that shows is the one on the right.
    return phone_ ? closeRight_ : closeLeft_;
}

bool AdvancedCustomDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && scheduler_ != nullptr) {
        // The root recomputes the layout flag on the same resize; read it once that has happened.
        scheduler_->singleShot(std::chrono::milliseconds(0), [dialog = QPointer<AdvancedCustomDialog>(this)] {
            if (dialog && !dialog->isFinished()) dialog->relayout();
        });
    }
    return MyDialog::eventFilter(watched, event);
}

void AdvancedCustomDialog::relayout() {
    const bool wasPhone = phone_;
    phone_ = isPhoneLayoutActive();
    // Each form has its own tab bar: the form coming up opens on the tab the user left the other on.
    if (phone_ != wasPhone) {
        QTabBar* shown = phone_ ? _mobileTabController : _tabletTabController;
        // The index is read from the bar being left: a desktop form on tab 2 switching to phone
        // opens the phone strip on tab 2, and that change runs onMobileTabChanged, which saves it.
        shown->setCurrentIndex((phone_ ? _tabletTabController : _mobileTabController)->currentIndex());
    }
    tabletForm_->setVisible(!phone_);
    mobileForm_->setVisible(phone_);
    // Every page is rebuilt because the two forms lay their pages out differently, and
    // rebuildEqTab moves the equalizer editor into the holder of the form now shown.
    sizeMobileTabs();
    mobileSteps_->refresh();
    rebuildRegisterTab();
    rebuildEqTab();
    swapTab_->rebuild();
    updateFooter();
    if (eqEdit_ != nullptr) eqEdit_->relayout();
}

void AdvancedCustomDialog::onRecordChanged() {
    const TavrionModel& record = vm_.state();
    // Closing runs only on the change from not lost to lost, not on every later change while the
    // set stays lost; with no previous record it counts as not lost.
    const bool wasLost = previous_ ? isRegistrationSetLost(&*previous_) : false;
    previous_ = record;
    if (!wasLost && isRegistrationSetLost(&record)) _closeDialogOnDisconnect();
    mobileSteps_->refresh();
    rebuildRegisterTab();
    rebuildEqTab();
    swapTab_->rebuild();
    updateFooter();
}

void AdvancedCustomDialog::_closeDialogOnDisconnect() {
    // A second call while a close is pending does nothing, and so does any call without a
    // scheduler.
    if (state_._closingOnDisconnect || scheduler_ == nullptr) return;
    state_._closingOnDisconnect = true;
    // The close runs on the next turn, after the present notification has returned.
    closeTimer_ = scheduler_->singleShot(std::chrono::milliseconds(0), [this] {
        closeTimer_ = kNoTimer;
        // The dialogs over the page go with this one (the name editor among them); the page stays.
        if (Navigator* navigator = navigatorOf(this)) closeDialogsOver(*navigator);
    });
}

bool AdvancedCustomDialog::_runTabletOperationLocked(const std::function<void()>& operation) {
    // Returns what the lock's run returns, or false with no lock. A throwing operation is logged
    // and reported as true, as though it had run.
    if (!lock_) return false;
    try {
        return lock_->run(operation);
    } catch (const std::exception& error) {
        // The lock is armed to release; a failed operation shows the user nothing.
        logger().warning(QStringLiteral("Custom registration operation failed: ") +
                         QString::fromUtf8(error.what()));
        return true;
    }
}

void AdvancedCustomDialog::_showOverlaySnackBar(std::function<void()> onCancel, ActionType action,
                                                std::function<void()> closed) {
    showTransferDialog(this, action, std::move(onCancel), std::move(closed));
}

void AdvancedCustomDialog::onTabletTabChanged(int index) {
    // A change to the tab already recorded does nothing, which covers the opening tab recorded in
    // the constructor.
    if (index == state_._lastTabletTabIndex) return;
    state_._lastTabletTabIndex = index;
    // Saved on every change, for the next time the dialog opens.
    AppContext::current().single<SavedRegistrationTab>()._savedTabIndex = index;
    tabletViews_->setCurrentIndex(index);
    swapTab_->_clearSwapRowAnimations();
    // Entering the register tab brings the selected source into view with the default retries.
    if (index == 0) _scheduleRegPresetScroll();
    if (index == 2) {
        // On entering the swap tab, the expansions shown until now are recorded for collapsing,
        // the device side's selection and expansion follow the register tab's slot, the app side's
        // follow the selected app entry, and the expand fields are set to match.
        state_._swapCollapseDeviceIndex = state_._expandedSwapDeviceIndex;
        state_._swapCollapseAppIndex = state_._expandedSwapAppIndex;
        state_._selectedDeviceIndex = state_._regSlotIndex;
        state_._expandedSwapDeviceIndex = state_._regSlotIndex;
        state_._expandedSwapAppIndex = state_._selectedAppIndex;
        state_._swapExpandDeviceIndex = state_._selectedDeviceIndex;
        state_._swapExpandAppIndex = state_._selectedAppIndex;
        swapTab_->rebuild();
        swapTab_->_scheduleSwapInitialExpand();
        swapTab_->_scheduleSwapAppScrollSelected();
    }
}

void AdvancedCustomDialog::onMobileTabChanged(int index) {
    // The phone bar saves the index too but runs none of the desktop form's tab-entry steps.
    AppContext::current().single<SavedRegistrationTab>()._savedTabIndex = index;
    mobileViews_->setCurrentIndex(index);
    mobileSteps_->refresh();
    updateFooter();
}

void AdvancedCustomDialog::updateFooter() {
    closeLeft_->setVisible(!phone_);
    // On the desktop the right place stays, empty.
    closeRight_->setVisible(phone_);
    // Examples: phone on tab 2 shows the right Close and Execute; phone on tab 0 or 1 shows the
    // right Close and Register; the desktop shows only the left Close.
    const bool swapTab = _mobileTabController->currentIndex() == 2;
    footerRegister_->setVisible(phone_ && !swapTab);
    footerExecute_->setVisible(phone_ && swapTab);
    footerRegister_->setEnabled(mobileRegisterEnabled(state_, vm_.state()));
    footerExecute_->setEnabled(mobileSteps_->executeEnabled());
    // The tooltip gives the reason Execute is refused, and is empty when it is not refused.
    myTooltipOf(footerExecute_).setMessage(mobileSteps_->executeRefusal().value_or(QString()));
}

namespace {

// Asks for its whole height and yields what a low window cannot give.
class TabArea : public QStackedWidget {
public:
    [[nodiscard]] QSize sizeHint() const override {
        // Asks for its maximum height, so the dialog grows the tab area to the 420-unit ceiling
        // when there is room, while the 120-unit minimum lets a low window shrink it.
        return {QStackedWidget::sizeHint().width(), maximumHeight()};
    }
    // With no height-for-width, layouts use the plain size hint above.
    [[nodiscard]] bool hasHeightForWidth() const override { return false; }
};

}  // namespace

QWidget* AdvancedCustomDialog::_buildTabletTabs() {
    auto* box = new QWidget;
    // The whole desktop form has a fixed width of 640 scaled units.
    setScaledFixedWidth(box, 640);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    setScaledSpacing(column, 8);
    _tabletTabController = tabBar(box);
    column->addWidget(_tabletTabController);
    tabletViews_ = new TabArea;
    // A window too low for the whole dialog shortens the tab area rather than cutting its bottom off.
    setScaledMinimumHeight(tabletViews_, 120);
    setScaledMaximumHeight(tabletViews_, 420);
    tabletViews_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Pages are added in tab order: register 0, equalizer 1, swap 2.
    tabletViews_->addWidget(buildRegisterTab());
    tabletEqHolder_ = new QWidget;
    // The holder's layout starts empty; rebuildEqTab fills it.
    new QVBoxLayout(tabletEqHolder_);
    tabletEqHolder_->layout()->setContentsMargins(0, 0, 0, 0);
    tabletViews_->addWidget(equalizerPageScroll(tabletEqHolder_, QStringLiteral("tabletEqScroll")));
    // swapTab_ is created here, before relayout calls its rebuild.
    swapTab_ = new SwapWithAppTab(*this);
    tabletViews_->addWidget(swapTab_);
    column->addWidget(tabletViews_);
    return box;
}

QWidget* AdvancedCustomDialog::buildMobileTabs() {
    auto* box = new QWidget;
    mobileBox_ = box;
    // The steps take the whole width the dialog gives them; only their height follows the window.
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    setScaledSpacing(column, 8);
    _mobileTabController = tabBar(box);
    // The three labels need more than a phone's width: the strip scrolls and starts at the left.
    _mobileTabController->setExpanding(false);
    _mobileTabController->setUsesScrollButtons(true);
    column->addWidget(_mobileTabController);
    mobileViews_ = new QStackedWidget;
    // The phone register page comes from MobileSteps, which is why MobileSteps is created before
    // this form.
    mobileViews_->addWidget(mobileSteps_->buildMobileRegistrationContent());
    mobileEqHolder_ = new QWidget;
    new QVBoxLayout(mobileEqHolder_);
    mobileEqHolder_->layout()->setContentsMargins(0, 0, 0, 0);
    // The page is as high as the window leaves it. What it holds is never squeezed below its own
    // least height (the three slot buttons would pile on each other): a lower page scrolls instead.
    mobileViews_->addWidget(equalizerPageScroll(mobileEqHolder_, QStringLiteral("mobileEqScroll")));
    // The dialog's own background shows through, as on the other two pages.
    mobileEqHolder_->setAutoFillBackground(false);
    mobileViews_->addWidget(mobileSteps_->buildMobileSwapContent());
    column->addWidget(mobileViews_, 1);
    sizeMobileTabs();
    return box;
}

void AdvancedCustomDialog::sizeMobileTabs() {
    // An on-screen keyboard would take its insets off the height; the desktop has none.
    const int viewInsets = 0;
    const QWidget* top = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const int windowHeight = top != nullptr ? top->height() : 0;
    // Example: a 700-pixel window gives the phone box 440 pixels; any window under 460 pixels gets
    // the 200-pixel floor, as does a dialog with no parent window.
    mobileBox_->setFixedHeight(std::max(200, windowHeight - viewInsets - 260));
}

// ---- Equalizer adjustment ----

void AdvancedCustomDialog::rebuildEqTab() {
    const SoundModePtr& mode = vm_.state().soundMode();
    // The editor shows only while the device's present sound mode is a custom one; otherwise the
    // quick-adjust page offers the three slots.
    const bool custom = mode && SoundMode::isCustomModeNo(mode->modeNo());
    QWidget* holder = phone_ ? mobileEqHolder_ : tabletEqHolder_;
    QWidget* other = phone_ ? tabletEqHolder_ : mobileEqHolder_;
    // True when the editor already sits in the holder of the form now shown.
    const bool sameHolder = eqEdit_ != nullptr && holder->isAncestorOf(eqEdit_);
    if (custom && showingEditor_ && sameHolder) return;
    if (custom && showingEditor_ && eqEdit_ != nullptr) {
        // The other form's page takes the same editor, with the side the user chose and the adjustments
        // made so far: both forms edit one state.
        other->layout()->removeWidget(eqEdit_);
        // The editor is moved, not rebuilt: it leaves the other holder's layout and is reparented
        // to the shown holder.
        eqEdit_->setParent(holder);
        holder->layout()->addWidget(eqEdit_);
        eqEdit_->relayout();
        eqEdit_->show();
        return;
    }
    // Both holders are cleared. Widgets are hidden at once and deleted later, since this can run
    // from a click on one of the quick buttons they hold; the layout items are deleted at once.
    for (QWidget* each : {holder, other}) {
        while (QLayoutItem* item = each->layout()->takeAt(0)) {
            if (item->widget() != nullptr) {
                item->widget()->hide();
                item->widget()->deleteLater();
            }
            delete item;
        }
    }
    eqEdit_ = nullptr;
    quick_.clear();
    // Records which kind of page is shown, for the early returns at the top.
    showingEditor_ = custom;
    if (custom) {
        eqEdit_ = new AdvancedEqEdit(holder);
        holder->layout()->addWidget(eqEdit_);
    } else {
        holder->layout()->addWidget(_quickAdjustFallback());
    }
}

QWidget* AdvancedCustomDialog::_quickAdjustFallback() {
    const TavrionModel& record = vm_.state();
    auto* outer = new QWidget;
    auto* centre = new QHBoxLayout(outer);
    auto* box = new QWidget;
    if (phone_) {
        // The phone page is the dialog's width: the texts use all of it.
        centre->addWidget(box, 1);
    } else {
        // The desktop page is a centred 300-unit column between two stretches.
        box->setFixedWidth(wMaxPx(300));
        centre->addStretch();
        centre->addWidget(box);
        centre->addStretch();
    }
    auto* column = new QVBoxLayout(box);
    auto* hint = textLabel(kQuickHint.text(), MyTextStyles::displayHint());
    hint->setWordWrap(true);
    column->addWidget(hint);
    // With no sound mode the name between the brackets is left empty.
    const QString current = record.soundMode() ? record.soundMode()->name() : QString();
    auto* now =
        textLabel(kCurrentBefore.text() + current + kCurrentAfter.text(), MyTextStyles::displayHint());
    now->setWordWrap(true);
    column->addWidget(now);
    const auto& customSlots = record.customEq();
    // There are always three buttons; a slot beyond the record's list gets a default name and an
    // equalizer icon in place of a graph, for example index 2 reads as the Custom text followed by
    // 3.
    for (int i = 0; i < 3; ++i) {
        const CustomEqPtr slot = i < customSlots.size() ? customSlots[i] : nullptr;
        const QString label = slot ? slot->name() : kCustom.text() + QString::number(i + 1);
        auto* button = new QPushButton;
        button->setMaximumWidth(wMaxPx(400));
        button->setCursor(Qt::PointingHandCursor);
        const QColor hover = primaryAt(0.36);
        button->setStyleSheet(
            QStringLiteral(
                "QPushButton { background: rgba(255,255,255,26); border: none; border-radius: 8px; text-align: left; }"
                "QPushButton:hover { background: rgba(%1,%2,%3,%4); }")
                .arg(hover.red())
                .arg(hover.green())
                .arg(hover.blue())
                .arg(hover.alpha()));
        auto* row = new QHBoxLayout(button);
        row->setContentsMargins(8, 6, 8, 6);
        if (slot) {
            QWidget* graph =
                eqGraphCompact(std::vector<double>(slot->eqValues().begin(), slot->eqValues().end()), 50);
            graph->setAttribute(Qt::WA_TransparentForMouseEvents);
            row->addWidget(graph);
        } else {
            auto* icon = new QLabel;
            icon->setPixmap(paintedIcon(PaintedIconShape::equalizer, wMax(50), QColor(255, 255, 255, 179),
                                        devicePixelRatioF()));
            row->addWidget(icon);
        }
        auto* texts = new QVBoxLayout;
        texts->addWidget(textLabel(label, MyTextStyles::displayMedium()));
        if (slot && slot->baseSoundMode() && !slot->baseSoundMode()->name().isEmpty())
            texts->addWidget(textLabel(slot->baseSoundMode()->name(), MyTextStyles::displayTinyClip()));
        row->addLayout(texts, 1);
        // Every child lets mouse events through, so the whole button takes the click and the
        // hover.
        for (auto* child : button->findChildren<QWidget*>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
        button->setMinimumHeight(wMaxPx(62));
        connect(button, &QPushButton::clicked, this, [this, i, label] {
            // Switches the device to custom mode firstCustomModeNo + i under the label shown; once
            // the record shows that mode as custom, rebuildEqTab swaps this page for the editor.
            vm_.updateSoundMode(SoundMode::custom(SoundMode::firstCustomModeNo + i, label), true);
        });
        quick_.push_back(button);
        column->addWidget(button);
    }
    column->addStretch();
    return outer;
}

// ---- Register custom ----

QWidget* AdvancedCustomDialog::buildRegisterTab() {
    auto* tab = new QWidget;
    auto* columns = new QHBoxLayout(tab);
    columns->setContentsMargins(0, 0, 0, 0);
    // Builds one headed column with an always-scrolling list; rows receives the list body's
    // layout, and area receives the scroll area when a place for it is given.
    const auto list = [&](const BilingualText& heading, QVBoxLayout*& rows, QScrollArea** area) {
        auto* column = new QVBoxLayout;
        auto* label = textLabel(heading.text(), MyTextStyles::displayHint());
        label->setWordWrap(true);
        column->addWidget(label);
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroll->setStyleSheet(QStringLiteral("QScrollArea { background: #262626; border-radius: 8px; }") +
                              thinScrollBarStyleSheet());
        auto* body = new QWidget;
        body->setStyleSheet(QStringLiteral("background: transparent;"));
        rows = new QVBoxLayout(body);
        // Room for the keyboard's ring around an entry: the list's view cuts no part of it, at its ends
        // either.
        followScale(body, [rows] {
            const int ring = KeyboardFocusRing::outset();
            rows->setContentsMargins(ring, ring, ring, ring);
        });
        rows->setSpacing(0);
        // The stretch stays last: rows are inserted by index before it, so they stack from the
        // top.
        rows->addStretch();
        scroll->setWidget(body);
        column->addWidget(scroll, 1);
        columns->addLayout(column, 1);
        if (area != nullptr) *area = scroll;
    };
    // The source list's scroll area is kept so its position can be restored across rebuilds and
    // the selected preset scrolled into view.
    list(kStepSource, sourceColumn_, &_regPresetScrollController);
    auto* operate = new QWidget;
    setScaledFixedWidth(operate, 80);
    auto* middle = new QVBoxLayout(operate);
    middle->setContentsMargins(0, 0, 0, 0);
    addScaledSpacing(middle, 50);
    auto* operateLabel = textLabel(kStepOperate.text(), MyTextStyles::displayHint());
    operateLabel->setAlignment(Qt::AlignCenter);
    middle->addWidget(operateLabel);
    // Register and Undo start enabled with their handlers; rebuildRegisterTab turns each on or off
    // as the lock and the history allow.
    register_ = buildActionButton(
        actionIcon(PaintedIconShape::arrowForward, true), [this] { registerSelected(); }, kRegister.text(),
        20);
    undo_ = buildActionButton(
        actionIcon(PaintedIconShape::undo, true), [this] { undoRegister(); }, kUndo.text(), 20);
    middle->addWidget(register_, 0, Qt::AlignHCenter);
    middle->addSpacing(12);
    middle->addWidget(undo_, 0, Qt::AlignHCenter);
    middle->addStretch();
    columns->addWidget(operate);
    list(kStepDestination, destinationColumn_, nullptr);
    return tab;
}

void AdvancedCustomDialog::rebuildRegisterTab() {
    const TavrionModel& record = vm_.state();
    // A row whose content is unchanged stays as it is (a band drag changes one slot's values a step at
    // a time); only the rows that show something else are made anew, in their place.
    const auto place = [](QVBoxLayout* column, std::vector<RegisterRow*>& rows, int index, RegisterRow* row) {
        if (index < static_cast<int>(rows.size())) {
            RegisterRow* old = rows[static_cast<std::size_t>(index)];
            DialogKeyboard::standsIn(*old, *row);
            if (old->renameButton() != nullptr && row->renameButton() != nullptr)
                DialogKeyboard::standsIn(*old->renameButton(), *row->renameButton());
            column->removeWidget(old);
            column->insertWidget(index, row);
            // Shown at once rather than on the layout's next turn, so that it can take the focus now.
            row->show();
            old->hide();
            // A row may be rebuilt from its own tap.
            old->deleteLater();
            rows[static_cast<std::size_t>(index)] = row;
            return;
        }
        // Rows are placed in index order, so here the index equals the row count and the new row
        // lands just before the stretch.
        rows.push_back(row);
        column->insertWidget(index, row);
    };
    // Removes rows from the end until only count remain; each goes later, as in place.
    const auto trim = [](QVBoxLayout* column, std::vector<RegisterRow*>& rows, std::size_t count) {
        while (rows.size() > count) {
            RegisterRow* old = rows.back();
            column->removeWidget(old);
            old->hide();
            old->deleteLater();
            rows.pop_back();
        }
    };
    // The scroll position is read before any row is swapped and set back afterwards, so replacing
    // rows does not move the list.
    const int scroll = _regPresetScrollController->verticalScrollBar()->value();
    const auto sources = registerSources(record);
    for (int i = 0; i < static_cast<int>(sources.size()); ++i) {
        const RegisterSource& source = sources[i];
        const QString title = source.title();
        // A source without a slot gets a null name, so its row has no source line.
        const QString sourceName = source.slot ? source.sourceName() : QString();
        const QList<double> values = source.values();
        RegisterRow* row =
            i < static_cast<int>(sourceRows_.size()) ? sourceRows_[static_cast<std::size_t>(i)] : nullptr;
        // A row is replaced only when it can neither show the content as it is nor take the new
        // values in place. For example, a band drag keeps the row through takeValues, while a new
        // title fails both and builds a new row.
        if (row == nullptr ||
            (!row->shows(title, sourceName, values) && !row->takeValues(title, sourceName, values))) {
            row = new RegisterRow(title, sourceName, values);
            // Tapping selects and expands source i; i is captured by value, so each row keeps its
            // own position.
            connect(row, &RegisterRow::tapped, this, [this, i] { selectRegSource(i); });
            place(sourceColumn_, sourceRows_, i, row);
        }
        row->setSelected(i == state_._regPresetIndex);
        row->setExpanded(state_._expandedRegPresetIndex == i);
    }
    trim(sourceColumn_, sourceRows_, sources.size());
    const auto& customSlots = record.customEq();
    const int destinations = registerDestinationCount(record);
    for (int s = 0; s < destinations; ++s) {
        const CustomEqPtr& slot = customSlots[s];
        const QString base =
            slot->baseSoundMode() ? slot->baseSoundMode()->name() : QString(QLatin1String(""));
        // While the previous name and values are held, the animated slot is built anew on every
        // pass, each new row starting its slide at the fraction already elapsed.
        const bool slides =
            state_._animatedRegSlotIndex == s && state_._previousRegBaseName && state_._previousRegEqValues;
        RegisterRow* row = s < static_cast<int>(destinationRows_.size())
                               ? destinationRows_[static_cast<std::size_t>(s)]
                               : nullptr;
        if (row == nullptr || slides ||
            (!row->shows(slot->name(), base, slot->eqValues()) &&
             !row->takeValues(slot->name(), base, slot->eqValues()))) {
            row = new RegisterRow(slot->name(), base, slot->eqValues());
            auto* rename = new QToolButton;
            // A click focuses the key, as it does a push button: a dialog it opens gives the focus back to
            // it.
            rename->setFocusPolicy(Qt::StrongFocus);
            rename->setIcon(QIcon(paintedIcon(PaintedIconShape::edit, 40, QColor(255, 255, 255, 200), 2.0)));
            setScaledIconSize(rename, 18);
            rename->setAutoRaise(true);
            myTooltipOf(rename).setMessage(kRename.text());
            rename->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
            const QString name = slot->name();
            connect(rename, &QToolButton::clicked, this, [this, s, name] { _showRenameDialog(s, name); });
            row->addRenameButton(rename);
            // slideElapsed lets a rebuilt sliding row carry on where the last one was, for example
            // from 0.5 halfway through kSlideDuration.
            if (slides)
                row->slideFrom(*state_._previousRegBaseName, *state_._previousRegEqValues,
                               state_._regSlideIsUndo, slideElapsed());
            connect(row, &RegisterRow::tapped, this, [this, s] { selectRegSlot(s); });
            place(destinationColumn_, destinationRows_, s, row);
        }
        // The rename key follows the busy state on every pass, reused rows included.
        setEnabledKeepingFocus(*row->renameButton(), !tabletOperationBusy());
        row->setSelected(s == state_._regSlotIndex);
        row->setExpanded(s == state_._expandedRegSlotIndex);
    }
    // A negative destination count trims to zero rows.
    trim(destinationColumn_, destinationRows_, static_cast<std::size_t>(std::max(destinations, 0)));
    _regPresetScrollController->verticalScrollBar()->setValue(scroll);
    const bool busy = tabletOperationBusy();
    const bool history = !state_._registerHistory.empty();
    // A key's picture is drawn anew only when it turns on or off.
    const auto enable = [](QToolButton* button, bool enabled, PaintedIconShape shape) {
        if (button->isEnabled() == enabled) return;
        setEnabledKeepingFocus(*button, enabled);
        button->setIcon(actionIcon(shape, enabled));
    };
    enable(register_, !busy, PaintedIconShape::arrowForward);
    enable(undo_, !busy && history, PaintedIconShape::undo);
    // The tooltip tells an empty history apart from a key turned off only because an operation is
    // running.
    myTooltipOf(undo_).setMessage(history ? kUndo.text() : kUndoNone.text());
}

void AdvancedCustomDialog::selectRegSource(int position) {
    state_._regPresetIndex = position;
    // Selection and expansion move together: the tapped source is highlighted and also shows its
    // graph.
    state_._expandedRegPresetIndex = position;
    rebuildRegisterTab();
}

void AdvancedCustomDialog::selectRegSlot(int slot) {
    state_._regSlotIndex = slot;
    state_._selectedDeviceIndex = slot;
    state_._expandedRegSlotIndex = slot;
    rebuildRegisterTab();
}

double AdvancedCustomDialog::slideElapsed() const {
    // Without a scheduler the slide counts as finished. With a 300 ms duration, 150 ms after the
    // start gives 0.5, and anything past 300 ms stays 1.
    if (scheduler_ == nullptr) return 1.0;
    const auto passed = scheduler_->now() - slideStartedAt_;
    return std::clamp(static_cast<double>(passed.count()) / static_cast<double>(kSlideDuration.count()), 0.0,
                      1.0);
}

void AdvancedCustomDialog::startSlideTimer() {
    if (scheduler_ == nullptr) return;
    slideStartedAt_ = scheduler_->now();
    // After kSlideHold the slide state is cleared and the list rebuilt; since a sliding row
    // refuses reuse, it is replaced by a plain one.
    _regAnimationTimer = scheduler_->singleShot(kSlideHold, [this] {
        _regAnimationTimer = kNoTimer;
        state_._animatedRegSlotIndex.reset();
        state_._previousRegBaseName.reset();
        state_._previousRegEqValues.reset();
        state_._regSlideIsUndo = false;
        rebuildRegisterTab();
    });
}

void AdvancedCustomDialog::registerSelected() {
    // The rebuild after the locked call runs whether or not the operation ran, so the keys follow
    // the lock's busy state.
    _runTabletOperationLocked([this] {
        const TavrionModel& record = vm_.state();
        const int slot = state_._regSlotIndex;
        // A source or slot that is not in the present lists writes nothing and leaves no history.
        const auto write = registerWriteFor(record, state_._regPresetIndex, slot);
        if (!write) return;
        // A slide still running is cut short; the new slide takes over its timer.
        if (scheduler_ != nullptr) cancelTimer(*scheduler_, _regAnimationTimer);
        // The slot's content before the write is kept twice: as the old side of the slide and as
        // the undo entry.
        const CustomEqPtr before = record.customEq()[slot];
        state_._previousRegBaseName = before->baseSoundMode() ? before->baseSoundMode()->name() : QString();
        state_._previousRegEqValues = before->eqValues();
        state_._registerHistory.push_back({slot, before});
        state_._regSlideIsUndo = false;
        state_._animatedRegSlotIndex = slot;
        startSlideTimer();
        // The write comes last, after the slide state is set, so a rebuild set off by the record
        // change already finds the slot marked to slide.
        vm_.updateCustomEq(slot, write->values, write->base, true);
    });
    rebuildRegisterTab();
}

void AdvancedCustomDialog::undoRegister() {
    // With an empty history nothing runs, not even the rebuild.
    if (state_._registerHistory.empty()) return;
    _runTabletOperationLocked([this] {
        if (scheduler_ != nullptr) cancelTimer(*scheduler_, _regAnimationTimer);
        const RegisterHistoryEntry entry = state_._registerHistory.back();
        state_._registerHistory.pop_back();
        const auto& customSlots = vm_.state().customEq();
        // A slot index beyond the present list leaves nothing to slide from; the held values are
        // cleared, and rebuildRegisterTab then runs no slide, since it needs both.
        if (entry.index < customSlots.size()) {
            const CustomEqPtr& present = customSlots[entry.index];
            state_._previousRegBaseName =
                present->baseSoundMode() ? present->baseSoundMode()->name() : QString();
            state_._previousRegEqValues = present->eqValues();
        } else {
            state_._previousRegBaseName.reset();
            state_._previousRegEqValues.reset();
        }
        // Selection, expansion and the animation all move to the restored slot.
        state_._regSlotIndex = entry.index;
        state_._selectedDeviceIndex = entry.index;
        state_._expandedRegSlotIndex = entry.index;
        state_._animatedRegSlotIndex = entry.index;
        state_._regSlideIsUndo = true;
        startSlideTimer();
        vm_.restoreDeviceCustomEq(entry.index, entry.prevDevice);
    });
    rebuildRegisterTab();
}

void AdvancedCustomDialog::_showRenameDialog(int slot, const QString& name) {
    // A plain modal dialog over this one: any number of name editors may be open.
    showModalDialog(this, new EditCustomNameDialog(name),
                    [this, slot, self = QPointer<AdvancedCustomDialog>(this)](const DialogResult& result) {
                        // The QPointer covers a dialog deleted before the name editor closes; an
                        // absent, non-text or empty result changes nothing.
                        if (!self || !result || !result->canConvert<QString>()) return;
                        const QString text = result->toString();
                        if (text.isEmpty()) return;
                        try {
                            // Tried first with true and, if that throws, again with false; a
                            // second failure is only logged, and the rows are rebuilt either way.
                            vm_.updateCustomEqName(slot, text, true);
                        } catch (const std::exception&) {
                            try {
                                vm_.updateCustomEqName(slot, text, false);
                            } catch (const std::exception& error) {
                                logger().warning(QStringLiteral("Renaming a custom slot failed: ") +
                                                 QString::fromUtf8(error.what()));
                            }
                        }
                        rebuildRegisterTab();
                    });
}

void AdvancedCustomDialog::setMobileRegistration(int position, int slot, bool continueAfter) {
    // Holds the phone steps' choice, which the footer's Register reads and updateFooter checks.
    state_._mobileRegPresetIndex = position;
    state_._mobileRegSlotIndex = slot;
    state_._continueRegistration = continueAfter;
    updateFooter();
}

void AdvancedCustomDialog::registerFromPhoneFooter() {
    // With no write for the chosen pair the click does nothing. This path runs without the tablet
    // lock and records no undo history.
    const auto write =
        registerWriteFor(vm_.state(), state_._mobileRegPresetIndex, state_._mobileRegSlotIndex);
    if (!write) return;
    vm_.updateCustomEq(state_._mobileRegSlotIndex, write->values, write->base, true);
    // Without continue, a successful Register closes the dialog; with it, the phone steps begin
    // again.
    if (!state_._continueRegistration) {
        finish();
        return;
    }
    restartMobileRegistration(state_);
    // The steps begin again: the first one takes the place of Register, which turns off.
    DialogKeyboard::standsIn(*footerRegister_, *mobileSteps_->registrationTile(1)->arrowButton());
    mobileSteps_->refresh();
    rebuildRegisterTab();
    updateFooter();
}

void AdvancedCustomDialog::_scheduleRegPresetScroll(int retries) {
    if (scheduler_ == nullptr) return;
    // A newer request replaces any that is still pending.
    cancelTimer(*scheduler_, scrollTimer_);
    scrollTimer_ = scheduler_->singleShot(std::chrono::milliseconds(16), [this, retries] {
        scrollTimer_ = kNoTimer;
        const int index = state_._regPresetIndex;
        // Rows count as laid out once the selected one is visible and has a height; otherwise it
        // tries again, so a retries value of 3 gives four tries in all.
        const bool laidOut = index >= 0 && index < static_cast<int>(sourceRows_.size()) &&
                             sourceRows_[index]->isVisible() && sourceRows_[index]->height() > 0;
        if (laidOut) {
            _scrollSelectedPresetNearTop();
        } else if (retries > 0) {
            _scheduleRegPresetScroll(retries - 1);
        }
    });
}

void AdvancedCustomDialog::_scrollSelectedPresetNearTop() {
    const int index = state_._regPresetIndex;
    if (index < 0 || index >= static_cast<int>(sourceRows_.size())) return;
    RegisterRow* row = sourceRows_[index];
    QScrollBar* bar = _regPresetScrollController->verticalScrollBar();
    // Aims the row 8% of the viewport's height below the top: a row at y 500 in a 300-high view
    // gives 476, clamped to the bar's range.
    const int top = row->y() - static_cast<int>(_regPresetScrollController->viewport()->height() * 0.08);
    // The row above the selected one is shown whole, not cut in half at the list's top edge.
    const int target = wholeRowScrollTarget(sourceRows_, std::clamp(top, bar->minimum(), bar->maximum()));
    if (scheduler_ == nullptr) {
        bar->setValue(target);
        return;
    }
    const int from = bar->value();
    // A new animation replaces any running one, which is destroyed by the assignment.
    scrollAnimation_ = std::make_unique<FrameAnimationController>(*scheduler_);
    scrollAnimation_->setDuration(std::chrono::milliseconds(200));
    scrollAnimation_->onValue = [bar, from, target](double t) {
        const double eased = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t);
        // Eases out over 200 ms from the present value: going from 0 to 476, halfway through the
        // time gives 0.875 of the distance, which rounds to 417.
        bar->setValue(from + static_cast<int>(std::lround((target - from) * eased)));
    };
    scrollAnimation_->forward();
}

void openAdvancedCustomDialog(QWidget* context) {
    // The dialog is parented to context, which also gives eventFilter the top-level window whose
    // resizes it follows.
    showCenteredModalDialogWithBackdrop(context, new AdvancedCustomDialog(context));
}
