#include "view/home/power_off_button.h"

#include "view/app/navigator.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/rotating_indicator.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/pictures/painted_icon.h"
#include "view/dialogs/confirm_power_off_dialog.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/frameless_dialog.h"
#include "view/dialogs/page_in_place.h"
#include "view_model/color_roles.h"
#include "view_model/my_color_primary_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QPainter>
#include <QPointer>
#include <QToolButton>

#include <cmath>

namespace {

constexpr auto kIndicatorTime = std::chrono::seconds(5);
constexpr auto kTooltipWait = std::chrono::seconds(1);

}  // namespace

QAbstractButton* powerOffButton(QWidget* context, ZebControlViewModel& viewModel, double size) {
    auto* key = new QToolButton(context);
    key->setObjectName(QStringLiteral("powerOffButton"));
    const int side = static_cast<int>(std::lround(size));
    key->setFixedSize(side, side);
    key->setCursor(Qt::PointingHandCursor);
    key->setIconSize(
        QSize(static_cast<int>(std::lround(size * 0.9)), static_cast<int>(std::lround(size * 0.9))));
    // The symbol takes the primary colour of the theme in force, and the next one's when it changes.
    const auto paintSymbol = [key, size] {
        key->setIcon(
            QIcon(paintedIcon(PaintedIconShape::power, size * 0.9, QColor::fromRgba(myColorPrimary()))));
    };
    paintSymbol();
    QObject::connect(&myColorPrimaryProvider(), &StateNotifierBase::changed, key, paintSymbol);
    key->setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: none; padding: 0; }"));
    new MyTooltip(key, ConfirmPowerOffDialog::defaultMessage(), kTooltipWait);
    QPointer<ZebControlViewModel> model(&viewModel);
    QObject::connect(key, &QToolButton::clicked, key, [context, model] {
        if (model) showConfirmPowerOffAndDisconnect(context, *model);
    });
    return key;
}

void showConfirmPowerOffAndDisconnect(QWidget* context, ZebControlViewModel& viewModel) {
    // After a layout switch the indicator shows over the page made in the opener's place.
    const PageInPlace page(context);
    QPointer<ZebControlViewModel> model(&viewModel);
    showCenteredModalDialogWithBackdrop(
        context, new ConfirmPowerOffDialog, [page, model](const DialogResult& result) {
            if (result != QVariant(true)) return;
            if (QWidget* shown = page.widget()) showLoadingFor5Seconds(shown);
            if (model) model->updateTransmitterConnectionState(ZebConnectionState::disconnected, true);
        });
}

void showLoadingFor5Seconds(QWidget* context, std::function<void()> done) {
    // A dialog kind of its own, named after the indicator, without a card around it.
    auto* dialog = new FramelessDialog(new NeckSpeakerRotatingIndicator(80));
    QPointer<MyDialog> indicator(dialog);
    showCenteredModalDialogWithBackdrop(context, dialog);
    Scheduler* scheduler = uiScheduler();
    const auto close = [indicator, done] {
        // Only this indicator closes, even when another dialog came up over it meanwhile or the page
        // that opened it is gone.
        if (indicator) indicator->finish();
        if (done) done();
    };
    if (scheduler == nullptr) {
        close();
        return;
    }
    scheduler->singleShot(kIndicatorTime, close);
}
