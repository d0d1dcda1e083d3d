#pragma once

#include "platform/vector_animation.h"

// Plays vector animation files with rlottie, drawing each frame into a QImage.
class RlottieAnimationLoader final : public VectorAnimationLoader {
public:
    std::shared_ptr<VectorComposition> load(const QString& path) override;
};
