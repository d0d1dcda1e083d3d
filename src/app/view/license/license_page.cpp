/*
 * Shows the application's licences in one of two layouts chosen from the page width. Nothing is
 * built until the first resize, when resizeEvent picks a LayoutMode and rebuild replaces the
 * content. The nested layout uses an inner Navigator that stacks a package list page and a detail
 * page; the lateral layout places a fixed-width list beside a detail sheet positioned by hand.
 * Each list build re-reads the licence source through collect. The chosen package lives in
 * selected_, lastArguments_ and focus_, which survive rebuilds, so a change of mode keeps the same
 * package open. PackageLicenseDetail adds the licence texts one entry per scheduler turn.
 */
#include "view/license/license_page.h"

#include "core/bilingual_text.h"
#include "core/logger.h"
#include "services/bundled_licenses.h"
#include "view/app/navigator.h"
#include "view/app/placeholder_page.h"
#include "view/common/input/key_activation.h"
#include "view/common/input/stand_in.h"
#include "view/common/layout/centred_column.h"
#include "view/common/layout/page_scroll_area.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/frame_animation_controller.h"
#include "view/common/motion/rotating_indicator.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/text/scrolled_text_keys.h"
#include "view/common/theme/app_theme_data.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view_model/color_roles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

constexpr BilingualText kTitle{"Licenses", "ライセンス"};
constexpr BilingualText kOneLicense{"%1 license", "%1 件のライセンス"};
constexpr BilingualText kLicenseCount{"%1 licenses", "%1 件のライセンス"};

constexpr int kBarHeight = 56;
constexpr int kMasterWidth = 320;
constexpr int kCardMaxWidth = 600;

// The theme's card colour, which is the page colour: the licence page lies on it whatever the edition.
QColor cardColor() {
    return AppThemeData::active().pageCardColor;
}

const ThemeTextStyles& themeText() {
    return AppThemeData::active().textTheme;
}

// Plain-text format, so licence text containing angle brackets or ampersands is shown as written
// rather than read as rich text.
QLabel* textLabel(const QString& text, const TextStyle& style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    style.applyTo(*label);
    return label;
}

// A card: a rounded box on the card colour, set off from the page (of the same colour) by a faint light
// edge where a raised card would cast its shadow.
QFrame* card(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("licenseCard"));
    // The id selector confines the rule to this frame; a bare QFrame selector would also reach the
    // divider frames inside the detail.
    frame->setStyleSheet(
        QStringLiteral("QFrame#licenseCard { background: %1; border: 1px solid rgba(255, 255, 255, 28); "
                       "border-top-left-radius: 3px; border-top-right-radius: 3px; }")
            .arg(cardColor().name(QColor::HexArgb)));
    return frame;
}

QScrollArea* scrolling(QWidget* content, QWidget* parent) {
    QScrollArea* scroll = pageScrollArea(parent);
    scroll->setWidget(content);
    return scroll;
}

// A package tile: the name and its licence count; a tap opens its detail.
class PackageTile : public QWidget {
public:
    PackageTile(const QString& name, int count, bool selected, std::function<void()> onTap, QWidget* parent)
        : QWidget(parent), selected_(selected), onTap_(std::move(onTap)) {
        setObjectName(QStringLiteral("packageTile"));
        // The package property is what rebuild compares to pair this tile with its counterpart in
        // the new content.
        setProperty("package", name);
        setProperty("selected", selected);
        setCursor(Qt::PointingHandCursor);
        // A tap may rebuild the list and this tile with it: the keys run a copy of the tap.
        activateByKeys(*this, onTap_);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 8, 16, 8);
        layout->setSpacing(2);
        layout->addWidget(textLabel(name, MyTextStyles::displayMedium(), this));
        layout->addWidget(textLabel(LicensePage::licenseCountText(count), MyTextStyles::displayHint(), this));
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Only a left-button release inside the tile counts, so pressing and then dragging off the
        // tile cancels the tap.
        if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
        // The tap may rebuild the list and this tile with it: it runs from a copy.
        if (const std::function<void()> tap = onTap_) tap();
    }
    void paintEvent(QPaintEvent*) override {
        // The selected tile of the side-by-side layout is drawn on the highlight colour.
        QColor color = selected_ ? QColor::fromRgba(withAlpha(myColorPrimary(), 64)) : cardColor();
        QPainter(this).fillRect(rect(), color);
    }

