/*
 * Builds the result step of the HDMI self-diagnosis and keeps it in step with the fail list and
 * the selected set. The constructor loads the templates once, then refresh() picks what to show:
 * success, or a failure id taken from the page's own id or the module's current failure. refresh()
 * runs on construction, on every show and on every view model change. It rebuilds the connectivity
 * guard screen and its body only when that choice changes; otherwise it just relabels the left
 * button. When an audio check hears audio, it schedules a move to the next entry. build() clears
 * every widget pointer, then the private builders fill only those that the chosen variant uses.
 */
#include "view/diagnosis/self_diagnostic_detail_screen.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "core/logger.h"
#include "platform/url_launcher.h"
#include "services/global_state_manager.h"
#include "services/model_resources.h"
#include "view/app/navigator.h"
#include "view/common/controls/hdmi_diagram_toggle.h"
#include "view/common/controls/wrapped_link_button.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/animated_visibility.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view/diagnosis/fail_id_controller_dialog.h"
#include "view/diagnosis/remedies_checklist.h"
#include "view/diagnosis/self_diagnostic_illustration.h"
#include "view/diagnosis/self_diagnostic_progress.h"
#include "view/diagnosis/self_diagnostic_wizard.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/frames/guidance_base_screen.h"
#include "view/frames/self_diagnostic_connectivity_guard_screen.h"
#include "view_model/color_roles.h"
#include "view_model/diagnosis/self_diagnostic_fail_list.h"
#include "view_model/diagnosis/self_diagnostic_module.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/my_color_primary_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>

