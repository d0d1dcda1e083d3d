/*
 * Builds the top page: a title, a hint, a link to the model's firmware web page, a path field with
 * a "Select files" button, a line giving the reason a file was refused, and Next. The path text is
 * copied into the section-owned TextEditingController on every user edit and rewritten from the
 * service state on every refresh, so it survives when pages are rebuilt. Picking a file goes
 * through the service behind a shared picking flag and the loading veil. Next calls the service
 * and is enabled only while the state reports a valid file. The link is redrawn whenever the
 * primary colour changes, and it opens through the UrlLauncher service by mouse or by keys.
 */
#include "view/firmware/firmware_update_screen_portal.h"

#include "core/bilingual_text.h"
#include "model/managers/tavrion_list_manager.h"
#include "platform/url_launcher.h"
#include "services/model_resources.h"
#include "view/common/input/key_activation.h"
#include "view/common/text/my_text_styles.h"
#include "view/firmware/firmware_section_flags.h"
#include "view/firmware/firmware_update_container.h"
#include "view/firmware/firmware_update_screen.h"
#include "view_model/color_roles.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/loading_notifier.h"
#include "view_model/my_color_primary_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kTitle{"Firmware update", "ファームウェアの更新"};
constexpr BilingualText kHint{
    "Occasionally, Corvana may release updated firmware for this system that may add or improve the way a "
    "feature operates. These updates are available free of charge.\nFor more details, refer to the following "
    "website.",
    "Corvanaは、機能の追加や改善のために、このシステムの新しいファームウェアを公開することがあります。更新は無料で"
    "ご利用いただけます。\n詳しくは次のウェブサイトをご覧ください。"};
constexpr BilingualText kSelectFiles{"Select files", "ファイルを選択"};
constexpr BilingualText kNext{"Next", "次へ"};

// Why the picked file was not taken, as the user can act on it.
constexpr BilingualText kUnreadable{
    "The selected file could not be read. Please check the file and select it again.",
    "選択したファイルを読み込めませんでした。ファイルを確認して、もう一度選択してください。"};
constexpr BilingualText kNotFirmware{
    "The selected file is not a firmware file. Please select the firmware file (.bin) for your product.",
    "選択したファイルはファームウェアファイルではありません。お使いの製品のファームウェアファイル（.bin）を選択してください。"};
constexpr BilingualText kDamaged{
    "The selected firmware file is damaged or incomplete. Please download it again.",
    "選択したファームウェアファイルは壊れているか、不完全です。もう一度ダウンロードしてください。"};
constexpr BilingualText kUnknownFileVersion{
    "This application cannot read this version of firmware file. Please use the latest version of the "
    "application.",
    "このバージョンのファームウェアファイルは、このアプリケーションでは読み込めません。"
    "最新のアプリケーションをご利用ください。"};
constexpr BilingualText kOtherModel{
    "The selected firmware file is made for another model or edition. Please select the firmware file for your "
    "product.",
    "選択したファームウェアファイルは、別のモデルまたはエディション用です。"
    "お使いの製品のファームウェアファイルを選択してください。"};
// Light red: at least 4.5:1 against the card in every edition.
constexpr QRgb kRefusalColor = 0xFFFF8A80;

// Maps each refusal to its message; none, and any value not listed, gives an empty string, which
// refresh uses to hide the label.
QString refusalText(FirmwareFileRefusal refusal) {
    switch (refusal) {
        case FirmwareFileRefusal::none:
            break;
        case FirmwareFileRefusal::unreadable:
            return kUnreadable.text();
        case FirmwareFileRefusal::notFirmware:
            return kNotFirmware.text();
        case FirmwareFileRefusal::damaged:
            return kDamaged.text();
        case FirmwareFileRefusal::unknownFileVersion:
            return kUnknownFileVersion.text();
        case FirmwareFileRefusal::otherModel:
            return kOtherModel.text();
    }
    return {};
}

// Only Japanese or English is produced, matching the two texts of each BilingualText.
QLocale activeLocale() {
    return activeLanguageIsJapanese() ? QLocale(QLocale::Japanese) : QLocale(QLocale::English);
}

}  // namespace

QString getFirmwareDownloadUrl(Model model) {
    // When no set is registered, the argument is ignored and the fixed model's address is used.
    const Model shown = TavrionListManager::instance().isEmpty() ? Model::xvq50 : model;
    return ModelResources::firmwareDownloadUrl(shown, activeLocale());
}