private:
    bool selected_;
    std::function<void()> onTap_;
};

// The licence texts of one package, prepared one entry at a time after the page has shown.
class PackageLicenseDetail : public QWidget {
public:
    // Starts with a rotating indicator followed by a stretch; entries are inserted above the
    // indicator, which is hidden once the last one is in.
    PackageLicenseDetail(std::vector<LicenseEntry> entries, int gutter, QWidget* parent)
        : QWidget(parent), entries_(std::move(entries)) {
        setObjectName(QStringLiteral("PackageLicenseDetail"));
        layout_ = new QVBoxLayout(this);
        layout_->setContentsMargins(gutter, 0, gutter, gutter);
        layout_->setSpacing(0);
        indicator_ = new QWidget(this);
        auto* indicatorLayout = new QHBoxLayout(indicator_);
        indicatorLayout->setContentsMargins(0, 24, 0, 24);
        indicatorLayout->addStretch(1);
        indicatorLayout->addWidget(new NeckSpeakerRotatingIndicator(80, indicator_));
        indicatorLayout->addStretch(1);
        layout_->addWidget(indicator_);
        layout_->addStretch(1);
        prepareNext();
    }
    // Cancelling the pending single-shot keeps its lambda, which captures this, from running after
    // the widget is gone.
    ~PackageLicenseDetail() override {
        if (Scheduler* scheduler = uiScheduler()) cancelTimer(*scheduler, timer_);
    }

private:
    void prepareNext() {
        // With no entries left, or none at all, the indicator hides at once.
        if (next_ >= entries_.size()) {
            indicator_->hide();
            return;
        }
        Scheduler* scheduler = uiScheduler();
        // Without a scheduler, every remaining entry is added now, in one go.
        if (scheduler == nullptr) {
            while (next_ < entries_.size()) addEntry(entries_[next_++]);
            indicator_->hide();
            return;
        }
        // Each entry after the frame that showed the previous one; a page that went away stops.
        timer_ = scheduler->singleShot(std::chrono::milliseconds(0), [this] {
            // Cleared before the work, so the destructor does not cancel a timer that has already
            // fired.
            timer_ = kNoTimer;
            addEntry(entries_[next_++]);
            prepareNext();
        });
    }

    void addEntry(const LicenseEntry& entry) {
        // Entries go just above the indicator, and at advances past each inserted widget, so the
        // divider and paragraphs keep their order; a second entry lands after the first entry's
        // last paragraph.
        int at = layout_->indexOf(indicator_);
        auto* divider = new QFrame(this);
        divider->setObjectName(QStringLiteral("licenseDivider"));
        divider->setFrameShape(QFrame::HLine);
        divider->setStyleSheet(QStringLiteral("color: rgba(255,255,255,40);"));
        auto* dividerBox = new QWidget(this);
        auto* dividerLayout = new QVBoxLayout(dividerBox);
        dividerLayout->setContentsMargins(18, 18, 18, 18);
        dividerLayout->addWidget(divider);
        layout_->insertWidget(at++, dividerBox);
        const TextStyle small = themeText().bodySmall;
        for (const LicenseParagraph& paragraph : licenseParagraphs(entry)) {
            auto* label = textLabel(paragraph.text, small, this);
            label->setObjectName(QStringLiteral("licenseParagraph"));
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            auto* box = new QWidget(this);
            auto* boxLayout = new QVBoxLayout(box);
            if (paragraph.centeredHeading) {
                QFont bold = label->font();
                bold.setBold(true);
                label->setFont(bold);
                label->setAlignment(Qt::AlignCenter);
                boxLayout->setContentsMargins(0, 16, 0, 0);
            } else {
                // Each indent level shifts the paragraph 16 pixels: indent 2 gives a 32-pixel left
                // margin.
                boxLayout->setContentsMargins(16 * paragraph.indent, 8, 0, 0);
            }
            boxLayout->addWidget(label);
            layout_->insertWidget(at++, box);
        }
    }