namespace {

const BilingualText kCommonCauses{"Common Causes", "よくある原因"};
const BilingualText kHide{"Hide", "隠す"};
const BilingualText kShow{"Show", "表示する"};
const BilingualText kSkip{"→ Skip this diagnostic", "→この診断をスキップする"};
const BilingualText kOpenManual{"[Open Operating Instructions]", "[取扱説明書を開く]"};
const BilingualText kShowDiagram{"[Show HDMI connection diagram]", "[HDMI接続図を表示する]"};
const BilingualText kHideDiagram{"[Hide HDMI connection diagram]", "[HDMI接続図を隠す]"};
const BilingualText kTryTheFollowing{"Try the following", "以下をお試しください"};
const BilingualText kNext{"Next", "次へ"};
const BilingualText kRunAgain{"Run diagnostic again", "再度診断する"};
const BilingualText kFinish{"Finish", "終了する"};
const BilingualText kUpdateFirmware{"Update the firmware of this unit", "本機のファームウェアを更新する"};
const BilingualText kFirmwareSupportSite{"Firmware Support Site", "ファームウェアサポートサイト"};
const BilingualText kResultTitle{"HDMI connection diagnostics Result", "HDMI接続診断結果"};
const BilingualText kResultFinish{"Finish", "終了"};
const BilingualText kCompleted{
    "The HDMI connection diagnostics has been completed.\nNo problems were found with the connection or settings.",
    "HDMI接続診断が完了しました。\n接続・設定に問題は見つかりませんでした。"};
const BilingualText kCableNote{
    "If your TV or monitor screen flickers or the audio cuts out, make sure your HDMI cable is an Ultra High Speed "
    "HDMI cable.",
    "テレビやモニターの画面がちらついたり、音声が途切れたりする場合は、HDMIケーブルが「ウルトラハイスピードHDMIケー"
    "ブル」であることを確認してください。"};
const BilingualText kShowDetailedResults{"[Show detailed results]", "[結果の詳細を表示する]"};

const QString kHomeRoute = QStringLiteral("/home");
const QString kHdmiSetupRoute = QStringLiteral("/home/self_diagnostic/hdmi_setup");
const QString kRunRoute = QStringLiteral("/home/self_diagnostic/run");
const QString kInitialResultRoute = QStringLiteral("/home/self_diagnostic/initial_result");

constexpr int kResultsStep = 4;
constexpr int kDoneStep = 6;
constexpr QRgb kWarningOrange = 0xFFFF9800;

// Read on each call, so lambdas that call it pick up the colour in force at redraw time.
QColor primaryColour() {
    return QColor::fromRgba(myColorPrimary());
}

// Only Japanese or English; it picks the language of the manual and firmware addresses.
QLocale activeLocale() {
    return QLocale(activeLanguageIsJapanese() ? QLocale::Japanese : QLocale::English);
}

// Each failure short-circuits to the same error log and nothing is shown to the user: an empty
// address, no launcher service, an address that cannot be launched, or a launch that returns
// false. An empty address logs just "Could not launch ".
void launch(const QString& address) {
    AppContext& context = AppContext::current();
    const QUrl url(address);
    if (address.isEmpty() || !context.hasService<UrlLauncher>() || !context.service<UrlLauncher>().canLaunch(url) ||
        !context.service<UrlLauncher>().launch(url)) {
        logger().error(QStringLiteral("Could not launch ") + address);
    }
}

// The style is applied after word wrap is set; the label is parented, so the caller only adds it
// to a layout.
QLabel* paragraph(const QString& text, TextStyle style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    style.applyTo(*label);
    return label;
}

// Taken by value, so the caller's style is untouched and only the copy drops to weight 400.
TextStyle regular(TextStyle style) {
    style.weight = 400;
    return style;
}

// A borderless text key in `style`; `colour` overrides the style's colour.
// A blank `height` design pixels high.
QWidget* gap(double height) {
    auto* space = new QWidget;
    // The height is recomputed on every scale change, so gap(12) stays 12 design pixels rather
    // than 12 device pixels.
    followScale(space, [space, height] { space->setFixedHeight(wMaxPx(height)); });
    return space;
}

// A label showing `shape` `size` design pixels large in `colour`, at every scale.
QLabel* iconOf(PaintedIconShape shape, double size, std::function<QColor()> colour, QWidget* parent) {
    auto* icon = new QLabel(parent);
    // The colour is a function called on each redraw, not a fixed value, so a primary-coloured
    // icon follows colour changes.
    const auto draw = [icon, shape, size, colour = std::move(colour)] {
        icon->setPixmap(paintedIcon(shape, wMax(size), colour(), icon->devicePixelRatioF()));
        // The label is fixed to the icon's size, so layouts don't stretch or shrink it.
        icon->setFixedSize(wMaxPx(size), wMaxPx(size));
    };
    followScale(icon, draw);
    // An icon may be drawn in the primary colour, which a colour dot changes while the page shows.
    followPrimaryColour(icon, draw);
    return icon;
}

// A thin line: white under a heading, faint as the divider above the developer tools.
QWidget* rule(QWidget* parent, QRgb colour = 0xFFFFFFFF) {
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    // A plain QWidget paints a style sheet background only with this attribute set.
    line->setAttribute(Qt::WA_StyledBackground);
    // HexArgb keeps the alpha; kDividerColour's 0x1F alpha only survives in this form.
    line->setStyleSheet(QStringLiteral("background: %1;").arg(QColor::fromRgba(colour).name(QColor::HexArgb)));
    return line;
}

constexpr QRgb kDividerColour = 0x1FFFFFFF;

// A heading with a thin white rule under it, and an optional key at its right end.
QWidget* sectionHeader(const QString& title, QPushButton* trailing, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    followScale(column, [column] { column->setSpacing(wMaxPx(2)); });
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(title, box);
    MyTextStyles::displaySettingAddDevice().applyTo(*label);
    row->addWidget(label);
    row->addStretch(1);
    // With no key, the stretch still holds the title at the left.
    if (trailing != nullptr) row->addWidget(trailing);
    column->addLayout(row);
    column->addWidget(rule(box));
    return box;
}

QPushButton* footerButton(const QString& label, bool primary, QWidget* parent) {
    auto* button = new QPushButton(label, parent);
    button->setCursor(Qt::PointingHandCursor);
    followScale(button, [button] { button->setFixedHeight(wMaxPx(48)); });
    // Expanding width, with stretch 1 for each key in the footer row, splits the row evenly
    // between two keys.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A primary key takes the positive style in the current primary colour, reapplied when it
    // changes, with black text. Any other key takes the negative style.
    if (primary) {
        followPrimaryColour(button,
                            [button] { MyElevatedButtonStyles::positive(primaryColour()).applyTo(*button); });
        TextStyle label = MyTextStyles::displayMedium();
        label.color = Qt::black;
        label.applyTo(*button);
    } else {
        MyElevatedButtonStyles::negative().applyTo(*button);
        MyTextStyles::displayMedium().applyTo(*button);
    }
    return button;
}

// Only these two checks can move on by themselves once audio is heard.
bool isAudioCheck(SelfDiagnosticId id) {
    return id == SelfDiagnosticId::audioInputHDMI || id == SelfDiagnosticId::audioInputTV;
}

}  // namespace

