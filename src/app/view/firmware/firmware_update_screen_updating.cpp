/*
 * Builds the pages shown after the connect step: update progress, up to date, did not complete,
 * update the neck speaker from a computer, and the choice among registered sets. Each page builds
 * its layout once in its constructor and rewrites its texts, and in some cases its buttons, in
 * refresh from the firmware update service state. The buttons call back into the service, which
 * changes the state's page kind and so makes the section swap pages. On the progress page, the
 * single button on the right is swapped through replaceButton only when its label changes. The set
 * list page pairs each registered set with a radio button and a status line, and asks for
 * confirmation before starting.
 */
#include "view/firmware/firmware_update_screen_updating.h"

#include "core/bilingual_text.h"
#include "model/managers/tavrion_list_manager.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/auto_size_label.h"
#include "view/common/text/my_text_styles.h"
#include "view/firmware/firmware_update_container.h"
#include "view/firmware/firmware_update_download_screen.h"
#include "view_model/color_roles.h"
#include "view_model/firmware/firmware_update_service.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kUpdatingTransmitter{"Updating transmitter firmware.",
                                             "送信機のファームウェアを更新しています。"};
constexpr BilingualText kTransmitterComplete{"Transmitter firmware update is complete.",
                                             "送信機のファームウェアの更新が完了しました。"};
constexpr BilingualText kUpdatingNeckspeaker{"Updating the firmware of my wireless neck speaker.",
                                             "ワイヤレスネックスピーカーのファームウェアを更新しています。"};
constexpr BilingualText kNeckspeakerComplete{
    "Wireless neck speaker firmware update is complete.",
    "ワイヤレスネックスピーカーのファームウェアの更新が完了しました。"};
constexpr BilingualText kDoNotUnplug{
    "Please do not unplug the USB cable or stop the application during firmware update. These operations may "
    "cause malfunction.\nPlease wait for a while until the firmware update is completed.",
    "ファームウェアの更新中は、USBケーブルを抜いたり、アプリケーションを終了したりしないでください。故障の原因となる"
    "ことがあります。\nファームウェアの更新が完了するまで、しばらくお待ちください。"};
// While the part writes an image it has received whole, which may take long with nothing moving.
constexpr BilingualText kTransmitterWriting{
    "The transmitter is writing the firmware. This may take a while.\nKeep the transmitter connected and do not "
    "unplug the USB cable until the update is complete.",
    "送信機がファームウェアを書き込んでいます。しばらく時間がかかることがあります。\n更新が完了するまで、送信機を接続した"
    "ままにし、USBケーブルを抜かないでください。"};
constexpr BilingualText kNeckspeakerWriting{
    "The wireless neck speaker is writing the firmware. This may take a while.\nKeep the wireless neck speaker "
    "connected and do not unplug the USB cable until the update is complete.",
    "ワイヤレスネックスピーカーがファームウェアを書き込んでいます。しばらく時間がかかることがあります。\n更新が完了するま"
    "で、ワイヤレスネックスピーカーを接続したままにし、USBケーブルを抜かないでください。"};
constexpr BilingualText kNextNeckspeaker{"Next, update the firmware of wireless neck speaker.",
                                         "次に、ワイヤレスネックスピーカーのファームウェアを更新します。"};
constexpr BilingualText kNext{"Next", "次へ"};
constexpr BilingualText kClose{"Close this application", "アプリケーションを終了する"};
constexpr BilingualText kTransmitterUpToDate{"Transmitter firmware is up to date.",
                                             "送信機のファームウェアは最新です。"};
constexpr BilingualText kNeckspeakerUpToDate{"Wireless neck speaker firmware is up to date.",
                                             "ワイヤレスネックスピーカーのファームウェアは最新です。"};
constexpr BilingualText kUnplugNeckspeaker{
    "Unplug the USB cable from the wireless neck speaker and connect it to the transmitter.",
    "ワイヤレスネックスピーカーからUSBケーブルを抜いて、送信機に接続してください。"};
constexpr BilingualText kDidNotComplete{"Firmware update did not complete.",
                                        "ファームウェアの更新が完了しませんでした。"};
constexpr BilingualText kCheckAdapter{
    "Please check the following and try again from the beginning.\n・Please check that the firmware data is "
    "correct.\n・Please unplug and plug in the AC adapter.",
    "次の点を確認して、はじめからやり直してください。\n・ファームウェアのデータが正しいか確認してください。\n・ACアダプター"
    "を抜き差ししてください。"};
