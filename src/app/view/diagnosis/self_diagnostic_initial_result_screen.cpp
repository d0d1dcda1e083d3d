/*
 * Builds a read-only page of the self-diagnosis results. It shows the current input selector in
 * capitals, one button row for each check item with a result icon, a TV mode line, and the
 * accumulated device log with a copy button. The statuses and items are computed once, when the
 * page is built, and do not update afterwards. Each row's button pushes a detail page for that
 * check's id, and Finish pops this page. Icons repaint when the scale or the primary colour
 * changes, and the accessors expose the built widgets.
 */
#include "view/diagnosis/self_diagnostic_initial_result_screen.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "model/state/tavrion_model.h"
#include "view/app/navigator.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view/diagnosis/copy_to_clipboard.h"
#include "view/diagnosis/self_diagnostic_detail_screen.h"
#include "view/diagnosis/self_diagnostic_progress.h"
#include "view/diagnosis/self_diagnostic_wizard.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/frames/guidance_base_screen.h"
#include "view_model/color_roles.h"
#include "view_model/diagnosis/self_diagnostic_module.h"
#include "view_model/zeb_control_view_model.h"

#include <QFontDatabase>
#include <QFrame>
#include <QPlainTextEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr BilingualText kTitle{"HDMI connection diagnostics: HDMI Setup — Result", "HDMI接続診断 : HDMI設置 — 結果"};
constexpr BilingualText kFinish{"Finish", "終了"};
constexpr BilingualText kLogData{"Log Data", "ログデータ"};
constexpr BilingualText kCopyLog{"Copy Log", "ログをコピー"};
constexpr BilingualText kCopied{"Copied log to clipboard", "ログをクリップボードにコピーしました"};
const QString kEmpty = QStringLiteral("(empty)");

constexpr int kStep = 4;
// Colour of a failed check, as a fully opaque ARGB value.
constexpr QRgb kRed = 0xFFE53935;

// The icon of a three-state result in the line's style.
QPixmap resultIcon(const CheckResult& result, SelfDiagnosticItem::Style style, double size, double ratio) {
    // An unknown result, one with no value, is a grey question mark whatever the style; a known
    // one is drawn in the primary colour when met and in red when failed.
    if (!result) return paintedIcon(PaintedIconShape::question, size, QColor(kStandardGrey), ratio);
    const QColor colour = *result ? QColor::fromRgba(myColorPrimary()) : QColor::fromRgba(kRed);
    // Link-style lines use the link and linkOff shapes instead of check and close.
    if (style == SelfDiagnosticItem::Style::link)
        return paintedIcon(*result ? PaintedIconShape::link : PaintedIconShape::linkOff, size, colour, ratio);
    return paintedIcon(*result ? PaintedIconShape::check : PaintedIconShape::close, size, colour, ratio);
}

// An icon in a box of 24 design pixels, drawn `size` design pixels large by `draw` at every scale.
QLabel* iconLabel(double size, std::function<QPixmap(double size, double ratio)> draw) {
    auto* icon = new QLabel;
    const auto apply = [icon, size, draw = std::move(draw)] {
        // The pixmap and the box are both recomputed on each call, so scale and colour changes
        // redraw at the new size and device pixel ratio.
        icon->setPixmap(draw(wMax(size), icon->devicePixelRatioF()));
        icon->setFixedSize(wMaxPx(24), wMaxPx(24));
    };
    followScale(icon, apply);
    // A met check is drawn in the primary colour, which a colour dot changes while the page shows.
    followPrimaryColour(icon, apply);
    return icon;
}

QString selectorName(Selector selector) {
    // The selector is shown as its enum name in upper case.
    return enumName(selector).toUpper();
}

}  // namespace

SelfDiagnosticInitialResultScreen::SelfDiagnosticInitialResultScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SelfDiagnosticInitialResultScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    GuidanceBaseScreen::Options options;
    options.title = kTitle.text();
    options.header = new SelfDiagnosticProgress(kStep);
    options.body = buildBody();
    options.buttonLabel = kFinish.text();
    // Finish pops only this page off the navigator; a page with no navigator does nothing on the
    // press.
    options.onPressed = [this] {
        if (Navigator* navigator = navigatorOf(this)) navigator->pop();
    };
    frame_ = new GuidanceBaseScreen(options, this);
    layout->addWidget(frame_);
}