SelfDiagnosticDetailScreen::SelfDiagnosticDetailScreen(std::optional<SelfDiagnosticId> id, QWidget* parent)
    : QWidget(parent), id_(id) {
    setObjectName(QStringLiteral("SelfDiagnosticDetailScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The templates must exist before refresh(), which reads _items.first().
    _buildItems();
    refresh();
    // Any change in the view model, such as audio arriving or another set being selected, reruns
    // the choice of page.
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { refresh(); });
}

void SelfDiagnosticDetailScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // After the base handler, so a page uncovered again re-reads the state and may rebuild or move
    // on.
    refresh();
}

void SelfDiagnosticDetailScreen::_buildItems() {
    // The texts keep the language in force when the page opened.
    _items = buildSelfDiagnosticTemplates();
}

// When no template matches, the first template is shown. Traced: no id, current failure
// audioInputTV with its template present, and an audio channel other than unknown. That gives
// shown = audioInputTV and audio = true, so the left key reads "Next" and an advance is scheduled.
void SelfDiagnosticDetailScreen::refresh() {
    const SelfDiagnosticId current = selfDiagnosticModule()._currentFailIdOr();
    const bool success = id_ ? *id_ == SelfDiagnosticId::success : current == SelfDiagnosticId::success;
    SelfDiagnosticId shown = SelfDiagnosticId::success;
    if (!success) {
        shown = _items.first().id;
        // The loop does not break, so if ids repeat, the last matching template wins.
        for (const SelfDiagnosticTemplate& item : _items) {
            if (item.id == id_.value_or(current)) shown = item.id;
        }
    }
    const bool audio = !success && isAudioCheck(shown) &&
                       zebControlViewModelProvider().state().currentAudioChannel() != AudioChannel::unknown;
    // A change in audio alone does not rebuild, so open sections and the scroll state survive;
    // only the left key's label changes.
    const bool rebuild = !built_ || success != showsSuccess_ || shown != shownId_;
    showsSuccess_ = success;
    shownId_ = shown;
    audioPresent_ = audio;
    if (rebuild) build();
    applyLeftLabel();
    // Runs on every refresh; the advanceScheduled_ flag keeps it to one queued advance.
    if (audioPresent_) scheduleAdvance();
}