    std::vector<LicenseEntry> entries_;
    std::size_t next_ = 0;
    QVBoxLayout* layout_ = nullptr;
    QWidget* indicator_ = nullptr;
    TimerId timer_ = kNoTimer;
};

}  // namespace

LicensePage::LicensePage(LicenseSource source, QWidget* parent)
    : QWidget(parent), source_(source ? std::move(source) : LicenseSource(applicationLicenses)) {
    setObjectName(QStringLiteral("LicensePage"));
}

LicensePage::~LicensePage() = default;

QString LicensePage::pageTitle() {
    return kTitle.text();
}

QString LicensePage::licenseCountText(int count) {
    // Japanese has one form for every count.
    return (count == 1 ? kOneLicense : kLicenseCount).text().arg(count);
}

QString LicensePage::applicationName() const {
    // Under the application's root the window's title; elsewhere the program's file name.
    for (const QWidget* w = this; w != nullptr; w = w->parentWidget()) {
        if (w->objectName() == QLatin1String("MyApp") && !w->windowTitle().isEmpty()) return w->windowTitle();
    }
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

std::optional<QString> LicensePage::detailPackage() const {
    // The package opened by a tap takes precedence over the one collect picked by default.
    if (lastArguments_) return lastArguments_->packageName;
    if (initialArguments_) return initialArguments_->packageName;
    return std::nullopt;
}

void LicensePage::collect() {
    // Every call starts from empty data, so a rebuild re-reads the source rather than adding its
    // entries a second time.
    data_ = LicenseData();
    error_.clear();
    try {
        for (const LicenseEntry& entry : source_()) data_.addLicense(entry);
        data_.sortPackages();
    } catch (const std::exception& failure) {
        error_ = QString::fromUtf8(failure.what());
        logger().error(QStringLiteral("Could not collect the licences: ") + error_);
        // On failure, initialArguments_ keeps whatever it held before, and packageList shows
        // error_ instead of the list.
        return;
    }
    if (!data_.packages().isEmpty()) {
        // A remembered selection is clamped into range: with 5 packages an index of 7 becomes 4,
        // and no selection means the first package. This runs only for a non-empty list, where the
        // upper bound is at least 0.
        const int index = std::clamp(selected_.value_or(0), 0, static_cast<int>(data_.packages().size()) - 1);
        const QString& package = data_.packages().at(index);
        initialArguments_ = DetailArguments{package, data_.entriesOf(package)};
    }
}

bool LicensePage::canLeave() const {
    const Navigator* outer = navigatorOf(const_cast<LicensePage*>(this));
    // The page can leave only when it is the current page of its navigator and that navigator can
    // pop.
    return outer != nullptr && outer->canPop() && outer->currentPage() == this;
}

void LicensePage::leave() {
    if (Navigator* outer = navigatorOf(this)) outer->pop();
}

QWidget* LicensePage::titleBar(const QString& title, const QString& subtitle, std::function<void()> back,
                               QWidget* parent) const {
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("licenseTitleBar"));
    bar->setFixedHeight(kBarHeight);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 0, 16, 0);
    // Without a back action, the button is replaced by a 12-pixel spacing.
    if (back) {
        auto* button = new QToolButton(bar);
        button->setObjectName(QStringLiteral("backButton"));
        button->setAutoRaise(true);
        button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
        button->setIcon(QIcon(paintedIcon(PaintedIconShape::backArrow, 24, Qt::white)));
        button->setIconSize(QSize(24, 24));
        button->setFixedSize(48, 48);
        // The bar is the connection's context, so the action is dropped together with the bar.
        QObject::connect(button, &QToolButton::clicked, bar, std::move(back));
        layout->addWidget(button);
    } else {
        layout->addSpacing(12);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addStretch(1);
    texts->addWidget(textLabel(title, MyTextStyles::titleMedium(), bar));
    if (!subtitle.isEmpty()) texts->addWidget(textLabel(subtitle, MyTextStyles::displayHint(), bar));
    texts->addStretch(1);
    layout->addLayout(texts, 1);
    return bar;
}

