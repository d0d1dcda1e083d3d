/*
 * Guards a self-diagnosis guidance page. While isSetReady holds, it shows the caller's body and
 * bottom button; otherwise it shows an error body whose picture marks the missing part and whose
 * message names it. The constructor wraps everything in a GuidanceBaseScreen, calls refresh once,
 * and calls it again at every view-model change. refresh reduces the record to shown_ (0, 1 or 2)
 * and rebuilds only when that value changes, deleting the error body it replaces. setButton stores
 * the new button and applies it immediately only while the content is on show.
 */
#include "view/frames/self_diagnostic_connectivity_guard_screen.h"

#include "core/bilingual_text.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"
#include "view/frames/guidance_base_screen.h"
#include "view/frames/my_consumer_state.h"
#include "view_model/zeb_control_view_model.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kNeckspeakerMissing{
    "Neck speaker is not connected.\n\nPlease check the connection of the neck speaker.",
    "ネックスピーカーが接続されていません。\n\nネックスピーカーの接続を確認してください。"};
constexpr BilingualText kTransmitterMissing{
    "Transmitter is not connected.\n\nPlease check the connection or power of the transmitter.",
    "送信機が接続されていません。\n\n送信機の接続または電源を確認してください。"};

// The picture of transmitter and neck speaker with the warning triangle over the missing part.
class MissingPartPicture : public QWidget {
public:
    MissingPartPicture(bool transmitterReady, QWidget* parent)
        : QWidget(parent), transmitterReady_(transmitterReady) {
        picture_ = new QLabel(this);
        warning_ = new QLabel(this);
        followScale(this, [this] { applyScale(); });
    }

protected:
    // Both labels' positions depend on the widget's width and height, so they are placed again at
    // every resize.
    void resizeEvent(QResizeEvent*) override { place(); }

private:
    void applyScale() {
        const QPixmap picture =
            AssetImages::a038SettingsQ50TxRx.pixmap(wMax(200), std::nullopt, picture_->devicePixelRatioF());
        picture_->setPixmap(picture);
        // The pixmap is rendered at the label's device pixel ratio, and the label is sized in
        // device-independent pixels, so a high-DPI pixmap is not shown enlarged.
        picture_->setFixedSize(picture.deviceIndependentSize().toSize());
        QColor amber(0xFF, 0xAB, 0x40);
        amber.setAlphaF(0.8);
        warning_->setPixmap(paintedIcon(PaintedIconShape::warningTriangle, wMax(80), amber));
        warning_->setFixedSize(wMaxPx(80), wMaxPx(80));
        // Tall enough that neither the picture nor the triangle is clipped vertically.
        setMinimumHeight(std::max(picture_->height(), warning_->height()));
        place();
    }

    void place() {
        picture_->move((width() - picture_->width()) / 2, (height() - picture_->height()) / 2);
        // Over the neck speaker (the band that leaves `wMax`(95) free at the right) when only it is
        // missing, else over the transmitter (the band that leaves `wMax`(100) free at the left).
        const int top = (height() - warning_->height()) / 2;
        if (transmitterReady_) {
            // Example with width 400 and scaled lengths of 95, 80 and 100 px. When the transmitter
            // is ready, band = 305 and the triangle's x = (305 − 80) / 2 = 112. Otherwise x = 100
            // + (400 − 100 − 80) / 2 = 210.
            const int band = width() - wMaxPx(95);
            warning_->move((band - warning_->width()) / 2, top);
        } else {
            const int bandStart = wMaxPx(100);
            warning_->move(bandStart + (width() - bandStart - warning_->width()) / 2, top);
        }
        // Keeps the triangle painted above the picture.
        warning_->raise();
    }

    bool transmitterReady_;
    QLabel* picture_ = nullptr;
    QLabel* warning_ = nullptr;
};

}  // namespace

SelfDiagnosticConnectivityGuardScreen::SelfDiagnosticConnectivityGuardScreen(Options options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)), body_(options_.body) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    GuidanceBaseScreen::Options frame;
    frame.title = options_.title;
    frame.header = options_.header;
    frame.emphasis = options_.emphasis;
    frame.showBackButton = true;
    frame_ = new GuidanceBaseScreen(frame, this);
    layout->addWidget(frame_);
    // shown_ starts at -1, so this first refresh always installs either the content or an error
    // body.
    refresh();
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { refresh(); });
}

QString SelfDiagnosticConnectivityGuardScreen::errorText(bool transmitterReady) {
    // The set is not ready here, so a ready transmitter means the neck speaker is the part that is
    // missing.
    return (transmitterReady ? kNeckspeakerMissing : kTransmitterMissing).text();
}

QWidget* SelfDiagnosticConnectivityGuardScreen::errorBody(bool transmitterReady) {
    // Built without a parent. refresh hands it to the frame and deletes it itself when it is
    // replaced.
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("errorBody"));
    // Expanding vertically lets the two equal stretches centre the picture and message in the
    // available height.
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addSpacing(60);
    layout->addWidget(new MissingPartPicture(transmitterReady, box));
    layout->addSpacing(40);
    // errorMessage_ points into this box, and refresh clears it when the content returns.
    errorMessage_ = new QLabel(errorText(transmitterReady), box);
    errorMessage_->setWordWrap(true);
    errorMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MyTextStyles::displaySettingAddDevice().applyTo(*errorMessage_);
    layout->addWidget(errorMessage_);
    layout->addStretch(1);
    return box;
}

void SelfDiagnosticConnectivityGuardScreen::refresh() {
    const TavrionModel& record = zebControlViewModelProvider().state();
    const bool transmitterReady = record.transmitterConnectionState() == ZebConnectionState::ready;
    // A ready set gives 0. A ready transmitter with the neck speaker unconnected gives 1. A
    // transmitter that is not ready gives 2, whatever the neck speaker's state.
    const int next = isSetReady(record) ? 0 : (transmitterReady ? 1 : 2);
    // A change that leaves the same case in place rebuilds nothing, so the error body is not
    // recreated at every update.
    if (next == shown_) return;
    shown_ = next;
    // A set that comes and goes must not pile up hidden error bodies: the one replaced is deleted
    // (the caller's body is only put aside, since the caller owns it).
    const QPointer<QWidget> replaced = errorBody_;
    if (next == 0) {
        errorMessage_ = nullptr;
        errorBody_ = nullptr;
        // hasButton_ defaults to true, so the button from the constructor's options shows until
        // setButton removes it.
        frame_->setContent(body_, hasButton_ ? std::optional(options_.buttonLabel) : std::nullopt,
                           options_.onPressed);
    } else {
        errorBody_ = errorBody(transmitterReady);
        frame_->setContent(errorBody_, std::nullopt, {});
    }
    // The old error body is deleted only after the frame has been given its replacement; a switch
    // from 1 to 2 deletes the previous error body too.
    delete replaced.data();
}

void SelfDiagnosticConnectivityGuardScreen::setButton(std::optional<QString> label, std::function<void()> onPressed) {
    hasButton_ = label.has_value();
    options_.buttonLabel = label.value_or(QString());
    options_.onPressed = std::move(onPressed);
    // While an error body is shown, the button is only stored; the next switch back to content
    // picks it up from options_.
    if (shown_ == 0) frame_->setContent(body_, label, options_.onPressed);
}
