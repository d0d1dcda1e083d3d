#pragma once

#include "view/common/motion/plimb_images.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Picks one of the mascot's still pictures at random, avoiding the one it picked last when there is a
// choice, so switching the animation off twice shows a different picture.
class RandomImageSelector {
public:
    // Draws an index in [0, bound).
    using Draw = std::function<int(int bound)>;

    explicit RandomImageSelector(QStringList images = PlimbImages::staticImages(), Draw draw = {});

    [[nodiscard]] QString selectRandomImage();

private:
    static constexpr int maxDraws = 10;

    QStringList images_;
    QRandomGenerator generator_;
    Draw draw_;
    std::optional<QString> last_;
};
