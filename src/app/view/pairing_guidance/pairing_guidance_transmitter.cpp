/*
 * Drives the transmitter step of pairing at header slot 4. The body is rebuilt whenever the
 * control view model changes, reading whether the transmitter is ready and how many neck speakers
 * are connected. "Next" gets an action only while the transmitter is ready; that action starts a
 * PairingWait with the count from the last rebuild and then asks the view model to pair. On a
 * phone the body also lists the registered sets as radio rows, and picking one stores its uuid,
 * rebuilds, and selects it in the view model.
 */
#include "view/pairing_guidance/pairing_guidance_transmitter.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "model/managers/tavrion_list_manager.h"
#include "platform/host_platform.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view/pairing_guidance/pairing_guidance_progress.h"
#include "view/pairing_guidance/pairing_wait.h"
#include "view/setup/guide_step.h"
#include "view_model/my_color_primary_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const BilingualText kIntro{"Next, operate the transmitter.", "次に送信機を操作します。"};
const BilingualText kStep1{"Connect the original transmitter to the computer with a USB cable.",
                           "USBケーブルで元の送信機とパソコンを接続する。"};
const BilingualText kStep2{"Press the 'Next' button to start pairing with the neck speaker.",
                           "「次へ」ボタンでネックスピーカーとのペアリングを開始します。"};
const BilingualText kNext{"Next", "次へ"};
// The phone body: the transmitter is chosen among the registered sets.
const BilingualText kChoose{"Please select the transmitter to connect the neck speaker.",
                            "ネックスピーカーを接続する送信機を選択してください。"};
const BilingualText kNotConnected{"The selected transmitter is not connected.",
                                  "選択されている送信機が接続されていません。"};
const BilingualText kCheckUsb{"Please check if the transmitter and computer are connected via USB cable.",
                              "送信機とパソコンがUSBケーブルで接続されているかを確認してください。"};
const BilingualText kCheckAdapter{"Please check if the AC adapter is connected to the transmitter. (XV-Q50)",
                                  "送信機にACアダプターが接続されているか確認してください。(XV-Q50)"};
// An unscaled row height, used both for each row and, multiplied by the row count, for the list's
// height.
constexpr int kRowHeight = 48;

// A row of the list takes a tap anywhere on it, not only on its circle and name.
class SetRow : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    [[nodiscard]] bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

PairingGuidanceTransmitter::PairingGuidanceTransmitter(QWidget* parent)
    : QWidget(parent),
      phone_(!isDesktopPlatform(hostPlatform())),
      selectedUuid_(zebControlViewModelProvider().state().uuid()) {
    setObjectName(QStringLiteral("PairingGuidanceTransmitter"));
    wait_ = new PairingWait(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    GuidanceBaseScreen::Options options;
    // A placeholder body; the rebuild() call at the end replaces it at once through
    // replacePairingBody, which deletes it later.
    options.body = new QWidget;
    options.buttonLabel = kNext.text();
    frame_ = pairingGuidanceFrame(4, options, this);
    layout->addWidget(frame_);
    // Every change of the view model rebuilds the whole body, set list included, so ready_ and
    // countAtBuild_ always describe the last state seen.
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { rebuild(); });
    rebuild();
}

PairingGuidanceTransmitter::~PairingGuidanceTransmitter() {
    // When the app context is already gone, the provider is not looked up and no disconnect is
    // tried.
    if (AppContext::exists()) disconnect(&zebControlViewModelProvider(), nullptr, this, nullptr);
}