void SelfDiagnosticDetailScreen::build() {
    // Every widget pointer is cleared, because the old widgets go with the old guard. The variant
    // built next sets only its own, so on the success page, for instance, leftButton_ stays null.
    built_ = true;
    illustration_ = nullptr;
    causesToggle_ = nullptr;
    causes_ = nullptr;
    skipButtons_.clear();
    manualLink_ = nullptr;
    diagramToggle_ = nullptr;
    checklist_ = nullptr;
    firmwareUpdateButton_ = nullptr;
    firmwareLink_ = nullptr;
    leftButton_ = nullptr;
    finishButton_ = nullptr;
    detailedResultsButton_ = nullptr;
    failIdEditorButton_ = nullptr;
    // Not deleted here: the rebuild may come from a tap inside the old page.
    if (guard_) {
        // Taken out of the layout and hidden at once, so the new guard stands in its place in the
        // same pass.
        layout()->removeWidget(guard_);
        guard_->hide();
        guard_->deleteLater();
    }

    SelfDiagnosticConnectivityGuardScreen::Options options;
    if (showsSuccess_) {
        options.title = kResultTitle.text();
        options.body = _buildSuccessScreen();
        options.buttonLabel = kResultFinish.text();
        options.onPressed = [this] {
            // The success page's own key closes this page.
            if (Navigator* navigator = navigatorOf(this)) navigator->pop();
        };
        options.emphasis = true;
        options.header = new SelfDiagnosticProgress(kDoneStep);
    } else {
        // The same fallback to the first template as in refresh(), so build() and refresh() agree
        // on the template.
        const SelfDiagnosticTemplate* item = &_items.first();
        for (const SelfDiagnosticTemplate& candidate : _items)
            if (candidate.id == shownId_) item = &candidate;
        options.title = item->title;
        options.body = buildFailureBody(*item);
        options.header = new SelfDiagnosticProgress(kResultsStep);
    }
    guard_ = new SelfDiagnosticConnectivityGuardScreen(options, this);
    // A failure page gives the guard no label and no handler; its own footer keys do the
    // navigating.
    if (!showsSuccess_) guard_->setButton(std::nullopt, {});
    layout()->addWidget(guard_);
}

// Built top to bottom: the illustration, the finding with a warning icon, the common causes, the
// manual link and diagram toggle, then the remedies. A firmware section follows for
// recommendFirmwareUpdate only, then the footer keys and the developer tools or a spacer.
QWidget* SelfDiagnosticDetailScreen::buildFailureBody(const SelfDiagnosticTemplate& item) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    illustration_ = new SelfDiagnosticIllustration(item, body);
    column->addWidget(illustration_);

    column->addWidget(gap(12));
    auto* finding = new QHBoxLayout;
    followScale(finding, [finding] { finding->setSpacing(wMaxPx(8)); });
    QLabel* warning = iconOf(
        PaintedIconShape::warningTriangle, 48, [] { return QColor::fromRgba(kWarningOrange); }, body);
    finding->addWidget(warning, 0, Qt::AlignVCenter);
    finding->addWidget(paragraph(item.message, MyTextStyles::displayMediumClip(), body), 1);
    column->addLayout(finding);

    column->addWidget(gap(24));
    causesToggle_ = selfDiagnosticTextButton(QString(), MyTextStyles::displayMedium, body);
    causesToggle_->setObjectName(QStringLiteral("causesToggle"));
    connect(causesToggle_, &QPushButton::clicked, this, [this] { toggleCauses(); });
    column->addWidget(sectionHeader(kCommonCauses.text(), causesToggle_, body));
    column->addWidget(gap(4));
    // causesShown_ is a member starting true, so causes start open, and a rebuild keeps whatever
    // the user last chose.
    causes_ = new AnimatedVisibility(causesShown_, _buildCausesList(item.causes), body);
    column->addWidget(causes_);
    causesToggle_->setText(QLatin1Char('[') + (causesShown_ ? kHide : kShow).text() + QLatin1Char(']'));

    column->addWidget(gap(24));
    manualLink_ = selfDiagnosticTextButton(kOpenManual.text(), MyTextStyles::displayLinkManualUrl, body);
    manualLink_->setObjectName(QStringLiteral("manualLink"));
    const auto markLink = [link = manualLink_] {
        link->setIcon(QIcon(
            paintedIcon(PaintedIconShape::openInNew, wMax(20), primaryColour(), link->devicePixelRatioF())));
        link->setIconSize(QSize(wMaxPx(20), wMaxPx(20)));
    };
    followScale(manualLink_, markLink);
    // The mark is drawn in the primary colour, which a colour dot changes while the page shows.
    QObject::connect(&myColorPrimaryProvider(), &StateNotifierBase::changed, manualLink_, markLink);
    // Right-to-left puts the icon after the text.
    manualLink_->setLayoutDirection(Qt::RightToLeft);
    const TavrionModel& set = zebControlViewModelProvider().state();
    // Computed once per build for the set selected then; the key launches that address even if the
    // selection changes before a rebuild.
    const QString manual = ModelResources::instructionManualUrl(set.model(), set.region(), activeLocale());
    connect(manualLink_, &QPushButton::clicked, this, [manual] { launch(manual); });
    column->addWidget(manualLink_, 0, Qt::AlignHCenter);
    diagramToggle_ = new HdmiDiagramToggle(kShowDiagram.text(), kHideDiagram.text(), body);
    column->addWidget(diagramToggle_);

    column->addWidget(gap(24));
    column->addWidget(sectionHeader(kTryTheFollowing.text(), nullptr, body));
    column->addWidget(gap(4));
    checklist_ = new RemediesChecklist(item.remedies, item.id, body);
    column->addWidget(checklist_);

    if (item.id == SelfDiagnosticId::recommendFirmwareUpdate) {
        column->addWidget(gap(16));
        column->addWidget(_buildFirmwareUpdateSection());
        column->addWidget(gap(32));
    }
    column->addWidget(gap(48));
    column->addWidget(_buildFooterButtons(item));
    column->addWidget(_buildInitialResultButton());
    return body;
}

