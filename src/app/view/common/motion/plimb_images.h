#pragma once

#include <QString>
#include <QStringList>

// The mascot's pictures: the still pictures shown while the animation is off, and its animation.
struct PlimbImages {
    [[nodiscard]] static const QStringList& staticImages() {
        static const QStringList images{QStringLiteral("images/804_001_plimb.png")};
        return images;
    }
    // The vector animation, as a resource of the application.
    static constexpr const char* animation = ":/assets/plimb.json";
};