void PairingGuidanceTransmitter::rebuild() {
    const TavrionModel& set = zebControlViewModelProvider().state();
    ready_ = set.transmitterConnectionState() == ZebConnectionState::ready;
    // The count handed to the wait is the one seen at the last rebuild, not the one at the moment
    // "Next" is pressed.
    countAtBuild_ = static_cast<int>(set.numConnectedNeckSpeakers());
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    setScaledMargins(column, {0, 16, 0, 24});
    column->setSpacing(24);
    column->addWidget(guideParagraph(kIntro.text(), body));
    if (phone_) {
        column->addWidget(new GuideStep(1, kChoose.text(), buildSetList(), body));
        QString step2 = kStep2.text();
        // When the set is not ready, the phone's step 2 becomes the not-connected message plus the
        // USB check, and for Model::xvq50 an adapter line as well; for example, not ready with
        // that model gives three lines.
        if (!ready_) {
            step2 = kNotConnected.text() + QLatin1Char('\n') + kCheckUsb.text();
            if (set.model() == Model::xvq50) step2 += QLatin1Char('\n') + kCheckAdapter.text();
        }
        column->addWidget(new GuideStep(2, step2, nullptr, body));
    } else {
        // On desktop step 1 always shows, but step 2 appears only when the transmitter is ready,
        // so a page that is not ready shows just the USB instruction.
        column->addWidget(new GuideStep(1, kStep1.text(), nullptr, body));
        if (ready_) column->addWidget(new GuideStep(2, kStep2.text(), nullptr, body));
    }
    // When the transmitter is not ready the action stays empty, so "Next" keeps its label but has
    // nothing to run.
    std::function<void()> action;
    if (ready_) action = [this] { startPairing(); };
    replacePairingBody(frame_, body, kNext.text(), action);
}

void PairingGuidanceTransmitter::startPairing() {
    // A wait that is already running swallows further presses, so repeated taps start pairing only
    // once.
    if (wait_->isRunning()) return;
    wait_->start(countAtBuild_);
    zebControlViewModelProvider().skyworksPairing();
}

QWidget* PairingGuidanceTransmitter::buildSetList() {
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("setList"));
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // radios_ is cleared because each rebuild makes a new list; without this, rows from earlier
    // bodies would stay in it.
    radios_.clear();
    for (const TavrionModel& set : tavrionListManager().list()) {
        auto* radio = new SetRow(set.name(), list);
        radio->setObjectName(set.uuid());
        radio->setChecked(set.uuid() == selectedUuid_);
        setScaledFixedHeight(radio, kRowHeight);
        setScaledMaximumWidth(radio, 400);
        radio->setCursor(Qt::PointingHandCursor);
        MyTextStyles::baseTextStyle().applyTo(*radio);
        // Each row captures its own uuid by value, so a click reports that row's set even after
        // later rebuilds.
        connect(radio, &QRadioButton::clicked, this, [this, uuid = set.uuid()] { onChanged(uuid); });
        rows->addWidget(radio);
        radios_ << radio;
    }
    // The list is as high as its rows; its bar stays in sight all the same, as on the phone.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("scrollControllerFirmware"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    // The circles are drawn in the theme's colour so the chosen row stands out on the dark page.
    followPrimaryColour(list, [list] {
        list->setStyleSheet(
            QStringLiteral("QWidget { background: transparent; }"
                           "QRadioButton::indicator { width: 12px; height: 12px; border-radius: 8px;"
                           " border: 2px solid #FFFFFF; }"
                           "QRadioButton::indicator:checked { background: %1; border: 2px solid %1; }")
                .arg(QColor::fromRgba(myColorPrimaryProvider().state()).name()));
    });
    scroll->setWidget(list);
    // The row count is taken after the loop. With 3 sets and wMaxPx(48) equal to 48, the area is
    // 144 high and wMaxPx(340) wide; an empty set list gives a height of zero.
    const int rowCount = static_cast<int>(radios_.size());
    followScale(
        scroll, [scroll, rowCount] { scroll->setFixedSize(wMaxPx(340), wMaxPx(kRowHeight) * rowCount); });
    return scroll;
}

void PairingGuidanceTransmitter::onChanged(const QString& uuid) {
    // The uuid is stored before rebuilding so the new list checks the clicked row; selectTavrion
    // then runs, and any change it signals rebuilds again through the constructor's connection.
    selectedUuid_ = uuid;
    rebuild();
    zebControlViewModelProvider().selectTavrion(uuid);
}