QWidget* SelfDiagnosticDetailScreen::_buildCausesList(const QList<CauseEntry>& causes) {
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    followScale(column, [column] {
        column->setContentsMargins(wMaxPx(8), 0, 0, 0);
        column->setSpacing(wMaxPx(4));
    });
    for (const CauseEntry& cause : causes) {
        column->addWidget(paragraph(QStringLiteral("• ") + cause.text, regular(MyTextStyles::displayMediumClip()), list));
        if (!cause.skippable) continue;
        auto* skip = selfDiagnosticTextButton(kSkip.text(), MyTextStyles::displaySelfDiagnosticGoNext, list);
        skip->setObjectName(QStringLiteral("skip"));
        connect(skip, &QPushButton::clicked, this, [this] { _skipCurrentDiagnosticAndAdvance(); });
        column->addWidget(skip, 0, Qt::AlignLeft);
        skipButtons_ << skip;
    }
    return list;
}

QWidget* SelfDiagnosticDetailScreen::_buildFooterButtons(const SelfDiagnosticTemplate& item) {
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    followScale(row, [row] { row->setSpacing(wMaxPx(12)); });
    const bool firmware = item.id == SelfDiagnosticId::recommendFirmwareUpdate;
    // Primary unless this is the firmware item, where the update key carries the emphasis. The
    // label is left empty here; refresh() sets it through applyLeftLabel() right after build().
    leftButton_ = footerButton(QString(), !firmware, footer);
    leftButton_->setObjectName(QStringLiteral("leftButton"));
    const bool rerunNeedsSetup = item.rerunNeedsSetup;
    // rerunNeedsSetup is copied into the lambda, so the key does not depend on the template
    // outliving the build.
    connect(leftButton_, &QPushButton::clicked, this, [this, rerunNeedsSetup] { onLeftPressed(rerunNeedsSetup); });
    finishButton_ = footerButton(kFinish.text(), false, footer);
    finishButton_->setObjectName(QStringLiteral("finishButton"));
    connect(finishButton_, &QPushButton::clicked, this, [this] { finishWizard(); });
    row->addWidget(leftButton_, 1);
    row->addWidget(finishButton_, 1);
    return footer;
}

