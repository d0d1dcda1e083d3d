/*
 * Builds the firmware banner: a primary-coloured key with a small cross laid inside its right end,
 * shown or hidden by shouldShow applied to a stored copy of the set's record. Visibility is worked
 * out once at construction and again on every change of the privacy-policy notifier or the control
 * view model, and a view-model change for the same set's uuid first refreshes the stored copy.
 * Pressing the key asks the firmware update service to open the download page for that record. The
 * cross, by pointer or keys, clears the banner's visible flag in the view model and shows a hint.
 */
#include "view/firmware/new_firmware_update_available_button.h"

#include "core/bilingual_text.h"
#include "core/snack_bar_host.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/controls/snack_bar_host_for.h"
#include "view/common/input/key_activation.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view_model/color_roles.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/privacy_policy_agreement_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kLabel{"New firmware is available.", "新しいファームウェアがあります。"};
constexpr BilingualText kLater{"You can update it once in the Settings > Product Information menu.",
                               "設定＞製品情報 メニューでファームウェアを更新できます。"};

// The small cross at the banner's right end.
class CloseIcon : public QWidget {
public:
    explicit CloseIcon(QWidget* parent) : QWidget(parent) {
        setFixedSize(wMaxPx(16), wMaxPx(16));
        setCursor(Qt::PointingHandCursor);
    }
    std::function<void()> onPressed;

protected:
    // The cross fills the widget less 4 px on each side; with wMaxPx(16) at 16, one stroke runs
    // from (4,4) to (12,12) and the other from (12,4) to (4,12).
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
        const QRectF box = QRectF(rect()).adjusted(4, 4, -4, -4);
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
    }
    // Acts on release; if no handler has been set, the release does nothing.
    void mouseReleaseEvent(QMouseEvent*) override {
        if (onPressed) onPressed();
    }
};

}  // namespace

NewFirmwareUpdateAvailableButton::NewFirmwareUpdateAvailableButton(const TavrionModel& record, QWidget* parent)
    : QWidget(parent), record_(record) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    button_ = new QPushButton(kLabel.text());
    button_->setObjectName(QStringLiteral("newFirmwareButton"));
    button_->setMinimumHeight(wMaxPx(32));
    MyTextStyles::newFirmwareFound().applyTo(*button_);
    // The key is drawn in the primary colour, which a colour dot changes while it shows, and its label
    // in black or white, whichever reads better on it; the label's colour is written into the style,
    // which the window's next polish keeps.
    followPrimaryColour(button_, [button = button_] {
        const QColor primary = QColor::fromRgba(myColorPrimary());
        ButtonStyle style = MyElevatedButtonStyles::newFirmware(primary);
        style.foreground = labelColourOn(halfPrimaryGround(primary));
        style.applyTo(*button);
    });
    connect(button_, &QPushButton::clicked, this, [this] { onPressed(); });
    column->addWidget(button_);
    column->addSpacing(16);

    // The icon is a child of the key, placed by a layout set on the key itself, so it sits inside
    // the key: pushed right by the stretch, 8 px from its edge and vertically centred.
    auto* icon = new CloseIcon(button_);
    icon->onPressed = [this] { onClosePressed(); };
    // The keyboard puts the banner away as the pointer does.
    activateByKeys(*icon, [this] { onClosePressed(); });
    close_ = icon;
    new MyTooltip(close_, kLater.text());
    auto* inner = new QHBoxLayout(button_);
    inner->setContentsMargins(0, 0, 8, 0);
    inner->addStretch(1);
    inner->addWidget(close_, 0, Qt::AlignVCenter);

    connect(&privacyPolicyAgreementNotifier(), &StateNotifierBase::changed, this, [this] { applyVisibility(); });
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] {
        const TavrionModel& selected = zebControlViewModelProvider().state();
        // A change for another set still triggers a recheck but leaves the stored record as it
        // was.
        if (selected.uuid() == record_.uuid()) record_ = selected;
        applyVisibility();
    });
    applyVisibility();
}

bool NewFirmwareUpdateAvailableButton::shouldShow(const TavrionModel& record) {
    // All five conditions must hold; for example, new firmware that is known while the transmitter
    // is in any state other than ready still leaves the banner hidden.
    return record.isNewFirmwareAvailable() && record.isNewFirmwareAvailableButtonVisible() &&
           record.neckspeakerConnected() && record.transmitterConnectionState() == ZebConnectionState::ready &&
           privacyPolicyAgreementNotifier().state();
}

void NewFirmwareUpdateAvailableButton::applyVisibility() {
    // Hidden, the banner takes no room at all.
    setVisible(shouldShow(record_));
}

void NewFirmwareUpdateAvailableButton::onPressed() {
    firmwareUpdateServiceProvider().openDownloadPage(record_);
}

void NewFirmwareUpdateAvailableButton::onClosePressed() {
    // The banner is not hidden here directly; it goes only when a view-model change brings a
    // record for this set whose visible flag is false.
    zebControlViewModelProvider().updateNewFirmwareAvailableButtonVisible(false);
    // With no snack-bar host, the flag is still cleared but no hint appears; hiding the current
    // snack bar first makes the hint replace it instead of waiting behind it.
    if (SnackBarHost* messages = snackBarHostFor(this)) {
        messages->hideCurrentSnackBar();
        messages->showSnackBar({kLater.text(), std::nullopt}, kHintDuration);
    }
}