QWidget* SelfDiagnosticInitialResultScreen::buildBody() {
    // Judging again joins the same capture once more, which leaves the log as it was.
    SelfDiagnosticModule& module = selfDiagnosticModule();
    // The statuses are collected once here, and the same values feed both the item rows and the TV
    // mode line, so the two always agree.
    const SelfDiagnosticStatuses statuses = module._collectDiagnosticStatuses();
    items_ = selfDiagnosticItems(statuses, SelfDiagnosticModule::_getSelectorFlags());

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    spaceSelfDiagnosticColumn(column, 16, 24, 0, 8);

    selector_ = new QLabel(selectorName(zebControlViewModelProvider().state().selector()));
    MyTextStyles::displayMedium().applyTo(*selector_);
    selector_->setAlignment(Qt::AlignCenter);
    column->addWidget(selector_);
    addSelfDiagnosticSpacing(column, 8);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: rgba(255,255,255,60);"));
    column->addWidget(divider);

    // One flat button per item, in the order selfDiagnosticItems returns them; lines_ keeps that
    // same order, so lineButton(i) belongs to items()[i].
    for (const SelfDiagnosticItem& item : items_) {
        auto* line = new QPushButton;
        line->setFlat(true);
        line->setCursor(Qt::PointingHandCursor);
        line->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"
                                           "QPushButton:hover { background: rgba(255,255,255,18); }"));
        auto* row = new QHBoxLayout(line);
        followScale(line, [line, row] {
            row->setContentsMargins(wMaxPx(4), wMaxPx(6), wMaxPx(4), wMaxPx(6));
            row->setSpacing(wMaxPx(10));
            line->setMinimumHeight(wMaxPx(44));
        });
        // The icon lambda and the click slot each capture their item by value, so later redraws
        // and openLine use that row's own copy.
        row->addWidget(iconLabel(22, [item](double size, double ratio) {
            return resultIcon(item.result, item.style, size, ratio);
        }));
        auto* label = new QLabel(item.label);
        MyTextStyles::baseTextStyle().applyTo(*label);
        label->setWordWrap(true);
        row->addWidget(label, 1);
        row->addWidget(iconLabel(20, [](double size, double ratio) {
            return paintedIcon(PaintedIconShape::chevronRight, size, Qt::white, ratio);
        }));
        connect(line, &QPushButton::clicked, this, [this, item] { openLine(item); });
        column->addWidget(line);
        lines_ << line;
    }

    addSelfDiagnosticSpacing(column, 12);
    const TvTheaterModeStatusResult& mode = statuses.tvTheaterMode;
    // The mode counts as known only when isTvMode holds a value.
    modeKnown_ = mode.isTvMode.has_value();
    auto* modeRow = new QHBoxLayout;
    followScale(modeRow, [modeRow] {
        modeRow->setSpacing(wMaxPx(10));
        modeRow->setContentsMargins(wMaxPx(4), 0, wMaxPx(4), 0);
    });
    // The mode icon is a check whenever the mode was read, whichever mode it is, and a question
    // mark otherwise; it never shows a failure.
    const CheckResult modeResult = modeKnown_ ? CheckResult(true) : CheckResult();
    modeRow->addWidget(iconLabel(22, [modeResult](double size, double ratio) {
        return resultIcon(modeResult, SelfDiagnosticItem::Style::status, size, ratio);
    }));
    mode_ = new QLabel(selfDiagnosticModeLine(mode));
    MyTextStyles::baseTextStyle().applyTo(*mode_);
    modeRow->addWidget(mode_, 1);
    column->addLayout(modeRow);

    addSelfDiagnosticSpacing(column, 16);
    auto* logRow = new QHBoxLayout;
    followScale(logRow, [logRow] { logRow->setContentsMargins(wMaxPx(4), 0, wMaxPx(4), 0); });
    auto* caption = new QLabel(kLogData.text());
    MyTextStyles::baseTextStyle().applyTo(*caption);
    logRow->addWidget(caption, 1);
    auto* copy = copyToClipboardButton(kCopyLog.text());
    connect(copy, &QPushButton::clicked, this, [this] { copyLog(); });
    copyLog_ = copy;
    logRow->addWidget(copy);
    column->addLayout(logRow);
    addSelfDiagnosticSpacing(column, 6);

    // A long log scrolls inside its box; a line without blanks breaks anywhere rather than run off.
    const QString log = module._accumulatedLog;
    log_ = new QPlainTextEdit(log.isEmpty() ? kEmpty : log);
    log_->setObjectName(QStringLiteral("logBox"));
    log_->setReadOnly(true);
    log_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    log_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(13);
    log_->setFont(mono);
    log_->setStyleSheet(QStringLiteral("QPlainTextEdit#logBox { color: white; border: 1px solid rgba(255,255,255,90); "
                                       "border-radius: 6px; background: rgba(0,0,0,60); padding: 6px; }"));
    // An empty log gets a 120-pixel box and any other log a 320-pixel box, both in scaled pixels;
    // emptiness is captured once because the text is never refreshed.
    followScale(log_, [this, empty = log.isEmpty()] {
        log_->setMinimumHeight(wMaxPx(120));
        log_->setFixedHeight(empty ? wMaxPx(120) : wMaxPx(320));
    });
    column->addWidget(log_);
    return body;
}

void SelfDiagnosticInitialResultScreen::openLine(const SelfDiagnosticItem& item) {
    // Nothing opens when the page is not under a navigator.
    Navigator* navigator = navigatorOf(this);
    if (navigator == nullptr) return;
    // An unnamed page: it shows that one check and never walks the fail list.
    navigator->push(Route{RouteSettings{}, new SelfDiagnosticDetailScreen(item.id), RouteTransition::slideRight});
}

void SelfDiagnosticInitialResultScreen::copyLog() {
    // The log itself, never the "(empty)" the box shows for it.
    copyToClipboard(this, selfDiagnosticModule()._accumulatedLog, kCopied.text());
}

QString SelfDiagnosticInitialResultScreen::selectorText() const {
    return selector_->text();
}

QString SelfDiagnosticInitialResultScreen::modeText() const {
    return mode_->text();
}

// Returns the box's text, which reads "(empty)" when there was no log.
QString SelfDiagnosticInitialResultScreen::logBoxText() const {
    return log_->toPlainText();
}
