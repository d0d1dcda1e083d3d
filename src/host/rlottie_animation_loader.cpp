#include "host/rlottie_animation_loader.h"

#include "core/logger.h"

#include <QFile>

#include <rlottie.h>

#include <algorithm>
#include <cmath>

namespace {

class RlottieComposition final : public VectorComposition {
public:
    explicit RlottieComposition(std::unique_ptr<rlottie::Animation> animation)
        : animation_(std::move(animation)) {}

    std::chrono::milliseconds duration() const override {
        return std::chrono::milliseconds(std::llround(animation_->duration() * 1000.0));
    }

    QSize size() const override {
        size_t width = 0, height = 0;
        animation_->size(width, height);
        return {static_cast<int>(width), static_cast<int>(height)};
    }

    int frameCount() const override { return static_cast<int>(animation_->totalFrame()); }

    QImage render(double progress, QSize size) override {
        if (size.isEmpty()) return {};
        // The player clears the whole surface before it draws, margins included, so the picture needs no
        // fill of its own: for a window-sized frame that pass alone cost more than the drawing.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        const auto frame = static_cast<size_t>(frameAt(progress));
        rlottie::Surface surface(reinterpret_cast<uint32_t*>(image.bits()), static_cast<size_t>(size.width()),
                                 static_cast<size_t>(size.height()),
                                 static_cast<size_t>(image.bytesPerLine()));
        animation_->renderSync(frame, surface);
        return image;
    }

    void renderInto(double progress, QImage& picture, QRect area) override {
        if (area.isEmpty() || !picture.rect().contains(area) || picture.depth() != 32) return;
        // Premultiplied colours are the colours over black; an opaque picture wants every alpha full. Each
        // loop runs over a width held aside and never copies a pixel onto itself, so that the compiler
        // gives it its vector form: one pixel a step, this pass cost twice the player's own drawing.
        constexpr uint32_t kOpaque = 0xff000000U;
        const int width = area.width();
        const auto line = [&picture, &area](int y) {
            return reinterpret_cast<uint32_t*>(picture.scanLine(area.y() + y)) + area.x();
        };
        // The player clears whole lines of its surface (the line length times the height) before it
        // draws: it draws straight into the picture where the area spans whole lines.
        if (area.x() == 0 && width == picture.width()) {
            rlottie::Surface surface(line(0), static_cast<size_t>(width), static_cast<size_t>(area.height()),
                                     static_cast<size_t>(picture.bytesPerLine()));
            animation_->renderSync(static_cast<size_t>(frameAt(progress)), surface);
            for (int y = 0; y < area.height(); ++y) {
                uint32_t* to = line(y);
                for (int x = 0; x < width; ++x) to[x] |= kOpaque;
            }
            return;
        }
        // Elsewhere into a frame of its own, then copied in.
        const QImage own = render(progress, area.size());
        for (int y = 0; y < area.height(); ++y) {
            uint32_t* to = line(y);
            const auto* drawn = reinterpret_cast<const uint32_t*>(own.constScanLine(y));
            for (int x = 0; x < width; ++x) to[x] = drawn[x] | kOpaque;
        }
    }

private:
    std::unique_ptr<rlottie::Animation> animation_;
};

}  // namespace

std::shared_ptr<VectorComposition> RlottieAnimationLoader::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logger().error(QStringLiteral("Cannot read animation ") + path + QStringLiteral(": ") +
                       file.errorString());
        return nullptr;
    }
    // The cache is keyed by path; keep it off so a changed file is read anew.
    auto animation =
        rlottie::Animation::loadFromData(file.readAll().toStdString(), path.toStdString(), "", false);
    if (!animation || animation->totalFrame() == 0) {
        logger().error(QStringLiteral("Not a vector animation: ") + path);
        return nullptr;
    }
    return std::make_shared<RlottieComposition>(std::move(animation));
}