QWidget* SelfDiagnosticDetailScreen::_buildFirmwareUpdateSection() {
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const TavrionModel set = zebControlViewModelProvider().state();
    // With new firmware available, the section is a single update key. Otherwise it is a heading
    // and a link to the download address.
    if (set.isNewFirmwareAvailable()) {
        firmwareUpdateButton_ = footerButton(kUpdateFirmware.text(), true, section);
        firmwareUpdateButton_->setObjectName(QStringLiteral("firmwareUpdateButton"));
        followScale(firmwareUpdateButton_,
                    [button = firmwareUpdateButton_] { button->setFixedSize(wMaxPx(300), wMaxPx(48)); });
        connect(firmwareUpdateButton_, &QPushButton::clicked, this, [this] {
            // Read when the key is pressed, not at build, and before the pop, so the download page
            // is for the set selected at that moment.
            const TavrionModel selected = zebControlViewModelProvider().state();
            if (Navigator* navigator = navigatorOf(this)) navigator->popUntilNamed(kHomeRoute);
            firmwareUpdateServiceProvider().openDownloadPage(selected);
        });
        column->addWidget(firmwareUpdateButton_, 0, Qt::AlignHCenter);
        return section;
    }
    column->addWidget(paragraph(kFirmwareSupportSite.text(), MyTextStyles::displayMedium(), section), 0,
                      Qt::AlignHCenter);
    column->addSpacing(6);
    // Captured by value below, so the link opens the address computed at build time.
    const QString address = ModelResources::firmwareDownloadUrl(set.model(), activeLocale());
    firmwareLink_ = new WrappedLinkButton(address, MyTextStyles::displayUrl(), section);
    firmwareLink_->setObjectName(QStringLiteral("firmwareLink"));
    // The address is drawn in the primary colour, which a colour dot changes while the page shows.
    followPrimaryColour(firmwareLink_, [link = firmwareLink_] { MyTextStyles::displayUrl().applyTo(*link); });
    connect(firmwareLink_, &QPushButton::clicked, this, [address] { launch(address); });
    column->addWidget(firmwareLink_, 0, Qt::AlignHCenter);
    return section;
}

QWidget* SelfDiagnosticDetailScreen::_buildInitialResultButton() {
    // Tools only on a routed page with the debug display on. Otherwise a 48-pixel gap keeps the
    // spacing under the footer.
    if (id_ || !globalState().diagnosticDebugDisplay) return gap(48);
    auto* tools = new QWidget;
    auto* column = new QVBoxLayout(tools);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    addDetailedResultsButton(column, tools);
    column->addWidget(gap(8));
    // The free function, not this class's getter, makes the key.
    failIdEditorButton_ = ::failIdEditorButton(tools);
    column->addWidget(failIdEditorButton_, 0, Qt::AlignHCenter);
    return tools;
}

QWidget* SelfDiagnosticDetailScreen::_buildSuccessScreen() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(gap(48));
    // Passed as a function, so the check mark is repainted in the new primary colour when it
    // changes.
    QLabel* icon = iconOf(PaintedIconShape::checkCircle, 100, primaryColour, body);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addWidget(gap(24));
    auto* completed = paragraph(kCompleted.text(), MyTextStyles::displaySettingAddDevice(), body);
    completed->setAlignment(Qt::AlignHCenter);
    column->addWidget(completed);
    column->addWidget(gap(48));
    auto* note = paragraph(kCableNote.text(), regular(MyTextStyles::displayMediumClip()), body);
    note->setAlignment(Qt::AlignHCenter);
    column->addWidget(note);
    // The success page opened from the detailed results is itself a result line: no tools there.
    if (!id_ && globalState().diagnosticDebugDisplay) addDetailedResultsButton(column, body);
    return body;
}

void SelfDiagnosticDetailScreen::addDetailedResultsButton(QVBoxLayout* column, QWidget* parent) {
    column->addWidget(gap(48));
    // A faint divider, not the white heading rule, separates the tools from the result.
    column->addWidget(rule(parent, kDividerColour));
    column->addWidget(gap(16));
    detailedResultsButton_ =
        selfDiagnosticTextButton(kShowDetailedResults.text(), MyTextStyles::displaySubtitle, parent);
    connect(detailedResultsButton_, &QPushButton::clicked, this, [this] { openDetailedResults(); });
    column->addWidget(detailedResultsButton_, 0, Qt::AlignHCenter);
}

