#include "view/consent/splash.h"

#include "app_context.h"
#include "core/logger.h"
#include "platform/vector_animation.h"
#include "repositories/app_settings_repository.h"
#include "view/app/navigator.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/layout/widget_tree.h"
#include "view/common/motion/frame_animation_controller.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/pictures/direct_paint_target.h"

#include <QPainter>
#include <QPointer>

#include <algorithm>

Splash::Splash(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Splash"));
    // Every paint covers the page in black first: nothing beneath it needs painting, which keeps the
    // program's first frame to this page and the title bar.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Scheduler* scheduler = uiScheduler();
    if (!AppContext::current().hasService<VectorAnimationLoader>() || scheduler == nullptr) {
        // Nothing here can play or time the animation: the page stays until a route replaces it.
        logger().warning(QStringLiteral("No animation player for the opening animation"));
        return;
    }
    composition_ = AppContext::current().service<VectorAnimationLoader>().load(animationAsset());
    controller_ = std::make_unique<FrameAnimationController>(*scheduler);
    // Repaint only when the picture changes: the file has fewer frames a second than the screen.
    controller_->onValue = [this](double value) {
        if (composition_ && composition_->frameAt(value) != frameNumber_) update();
    };
    controller_->onStatus = [this](AnimationStatus status) {
        if (status == AnimationStatus::completed) onCompleted();
    };
    if (!composition_ || composition_->duration().count() <= 0) {
        // A broken animation file must not strand the user on a black page: lead on after this frame.
        logger().warning(QStringLiteral("The opening animation could not be loaded: ") + animationAsset());
        QPointer<Splash> self(this);
        scheduler->singleShot(std::chrono::milliseconds(0), [self] {
            if (self) self->onCompleted();
        });
        return;
    }
    // The file's own length, played once, ticking at its own frame rate.
    controller_->setDuration(composition_->duration());
    controller_->setInterval(composition_->duration() / std::max(composition_->frameCount(), 1));
    controller_->forward();
}

Splash::~Splash() = default;

QString Splash::animationAsset() {
    return isPhoneLayoutActive() ? QStringLiteral(":/assets/000_splash_animation_portrait.json")
                                 : QStringLiteral(":/assets/000_splash_animation_landscape.json");
}

bool Splash::isPlaying() const {
    return controller_ && controller_->isAnimating();
}

void Splash::onCompleted() {
    if (done_) return;
    done_ = true;
    Navigator* navigator = findAncestor<Navigator>(this);
    if (navigator == nullptr) return;
    const bool decided = AppSettingsRepository::instance().getPrivacyPolicyAgreement().has_value();
    navigator->pushReplacementNamed(decided ? QStringLiteral("/home") : QStringLiteral("/eula"));
}

void Splash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!composition_ || !controller_) return;
    const QSize natural = composition_->size();
    if (natural.isEmpty()) return;
    // The animation fits the page, centred.
    const QSize fitted = natural.scaled(size(), Qt::KeepAspectRatio);
    const QPoint corner((width() - fitted.width()) / 2, (height() - fitted.height()) / 2);
    const int number = composition_->frameAt(controller_->value());
    // In the window the frame is drawn straight into its picture: the first frame of the program then
    // needs no window-sized picture of its own.
    if (const DirectPaintTarget target = DirectPaintTarget::find(painter, QRectF(corner, QSizeF(fitted)))) {
        composition_->renderInto(controller_->value(), *target.picture, target.area);
        frame_ = {};
        frameNumber_ = number;
        return;
    }
    const double ratio = devicePixelRatioF();
    if (frame_.isNull() || number != frameNumber_ || frame_.deviceIndependentSize() != QSizeF(fitted) ||
        frame_.devicePixelRatio() != ratio) {
        frame_ = composition_->render(controller_->value(), fitted * ratio);
        frame_.setDevicePixelRatio(ratio);
        frameNumber_ = number;
    }
    painter.drawImage(corner, frame_);
}
