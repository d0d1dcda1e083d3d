/*
 * Picks a picture by a drawn index, redrawing while it repeats the last pick; a given draw
 * replaces the securely seeded generator.
 */
#include "view/common/motion/random_image_selector.h"

RandomImageSelector::RandomImageSelector(QStringList images, Draw draw)
    : images_(std::move(images)), generator_(QRandomGenerator::securelySeeded()), draw_(std::move(draw)) {
    if (!draw_) draw_ = [this](int bound) { return static_cast<int>(generator_.bounded(bound)); };
}

QString RandomImageSelector::selectRandomImage() {
    if (images_.isEmpty()) return {};
    const auto size = static_cast<int>(images_.size());
    QString picked = images_.at(draw_(size));
    // At most maxDraws draws in all; with a single picture, or after ten repeats, the repeat is
    // kept.
    for (int draws = 1; last_ == picked && size > 1 && draws < maxDraws; ++draws)
        picked = images_.at(draw_(size));
    last_ = picked;
    return picked;
}
