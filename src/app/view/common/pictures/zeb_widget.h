#pragma once

#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;

// The volume and battery icons of the sound page and the list of sets.
class ZebWidget {
public:
    // 11 and up: three waves; 6–10: two; 1–5: one; 0 or less: muted.
    [[nodiscard]] static QString volumeIconAsset(int level);
    // 255 (the set reports no level) and above 70: full; 21–70; 6–20; 5 or less.
    [[nodiscard]] static QString batteryIconAsset(int level);

    // A `wMax`(24) square label showing the volume icon.
    [[nodiscard]] static QLabel* volumeIconImage(int level, QWidget* parent = nullptr);
    // A label `wMax`(24) wide and `wMax`(43) high showing the battery icon.
    [[nodiscard]] static QLabel* batteryIconImage(int level, QWidget* parent = nullptr);
};