constexpr BilingualText kCheckCable{
    "Please check the following and try again from the beginning.\n・Check if the firmware data is correct.\n"
    "・Remove and reconnect the USB cable.",
    "次の点を確認して、はじめからやり直してください。\n・ファームウェアのデータが正しいか確認してください。\n・USBケーブル"
    "を抜き差ししてください。"};
constexpr BilingualText kLeadPc{
    "New firmware is available for your neck speaker.\n\nPlease update your neck speaker's firmware using a "
    "computer (Windows or Mac).",
    "ネックスピーカーの新しいファームウェアがあります。\n\nコンピューター（WindowsまたはMac）を使って、ネックスピーカー"
    "のファームウェアを更新してください。"};
constexpr BilingualText kLeadPcSteps[] = {
    {"Download and install the TAVRION Engine app on your computer (Windows or Mac).",
     "コンピューター（WindowsまたはMac）にTAVRION Engineアプリをダウンロードしてインストールします。"},
    {"Connect your neck speaker to your computer with the included USB cable.",
     "同梱のUSBケーブルで、ネックスピーカーをコンピューターに接続します。"},
    {"Launch the TAVRION Engine app and follow the on-screen instructions to update the firmware.",
     "TAVRION Engineアプリを起動し、画面の案内に従ってファームウェアを更新します。"},
};
constexpr BilingualText kChoose{
    "Select the transmitter to update. A set that is not in the list can be added with \"Register device\".",
    "更新する送信機を選んでください。一覧にない機器は「機器を登録する」から追加できます。"};
constexpr BilingualText kNotApplicable{"Not applicable for update", "更新対象外です。"};
constexpr BilingualText kConnectTransmitter{"Connect the transmitter.", "送信機を接続してください。"};
constexpr BilingualText kUpToDate{"Firmware is up to date.", "ファームウェアは最新です。"};
constexpr BilingualText kNewAvailable{"New firmware is available.", "新しいファームウェアがあります。"};
constexpr BilingualText kCancel{"Cancel", "キャンセル"};
constexpr BilingualText kUpdateStart{"Update Start", "更新開始"};

// Returns a new word-wrapped label in the given style, with no parent until a layout takes it.
QLabel* wrapped(TextStyle style) {
    auto* label = new QLabel;
    label->setWordWrap(true);
    style.applyTo(*label);
    return label;
}

// The slot holding at most one button, replaced as the state asks.
QWidget* slotBox() {
    // No margins, so the button placed in the box lines up with the page's other buttons.
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    return box;
}

// The old button is deleted later rather than at once, so a click handler still running in it can
// finish. A null next leaves the slot empty. The return value becomes the caller's current button.
QPushButton* replaceButton(QWidget* box, QPushButton* old, QPushButton* next) {
    if (old) old->deleteLater();
    if (next) {
        next->setFixedHeight(firmwareSlotHeight());
        box->layout()->addWidget(next);
        // Shown at once rather than once control returns, so that it can take the focus now.
        next->show();
    }
    return next;
}

void exitApplication() {
    firmwareUpdateServiceProvider().exitApplication();
}

// A missing set counts as USB, so the neck speaker step is offered whenever no set is chosen.
bool isUsbSet(const FirmwareUpdateState& state) {
    return !state.tavrionModel || state.tavrionModel->communicationType() == CommunicationType::usb;
}

}  // namespace

FirmwareProgressBar::FirmwareProgressBar(QWidget* parent) : QWidget(parent) {
    // Four pixels tall: the full-height fill drawn over a two-pixel track.
    setFixedHeight(4);
}

void FirmwareProgressBar::setPercent(int percent) {
    // Out-of-range input is clamped: 150 becomes 100 and -5 becomes 0.
    percent_ = std::clamp(percent, 0, 100);
    update();
}

void FirmwareProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The track is a half-transparent white line in rows 1 and 2.
    painter.fillRect(QRectF(0, 1, width(), 2), QColor(255, 255, 255, 128));
    // The fill covers the full four rows, in proportion to the percentage: a 200-pixel bar at 37
    // percent is filled for 74 pixels.
    painter.fillRect(QRectF(0, 0, width() * percent_ / 100.0, 4), QColor::fromRgba(myColorPrimary()));
}