QWidget* LicensePage::packageList(bool lateral, QWidget* parent) {
    // Collecting here means each build lists what the source gives now.
    collect();
    auto* holder = new QWidget(parent);
    QFrame* box = card(holder);
    holder->setLayout(centredColumn(box, kCardMaxWidth));
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    if (!error_.isEmpty()) {
        auto* error = textLabel(error_, MyTextStyles::displayMedium(), box);
        error->setObjectName(QStringLiteral("licenseError"));
        error->setAlignment(Qt::AlignCenter);
        boxLayout->addWidget(error);
        // On error the card holds only the message, and list_ is left unchanged.
        return holder;
    }
    auto* items = new QWidget;
    auto* itemsLayout = new QVBoxLayout(items);
    itemsLayout->setContentsMargins(0, 0, 0, 0);
    itemsLayout->setSpacing(0);
    // The header: the application's name and the toolkit's credit.
    const int gutter = gutterSize(width());
    auto* header = new QWidget(items);
    header->setObjectName(QStringLiteral("aboutProgram"));
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(gutter, 24, gutter, 24);
    headerLayout->setSpacing(18);
    auto* name = textLabel(applicationName(), themeText().headlineSmall, header);
    name->setObjectName(QStringLiteral("applicationName"));
    name->setAlignment(Qt::AlignCenter);
    auto* credit = textLabel(QStringLiteral("Powered by Qt"), themeText().bodyMedium, header);
    credit->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(name);
    headerLayout->addWidget(credit);
    itemsLayout->addWidget(header);
    // Only the lateral list marks a tile; with no selection yet, the first package is marked,
    // matching the detail that collect chose.
    const int highlighted = selected_.value_or(0);
    for (int i = 0; i < data_.packages().size(); ++i) {
        const QString& package = data_.packages().at(i);
        const int count = static_cast<int>(data_.bindingsOf(package).size());
        itemsLayout->addWidget(new PackageTile(
            package, count, lateral && i == highlighted, [this, i] { openPackage(i); }, items));
    }
    itemsLayout->addStretch(1);
    boxLayout->addWidget(scrolling(items, box));
    list_ = holder;
    return holder;
}

QWidget* LicensePage::detailWidget(const DetailArguments& arguments, bool lateral) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("PackageLicensePage"));
    page->setProperty("package", arguments.packageName);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QString subtitle = licenseCountText(static_cast<int>(arguments.licenseEntries.size()));
    std::function<void()> back;
    // Only the nested detail gets a back arrow, which pops the inner navigator. The guard turns a
    // press after the page is gone into nothing.
    if (!lateral) {
        QPointer<LicensePage> self(this);
        back = [self] {
            if (self && self->inner_) self->inner_->pop();
        };
    }
    layout->addWidget(titleBar(arguments.packageName, subtitle, back, page));
    // Created without a parent; setting it as the scroll area's widget gives it its owner.
    auto* detail = new PackageLicenseDetail(arguments.licenseEntries, gutterSize(width()), nullptr);
    // Lateral: the texts fill the rest of the page directly, because the sheet around it is
    // already a card.
    if (lateral) {
        QScrollArea* texts = scrolling(detail, page);
        scrollTextByKeys(*texts);
        layout->addWidget(texts, 1);
        return page;
    }
    // Nested: the texts sit in a card capped at kCardMaxWidth and centred on the page.
    auto* holder = new QWidget(page);
    QFrame* box = card(holder);
    holder->setLayout(centredColumn(box, kCardMaxWidth));
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    QScrollArea* texts = scrolling(detail, box);
    scrollTextByKeys(*texts);
    boxLayout->addWidget(texts);
    layout->addWidget(holder, 1);
    return page;
}

QWidget* LicensePage::masterPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("licenseMaster"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QPointer<LicensePage> self(this);
    std::function<void()> back;
    // The back arrow appears only when there is a page to return to.
    if (canLeave())
        back = [self] {
            if (self) self->leave();
        };
    layout->addWidget(titleBar(pageTitle(), QString(), back, page));
    layout->addWidget(packageList(false, page), 1);
    return page;
}