void SelfDiagnosticDetailScreen::applyLeftLabel() {
    // Null on the success page, which has no footer; audio present means the key advances instead
    // of rerunning.
    if (leftButton_ != nullptr) leftButton_->setText((audioPresent_ ? kNext : kRunAgain).text());
}

void SelfDiagnosticDetailScreen::toggleCauses() {
    causesShown_ = !causesShown_;
    // The visibility and the bracketed label are both driven from the flipped flag, so they cannot
    // disagree.
    causes_->setShown(causesShown_);
    causesToggle_->setText(QLatin1Char('[') + (causesShown_ ? kHide : kShow).text() + QLatin1Char(']'));
}

bool SelfDiagnosticDetailScreen::isOnTop() const {
    // isShownPage takes a non-const pointer; the cast does not change the page.
    return isShownPage(const_cast<SelfDiagnosticDetailScreen*>(this));
}

void SelfDiagnosticDetailScreen::scheduleAdvance() {
    // Set until the page goes or finds itself covered. This keeps repeated refreshes from skipping
    // more than one entry.
    if (advanceScheduled_) return;
    advanceScheduled_ = true;
    // The QPointer lets the queued call see that the page was deleted in the meantime and do
    // nothing.
    const QPointer<SelfDiagnosticDetailScreen> self(this);
    const auto advance = [self] {
        if (!self) return;
        // A page covered by another (the detailed results) moves on when it is uncovered and rebuilt.
        if (!self->isOnTop()) {
            // Clearing the flag lets the refresh from the next showEvent schedule the advance
            // again.
            self->advanceScheduled_ = false;
            return;
        }
        self->_skipCurrentDiagnosticAndAdvance();
    };
    // After the frame that found the audio.
    if (Scheduler* scheduler = uiScheduler())
        scheduler->singleShot(std::chrono::milliseconds(0), advance);
    else
        QMetaObject::invokeMethod(this, advance, Qt::QueuedConnection);
}

void SelfDiagnosticDetailScreen::_skipCurrentDiagnosticAndAdvance() {
    Navigator* navigator = navigatorOf(this);
    // A page opened with an id leaves the list alone. It pops only if it is the current page, so
    // it never closes a page stacked above it.
    if (id_) {
        if (navigator != nullptr && navigator->currentPage() == this) navigator->pop();
        return;
    }
    // The module is updated before the replacement, so the new page reads the next entry when it
    // refreshes.
    skipCurrentDiagnostic(selfDiagnosticModule());
    if (navigator != nullptr) navigator->pushReplacementNamed(QString::fromLatin1(kSelfDiagnosticDetailRoute));
}

void SelfDiagnosticDetailScreen::onLeftPressed(bool rerunNeedsSetup) {
    Navigator* navigator = navigatorOf(this);
    if (navigator == nullptr) return;
    // Three cases apply. An id page just closes. With audio present, the key moves on like a skip.
    // Otherwise the run is repeated, through the HDMI setup step if the template says a rerun
    // needs it.
    if (id_) {
        navigator->pop();
    } else if (audioPresent_) {
        _skipCurrentDiagnosticAndAdvance();
    } else {
        navigator->pushReplacementNamed(rerunNeedsSetup ? kHdmiSetupRoute : kRunRoute);
    }
}

void SelfDiagnosticDetailScreen::finishWizard() {
    // The predicate accepts no route.
    if (Navigator* navigator = navigatorOf(this)) navigator->popUntil([](const Route&) { return false; });
}

void SelfDiagnosticDetailScreen::openDetailedResults() {
    // A covered page ignores the tap, so a second tap cannot push the detailed results twice.
    if (!isOnTop()) return;
    navigatorOf(this)->pushNamed(kInitialResultRoute);
}