FirmwareUpdateScreenUpdating::FirmwareUpdateScreenUpdating(QWidget* parent)
    : FirmwarePage(FirmwareUpdateScreenType::updating, parent) {
    QWidget* body = nullptr;
    auto* column = firmwareBodyColumn(body);
    headline_ = new AutoSizeLabel(QString(), MyTextStyles::displayScreenTitle(), 1, 10);
    headline_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    column->addWidget(headline_);
    column->addSpacing(10);
    hint_ = wrapped(MyTextStyles::displayHint());
    column->addWidget(hint_);
    column->addStretch(1);
    bar_ = new FirmwareProgressBar;
    column->addWidget(bar_);
    column->addSpacing(10);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    step_ = new QLabel;
    MyTextStyles::baseTextStyle().applyTo(*step_);
    row->addWidget(step_);
    percent_ = new QLabel;
    MyTextStyles::baseTextStyle().applyTo(*percent_);
    percent_->setFixedWidth(wMaxPx(40));
    percent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(percent_);
    row->addStretch(1);
    column->addLayout(row);
    column->addSpacing(wMax(40));
    // The slot stays empty until the update completes; refresh is what fills it.
    rightSlot_ = slotBox();
    setContent(body, nullptr, rightSlot_);
}

void FirmwareUpdateScreenUpdating::refresh(const FirmwareUpdateState& state) {
    // Any device type other than the transmitter is treated as the neck speaker.
    const bool transmitter = state.deviceType == ZebDeviceType::transmitter;
    const bool complete = transmitter ? state.transmitterUpdateCompleted : state.neckspeakerUpdateCompleted;
    headline_->setText((transmitter ? (complete ? kTransmitterComplete : kUpdatingTransmitter)
                                    : (complete ? kNeckspeakerComplete : kUpdatingNeckspeaker))
                           .text());
    QString hint;
    // Checked in this order: writing (flashing) outranks the general do-not-unplug warning. After
    // completion, the neck speaker hint shows only for the transmitter, when a neck speaker
    // follows and the set is USB; otherwise the hint is empty.
    if (!complete && state.flashing)
        hint = (transmitter ? kTransmitterWriting : kNeckspeakerWriting).text();
    else if (!complete)
        hint = kDoNotUnplug.text();
    else if (transmitter && state.includeNeckspeaker && isUsbSet(state))
        hint = kNextNeckspeaker.text();
    hint_->setText(hint);
    bar_->setPercent(state.progressPercent);
    // Shows the step count before the percentage; for example, step 1 of 2 at 40 percent reads
    // "1/2:" and "40%".
    step_->setText(QStringLiteral("%1/%2:").arg(state.currentUpdateNumber).arg(state.totalUpdateNumber));
    percent_->setText(QStringLiteral("%1%").arg(state.progressPercent));

    QPushButton* next = nullptr;
    if (complete) {
        // Only a finished transmitter update with a neck speaker to follow can lead on; for a set
        // that is not USB, the service's canUpdate check decides.
        bool isNext = transmitter && state.includeNeckspeaker;
        if (isNext && !isUsbSet(state))
            isNext = firmwareUpdateServiceProvider().canUpdate(*state.tavrionModel, false, true);
        const QString label = (isNext ? kNext : kClose).text();
        // When the label is unchanged the existing button is kept, so repeated notices do not
        // rebuild it or take its focus; the primary key was already set when it was made.
        if (button_ && button_->text() == label) return;
        next = firmwarePrimaryButton(
            label, [isNext] { firmwareUpdateServiceProvider().onPressedNextOnUpdating(isNext); });
    } else if (!button_) {
        return;
    }
    button_ = replaceButton(rightSlot_, button_, next);
    setPrimaryKey(button_);
}