FirmwareUpdateScreenPortal::FirmwareUpdateScreenPortal(TextEditingController& pathController, QWidget* parent)
    : FirmwarePage(FirmwareUpdateScreenType::top, parent), pathController_(pathController) {
    QWidget* body = nullptr;
    auto* column = firmwareBodyColumn(body, 10);
    auto* title = new QLabel(kTitle.text());
    MyTextStyles::displayScreenTitle().applyTo(*title);
    column->addWidget(title);
    auto* hint = new QLabel(kHint.text());
    hint->setWordWrap(true);
    MyTextStyles::displayHint().applyTo(*hint);
    column->addWidget(hint);

    // The address is computed once, from the model at construction time; the colour handler reuses
    // this captured url, so later model changes do not alter the link while the page exists.
    const QString url = getFirmwareDownloadUrl(zebControlViewModelProvider().state().model());
    // Starts as the plain address; showLink then replaces it with the styled anchor.
    link_ = new QLabel(url);
    link_->setObjectName(QStringLiteral("firmwareLink"));
    link_->setWordWrap(true);
    link_->setCursor(Qt::PointingHandCursor);
    // Lets a mouse click on the anchor emit linkActivated.
    link_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    showLink(url);
    // The link is drawn in the theme's primary colour, which a colour dot changes while the page shows.
    connect(&myColorPrimaryProvider(), &StateNotifierBase::changed, this, [this, url] { showLink(url); });
    // When the context has no UrlLauncher the link does nothing, and the launch result is not used
    // either way.
    const auto open = [](const QString& address) {
        AppContext& context = AppContext::current();
        if (context.hasService<UrlLauncher>()) (void)context.service<UrlLauncher>().launch(QUrl(address));
    };
    connect(link_, &QLabel::linkActivated, this, open);
    // The keyboard reaches the address as the pointer does.
    activateByKeys(*link_, [open, url] { open(url); });
    column->addWidget(link_);

    auto* row = new QHBoxLayout;
    // The field is edited directly or filled by the file picker through the service state.
    field_ = new QLineEdit;
    field_->setObjectName(QStringLiteral("pathField"));
    field_->setStyleSheet(QStringLiteral(
        "QLineEdit { background: transparent; border: none; border-bottom: 1px solid #9E9E9E; color: white; }"));
    // textEdited is emitted only for user edits and not for setText, so the copy done in refresh
    // does not echo back through this handler.
    connect(field_, &QLineEdit::textEdited, this,
            [this](const QString& text) { pathController_.text = text; });
    row->addWidget(field_, 1);
    select_ = new QPushButton(kSelectFiles.text());
    select_->setStyleSheet(QStringLiteral(
        "QPushButton { background: transparent; color: white; border: 1px solid #9E9E9E; border-radius: 4px;"
        " padding: 4px 12px; }"));
    // Clicking goes through _pickFile, which applies the one-dialog-at-a-time guard.
    connect(select_, &QPushButton::clicked, this, [this] { _pickFile(); });
    row->addWidget(select_);
    column->addLayout(row);
    refusal_ = new QLabel;
    refusal_->setObjectName(QStringLiteral("refusal"));
    refusal_->setWordWrap(true);
    // Uses the hint style, but in the refusal colour.
    MyTextStyles::displayHint().withColor(QColor::fromRgba(kRefusalColor)).applyTo(*refusal_);
    column->addWidget(refusal_);
    column->addStretch(1);

    // Next passes no file of its own: the service decides from its state what follows.
    next_ =
        firmwarePrimaryButton(kNext.text(), [] { firmwareUpdateServiceProvider().onPressedNextOnPortal(); });
    // Marked as the primary key; setContent places the body with no left control and Next on the
    // right.
    setPrimaryKey(next_);
    setContent(body, nullptr, next_);

    // After the page is up, not while it is built: a page opened without a chosen file offers no Next,
    // even when a downloaded package is still loaded.
    QMetaObject::invokeMethod(
        this,
        [] {
            // Clears validity only when no path is set; a page opened with a chosen path keeps the
            // service's verdict.
            auto& controller = firmwareUpdateServiceProvider();
            if (controller.state().path.isEmpty()) controller.updateFirmwareFileIsValid(false);
        },
        Qt::QueuedConnection);
}

// The style is applied again before the text is set. The address is HTML-escaped and used as both
// href and visible text, so "a&b" becomes "a&amp;b" in both; the colour is the current primary
// text colour.
void FirmwareUpdateScreenPortal::showLink(const QString& url) {
    MyTextStyles::displayUrl().applyTo(*link_);
    link_->setText(QStringLiteral("<a href=\"%1\" style=\"color: %2\">%1</a>")
                       .arg(url.toHtmlEscaped(), myColorPrimaryText().name()));
}

void FirmwareUpdateScreenPortal::refresh(const FirmwareUpdateState& state) {
    // The controller is set from the state even when nothing changed, so the path kept by the
    // section always follows the service.
    pathController_.text = state.path;
    // The field is rewritten only on a difference, so a refresh with the same path leaves the
    // user's cursor and selection alone.
    if (field_->text() != state.path) field_->setText(state.path);
    // Next is enabled exactly while the state reports a valid file.
    next_->setEnabled(state.firmwareFileIsValid);
    const QString reason = refusalText(state.fileRefusal);
    if (refusal_->text() != reason) refusal_->setText(reason);
    // An empty reason, as for FirmwareFileRefusal::none, hides the line so it takes no room.
    refusal_->setVisible(!reason.isEmpty());
}

void FirmwareUpdateScreenPortal::_pickFile() {
    auto& flags = FirmwareSectionFlags::instance();
    // The picking flag is shared through FirmwareSectionFlags, so a second press while the open
    // dialog is up returns here without effect.
    if (flags.picking) return;
    flags.picking = true;
    // The veil is raised before the service call, and the completion callback is the only place
    // that lowers it and clears the flag.
    loadingProvider().update(true);
    firmwareUpdateServiceProvider().onPressedSelectFile([] {
        FirmwareSectionFlags::instance().picking = false;
        loadingProvider().update(false);
    });
}