void LicensePage::rebuild(LayoutMode mode) {
    mode_ = mode;
    // Stops any running fade, whose callback targets a sheet about to be replaced.
    fade_.reset();
    // The old content goes once the new one stands, so that each package's new tile can stand in for
    // its old one: the keyboard stays on the package it was on.
    const QPointer<QWidget> old = content_;
    // These point into the old content, which is deleted below; clearing them keeps the new build
    // from reaching widgets that go with it.
    detail_ = nullptr;
    detailArea_ = nullptr;
    inner_ = nullptr;
    auto* content = new QWidget(this);
    content_ = content;
    // The content is sized by hand, not by a layout on this page; resizeEvent keeps it matching.
    content->setGeometry(rect());
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (mode == LayoutMode::nested) {
        auto* inner = new Navigator(content);
        inner_ = inner;
        inner->setTransitionsEnabled(false);
        QPointer<LicensePage> self(this);
        // The generator may run after the page is gone; it then returns an empty page instead of
        // touching it.
        inner->setRouteGenerator([self](const RouteSettings& settings) -> Route {
            const QString name = settings.name.value_or(QString());
            if (!self) return {settings, new QWidget, RouteTransition::none};
            if (name == QLatin1String("master")) return {settings, self->masterPage(), RouteTransition::none};
            // A detail route needs lastArguments_; without them it falls through to the error
            // page.
            if (name == QLatin1String("detail") && self->lastArguments_) {
                QWidget* page = self->detailWidget(*self->lastArguments_, false);
                self->detail_ = page;
                return {settings, page, RouteTransition::slideRight};
            }
            logger().error(QStringLiteral("Unknown route ") + name);
            return {settings, new RouteErrorPage(name), RouteTransition::none};
        });
        layout->addWidget(inner);
        inner->pushNamed(QStringLiteral("master"));
        // Coming back from the lateral layout with a package open restores the detail on top of
        // the list.
        if (focus_ == Focus::detail && lastArguments_) inner->pushNamed(QStringLiteral("detail"));
        // Leaving the detail page gives the focus back to the list.
        connect(inner, &Navigator::routesChanged, this, [self] {
            if (self && self->inner_ && self->inner_->depth() == 1) self->focus_ = Focus::master;
        });
    } else {
        QPointer<LicensePage> self(this);
        std::function<void()> back;
        if (canLeave())
            back = [self] {
                if (self) self->leave();
            };
        layout->addWidget(titleBar(pageTitle(), QString(), back, content));
        auto* actions = new QWidget(content);
        actions->setObjectName(QStringLiteral("actionRow"));
        actions->setFixedHeight(kBarHeight);
        layout->addWidget(actions);
        auto* body = new QHBoxLayout;
        body->setContentsMargins(0, 0, 0, 0);
        QWidget* list = packageList(true, content);
        // The side-by-side layout starts at 840 pixels, so the list always gets its full width.
        list->setFixedWidth(kMasterWidth);
        body->addWidget(list);
        body->addStretch(1);
        layout->addLayout(body, 1);
        // The detail area is kept out of the layout: placeLateralDetail sets its geometry and
        // showLateralDetail raises it over the content.
        auto* area = new QWidget(content);
        area->setObjectName(QStringLiteral("detailArea"));
        detailArea_ = area;
        showLateralDetail(false);
    }
    content->show();
    // On the first build there is nothing to replace.
    if (!old) return;
    const QList<QWidget*> tiles = content->findChildren<QWidget*>(QStringLiteral("packageTile"));
    for (QWidget* was : old->findChildren<QWidget*>(QStringLiteral("packageTile"))) {
        const auto same = std::find_if(tiles.begin(), tiles.end(), [was](const QWidget* tile) {
            return tile->property("package") == was->property("package");
        });
        if (same != tiles.end()) markStandIn(*was, **same);
    }
    delete old;
}