FirmwareUpdateScreenUpToDate::FirmwareUpdateScreenUpToDate(QWidget* parent)
    : FirmwarePage(FirmwareUpdateScreenType::upToDate, parent) {
    QWidget* body = nullptr;
    auto* column = firmwareBodyColumn(body);
    headline_ = wrapped(MyTextStyles::displayScreenTitle());
    column->addWidget(headline_);
    column->addSpacing(10);
    hint_ = wrapped(MyTextStyles::displayHint());
    column->addWidget(hint_);
    column->addStretch(1);
    auto* right = slotBox();
    setContent(body, nullptr, right);
    const auto& state = firmwareUpdateServiceProvider().state();
    const bool transmitter = state.deviceType == ZebDeviceType::transmitter;
    // The button is chosen once, from the state at construction; refresh only rewrites texts.
    if (transmitter && state.includeNeckspeaker)
        button_ = firmwarePrimaryButton(kNext.text(),
                                        [] { firmwareUpdateServiceProvider().onPressedNextOnUpToDate(); });
    else if (!transmitter && state.transmitterUpdateCompleted)
        button_ = firmwarePrimaryButton(kClose.text(),
                                        [] { firmwareUpdateServiceProvider().onPressedNextOnUpToDate(); });
    // With neither case the button stays null; replaceButton then adds nothing and the page has no
    // primary key.
    button_ = replaceButton(right, nullptr, button_);
    setPrimaryKey(button_);
}

void FirmwareUpdateScreenUpToDate::refresh(const FirmwareUpdateState& state) {
    const bool transmitter = state.deviceType == ZebDeviceType::transmitter;
    headline_->setText((transmitter ? kTransmitterUpToDate : kNeckspeakerUpToDate).text());
    // The transmitter's hint is empty when no neck speaker follows; the neck speaker's hint is
    // always the unplug instruction.
    if (transmitter)
        hint_->setText(state.includeNeckspeaker ? kNextNeckspeaker.text() : QString());
    else
        hint_->setText(kUnplugNeckspeaker.text());
}

FirmwareUpdateScreenError::FirmwareUpdateScreenError(FirmwareUpdateScreenType kind, QWidget* parent)
    : FirmwarePage(kind, parent) {
    QWidget* body = nullptr;
    auto* column = firmwareBodyColumn(body);
    auto* headline = wrapped(MyTextStyles::displayScreenTitle());
    headline->setText(kDidNotComplete.text());
    column->addWidget(headline);
    column->addSpacing(10);
    text_ = wrapped(MyTextStyles::displayHint());
    column->addWidget(text_);
    column->addStretch(1);
    // The only button quits the application through the service.
    close_ = firmwareSecondaryButton(kClose.text(), exitApplication);
    setPrimaryKey(close_);
    setContent(body, nullptr, close_);
}

void FirmwareUpdateScreenError::refresh(const FirmwareUpdateState& state) {
    // Without a set, or for any model other than XVQ50, the USB cable advice is shown.
    const bool q50 = state.tavrionModel && state.tavrionModel->model() == Model::xvq50;
    text_->setText((q50 ? kCheckAdapter : kCheckCable).text());
}

FirmwareUpdateScreenNeckspeakerLeadPcUpdate::FirmwareUpdateScreenNeckspeakerLeadPcUpdate(QWidget* parent)
    : FirmwarePage(FirmwareUpdateScreenType::neckspeakerLeadPcUpdate, parent) {
    QWidget* body = nullptr;
    auto* column = firmwareBodyColumn(body, 8);
    auto* intro = wrapped(MyTextStyles::baseTextStyle());
    intro->setText(kLeadPc.text());
    column->addWidget(intro);
    column->addSpacing(2);
    int number = 1;
    // Steps are numbered from 1 in the order of kLeadPcSteps, with each number right-aligned in a
    // fixed-width column.
    for (const auto& step : kLeadPcSteps) {
        auto* row = new QHBoxLayout;
        auto* index = new QLabel(QStringLiteral("%1.").arg(number++));
        MyTextStyles::baseTextStyle().applyTo(*index);
        index->setFixedWidth(wMaxPx(12));
        index->setAlignment(Qt::AlignRight | Qt::AlignTop);
        row->addWidget(index);
        row->addSpacing(8);
        auto* text = wrapped(MyTextStyles::baseTextStyle());
        text->setText(step.text());
        row->addWidget(text, 1);
        column->addLayout(row);
    }
    column->addStretch(1);
    // The body is placed in a transparent scroll area, so long text scrolls inside the page and
    // the page background shows through.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    body->setAttribute(Qt::WA_NoSystemBackground);
    body->setStyleSheet(QStringLiteral("background: transparent;"));
    scroll->setWidget(body);
    close_ = firmwarePrimaryButton(kClose.text(), exitApplication);
    setPrimaryKey(close_);
    setContent(scroll, nullptr, close_, 400);
}

void FirmwareUpdateScreenNeckspeakerLeadPcUpdate::refresh(const FirmwareUpdateState& state) {
    // Close shows only when a set is chosen and the service's canUpdate check passes for it.
    close_->setVisible(state.tavrionModel &&
                       firmwareUpdateServiceProvider().canUpdate(*state.tavrionModel, true, false));
}

