#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

// One loaded vector animation: its length, its own size and any of its frames as a picture.
class VectorComposition {
public:
    virtual ~VectorComposition() = default;
    [[nodiscard]] virtual std::chrono::milliseconds duration() const = 0;
    [[nodiscard]] virtual QSize size() const = 0;
    // How many distinct frames the animation holds (at least one).
    [[nodiscard]] virtual int frameCount() const = 0;
    // The frame shown at `progress` (0 = first, 1 = last): two progresses with the same frame draw the
    // same picture, so a player redraws only when this changes.
    [[nodiscard]] int frameAt(double progress) const {
        const int last = std::max(frameCount(), 1) - 1;
        return static_cast<int>(std::lround(std::clamp(progress, 0.0, 1.0) * last));
    }
    // The frame at `progress` (0 = first, 1 = last) drawn to fill `size` device pixels.
    [[nodiscard]] virtual QImage render(double progress, QSize size) = 0;
    // The frame at `progress` drawn over black into `area` (device pixels, inside `picture`) of an opaque
    // 32-bit picture, replacing what was there and nothing else.
    virtual void renderInto(double progress, QImage& picture, QRect area) = 0;
};

// Loads vector animation files (a path or a resource such as ":/assets/plimb.json").
class VectorAnimationLoader {
public:
    virtual ~VectorAnimationLoader() = default;
    // None, with a log line, when the file cannot be read or is not an animation.
    [[nodiscard]] virtual std::shared_ptr<VectorComposition> load(const QString& path) = 0;
};