void LicensePage::showLateralDetail(bool animate) {
    if (!detailArea_) return;
    // A tapped package wins; otherwise the default chosen by collect is shown.
    const std::optional<DetailArguments>& arguments = lastArguments_ ? lastArguments_ : initialArguments_;
    // Deleting a null detail_ does nothing; on a repeated call this removes the sheet shown so
    // far.
    delete detail_;
    fade_.reset();
    if (!arguments) return;
    QFrame* sheet = card(detailArea_);
    sheet->setObjectName(QStringLiteral("licenseCard"));
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    sheetLayout->addWidget(detailWidget(*arguments, true));
    detail_ = sheet;
    placeLateralDetail();
    sheet->show();
    detailArea_->raise();
    Scheduler* scheduler = uiScheduler();
    // Without animation, or with no scheduler, the sheet simply appears in place.
    if (!animate || scheduler == nullptr) return;
    // The new detail fades in while it rises into place, over 500 ms.
    auto* opacity = new QGraphicsOpacityEffect(sheet);
    opacity->setOpacity(0);
    auto* inner = sheet->findChild<QWidget*>(QStringLiteral("PackageLicensePage"));
    // The effect goes on the inner page, not the sheet, so the sheet's own background and edge
    // stay drawn while the content fades.
    if (inner != nullptr) inner->setGraphicsEffect(opacity);
    fade_ = std::make_unique<FrameAnimationController>(*scheduler);
    fade_->setDuration(std::chrono::milliseconds(500));
    QPointer<QWidget> target(sheet);
    const QPoint home = sheet->pos();
    // A value t of 0 puts the sheet 24 pixels below its place and transparent; 0.5 puts it 12
    // below and half opaque; 1 puts it home and fully opaque.
    fade_->onValue = [target, opacity, home](double t) {
        if (!target) return;
        opacity->setOpacity(t);
        target->move(home.x(), home.y() + static_cast<int>((1.0 - t) * 24));
    };
    fade_->forward();
}

void LicensePage::placeLateralDetail() {
    if (!detailArea_ || !content_) return;
    const int gutter = gutterSize(width());
    const int top = wMaxPx(20);
    // The area starts 316 pixels from the left, stops one gutter short of the right edge and runs
    // from top to the bottom; both sizes stay at least 0.
    const QRect area(316, top, std::max(0, width() - 316 - gutter), std::max(0, height() - top));
    detailArea_->setGeometry(area);
    if (detail_) {
        // The sheet's size: all of the available height but the height of one title bar.
        const double fraction = height() > 0 ? (height() - kBarHeight) / static_cast<double>(height()) : 1.0;
        const int sheetHeight = static_cast<int>(area.height() * fraction);
        // The sheet is inset 4 pixels on each side, hence the width minus 8.
        detail_->setGeometry(4, area.height() - sheetHeight, std::max(0, area.width() - 8), sheetHeight);
    }
}

void LicensePage::openPackage(int index) {
    // An index from a list built before a recollect may be out of range, and is then ignored.
    if (index < 0 || index >= data_.packages().size()) return;
    selected_ = index;
    const QString& package = data_.packages().at(index);
    lastArguments_ = DetailArguments{package, data_.entriesOf(package)};
    if (mode_ == LayoutMode::nested) {
        focus_ = Focus::detail;
        // Nested: the route generator builds the detail from lastArguments_.
        if (inner_) inner_->pushNamed(QStringLiteral("detail"));
        return;
    }
    // The list marks the new selection; the detail changes with its transition.
    rebuild(LayoutMode::lateral);
    showLateralDetail(true);
}

void LicensePage::resizeEvent(QResizeEvent*) {
    const LayoutMode mode = layoutModeFor(width());
    // mode_ is empty until the first resize, so the first resize always builds.
    if (!mode_ || *mode_ != mode) {
        rebuild(mode);
        return;
    }
    // Same mode: only the geometry follows the new size.
    if (content_) content_->setGeometry(rect());
    placeLateralDetail();
}

void LicensePage::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape && event->key() != Qt::Key_Back) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Escape first closes a nested detail; only when there is nothing to pop does it leave the
    // page, and only if leaving is possible.
    if (inner_ && inner_->pop()) return;
    if (canLeave()) leave();
}

void LicensePage::paintEvent(QPaintEvent*) {
    // The page is painted in the card colour, so any gap between its children shows that same
    // colour.
    QPainter(this).fillRect(rect(), cardColor());
}

void showMyLicensePage(QWidget* context) {
    Navigator* navigator = navigatorOf(context);
    // Without a navigator, the page is not shown and a warning is logged.
    if (navigator == nullptr) {
        logger().warning(QStringLiteral("No navigator to show the licence page in"));
        return;
    }
    // The page is made with the default source, so it lists applicationLicenses.
    navigator->push(Route{RouteSettings{}, new LicensePage(), RouteTransition::slideRight});
}
