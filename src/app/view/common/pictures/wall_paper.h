#pragma once

#include "model/state/tavrion_model.h"
#include "view_model/app_theme.h"

#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

// An edition wallpaper: the picture, where it is anchored and its lightest colour, against which a
// text over the picture (or over a translucent card on it) must stand out.
struct WallpaperConfig {
    QString asset;
    Qt::Alignment alignment;
    Argb lightest = 0xFF000000;
};

// How the wallpaper is fitted into the window: to its width or to its height.
struct ImageFitSettings {
    enum class Fit { fitWidth, fitHeight };
    std::optional<double> width;
    std::optional<double> height;
    Fit fit = Fit::fitWidth;
};

// Draws the edition wallpaper of a set behind a page, only while its neck speaker is connected and its
// transmitter is ready.
class WallPaper : public QWidget {
    Q_OBJECT
public:
    explicit WallPaper(TavrionModel record, QWidget* parent = nullptr);

    void setRecord(TavrionModel record);

    // The wallpaper of a theme; none for the common theme.
    [[nodiscard]] static std::optional<WallpaperConfig> wallpaperFor(AppTheme theme);
    // Whether anything is drawn for this set at all.
    [[nodiscard]] static bool isShown(const TavrionModel& record);
    // Wide windows (width ÷ height at least 4 ÷ 3) fit the picture to their width, others to their height.
    [[nodiscard]] static ImageFitSettings calculateImageFitSettings(QSizeF window);
    // Where the picture lands in a window of that size.
    [[nodiscard]] static QRectF imageRect(const WallpaperConfig& wallpaper, QSizeF window);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TavrionModel record_;
};