FirmwareUpdateScreenBleTransmitter::FirmwareUpdateScreenBleTransmitter(QWidget* parent)
    : FirmwarePage(FirmwareUpdateScreenType::transmitterSelect, parent) {
    QWidget* body = nullptr;
    auto* column = firmwareBodyColumn(body, -1);
    auto* instruction = wrapped(MyTextStyles::baseTextStyle());
    instruction->setText(kChoose.text());
    column->addWidget(instruction);
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows_ = new QButtonGroup(this);
    // One radio button and one status line for each registered set, in list order; the button id
    // is the set's index in the list.
    const auto& sets = TavrionListManager::instance().list();
    for (qsizetype i = 0; i < sets.size(); ++i) {
        auto* radio = new QRadioButton(sets[i].name());
        MyTextStyles::baseTextStyle().applyTo(*radio);
        rows_->addButton(radio, static_cast<int>(i));
        rows->addWidget(radio);
        auto* status = wrapped(MyTextStyles::displayHint());
        statusLines_.append(status);
        rows->addWidget(status);
    }
    rows->addStretch(1);
    // Checking the first button in code emits no idClicked, so the service's chosen set is left as
    // it is until the user clicks.
    if (auto* first = rows_->button(0)) first->setChecked(true);
    connect(rows_, &QButtonGroup::idClicked, this, [this](int id) {
        chosen_ = id;
        const auto& sets = TavrionListManager::instance().list();
        // The id is checked against the list as it is now, since the list may have changed since
        // the rows were built.
        if (id >= 0 && id < sets.size()) firmwareUpdateServiceProvider().updateTavrionModel(sets[id]);
    });
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A fixed height with the bar always shown keeps the page height the same whatever the number
    // of sets.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setFixedHeight(wMaxPx(230));
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    list->setStyleSheet(QStringLiteral("background: transparent;"));
    scroll->setWidget(list);
    column->addWidget(scroll);
    column->addStretch(1);
    auto* cancel = firmwareSecondaryButton(
        kCancel.text(), [] { firmwareUpdateServiceProvider().setScreen(FirmwareUpdateScreenType::top); });
    start_ = firmwarePrimaryButton(kUpdateStart.text(), [this] { startUpdate(); });
    setPrimaryKey(start_);
    setContent(body, cancel, start_, 380);
}

void FirmwareUpdateScreenBleTransmitter::refresh(const FirmwareUpdateState& state) {
    auto& controller = firmwareUpdateServiceProvider();
    const auto& sets = TavrionListManager::instance().list();
    // The loop stops at the shorter of the list and the status lines, so a set added after
    // construction gets no line.
    for (qsizetype i = 0; i < sets.size() && i < statusLines_.size(); ++i) {
        const TavrionModel& set = sets[i];
        QString line;
        // Checked in this order: a model and region the service does not accept, a disconnected
        // transmitter, then up to date against new firmware available.
        if (!controller.isModelRegion(set.model(), set.region()))
            line = kNotApplicable.text();
        else if (set.transmitterConnectionState() == ZebConnectionState::disconnected)
            line = kConnectTransmitter.text();
        else
            line = (controller.isUpToDate(set) ? kUpToDate : kNewAvailable).text();
        statusLines_[i]->setText(line);
    }
    // Start is enabled only when a set is chosen and the service's canUpdate check passes for it.
    start_->setEnabled(state.tavrionModel && controller.canUpdate(*state.tavrionModel));
}

void FirmwareUpdateScreenBleTransmitter::startUpdate() {
    const auto record = firmwareUpdateServiceProvider().state().tavrionModel;
    // Nothing happens when no set is chosen.
    if (!record) return;
    showConfirmPowerOffAndWait(this, [record](bool go) {
        // Declining the confirmation changes nothing.
        if (!go) return;
        auto& controller = firmwareUpdateServiceProvider();
        // The set is checked again after confirmation: if the check passes, the transmitter update
        // starts; otherwise the page leads to updating from a computer.
        if (controller.canUpdate(*record, true, false))
            (void)controller.onPressedUpdateStart(ZebDeviceType::transmitter);
        else
            controller.setScreen(FirmwareUpdateScreenType::neckspeakerLeadPcUpdate);
    });
}
