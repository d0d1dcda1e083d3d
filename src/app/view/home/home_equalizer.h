#pragma once

#include "model/state/tavrion_model.h"
#include "view/common/controls/my_slider.h"

#include <QMargins>
#include <QString>
#include <QWidget>

#include <vector>

class QLabel;

// A row of upright band sliders (0 at the bottom, 24 at the top) over a background picture, showing
// the selected set's current equalizer. The bands move only in a custom mode; elsewhere they show the
// preset and a tap explains how to make it editable. The sliders are made once and take every new
// state in place, so a drag is never cut off by the state it causes.
class HomeEqualizer : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString title;  // none when empty
        int startIndex = 0;
        int endIndex = 12;  // exclusive
        // An edit of band n writes band n + 12 as well.
        bool useFrontRearMethod = false;
        QString backgroundImagePath;
        double containerWidth = 590;
        double containerHeight = 160;
        // Cover the box, or fit the picture to the box's width.
        bool coverBackground = true;
        // Moves the picture to the right (negative: to the left).
        double backgroundShift = 0;
        QMarginsF contentPadding;
        // Before the first band.
        double leftMargin = 30;
        // Each slider's length (its height on screen) and thickness (the width of its column).
        double sliderWidth = 130;
        double sliderHeight = 46;
        MySlider::Look sliderTheme = tabletEqSliderThemeData;
        bool enabled = true;
        // Every length above is multiplied by it.
        double scale = 1;
        double titleIndent = 0;
        // Between the title and the bands.
        double titleGap = 9;
        // Lengths are scaled to the window (`wMax`); the phone and desktop arrangements say so.
        bool scaled = true;
    };

    explicit HomeEqualizer(Options options, QWidget* parent = nullptr);

    [[nodiscard]] const std::vector<MySlider*>& sliders() const { return sliders_; }
    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] const Options& options() const { return options_; }

    // The phone's front row turns into the combined row and back.
    void setTitle(const QString& title);
    void setUseFrontRearMethod(bool value) { options_.useFrontRearMethod = value; }
    // Widens the box of bands to `width` when that is more than its design width (back to the design
    // width otherwise), the bands spread over it.
    void stretchToWidth(int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] double length(double design) const;
    void placeSliders();
    void applyState(const TavrionModel& state);
    void tapped();

    Options options_;
    QLabel* title_ = nullptr;
    QWidget* area_ = nullptr;
    std::vector<MySlider*> sliders_;
};
