#pragma once

#include "view/home/home_equalizer.h"

#include <QWidget>

#include <functional>

class AnimatedVisibility;
class QLabel;

// Changes the lengths of one arrangement of the bands before they are built.
using EqualizerAdjust = std::function<void(HomeEqualizer::Options&)>;

// The sound page's equalizer in the phone layout: the front row (the combined row while the set shows
// front and rear together), then the rear label and row, which come and go with the combined display.
class MobileEqualizerDisplays : public QWidget {
    Q_OBJECT
public:
    explicit MobileEqualizerDisplays(QWidget* parent = nullptr);

    // One phone row: bands [start, end), 351 × 102 over the front grid fitted to its width, 80-long
    // sliders 27.5 apart after a gap of 26; `adjust` changes any of these.
    [[nodiscard]] static HomeEqualizer* _mobileEqualizer(int startIndex, int endIndex, const QString& title,
                                                         bool useFrontRearMethod, QWidget* parent,
                                                         const EqualizerAdjust& adjust = {});

    [[nodiscard]] HomeEqualizer* front() const { return front_; }
    [[nodiscard]] HomeEqualizer* rear() const { return rear_; }
    [[nodiscard]] AnimatedVisibility* rearVisibility() const { return rearVisibility_; }
    // A card wider than the rows (a phone layout in a wide window) gets rows as wide as itself.
    void fitWidth(int width);

private:
    void applyFlag(bool combined);

    HomeEqualizer* front_ = nullptr;
    HomeEqualizer* rear_ = nullptr;
    AnimatedVisibility* rearVisibility_ = nullptr;
};

// The sound page's equalizer in the desktop layout: one tall combined row while the set shows front
// and rear together, else the front row and, 8 below, the rear row. The enlarged equalizer of a phone
// shows the same rows with a wider gap before the first band (`leftMargin`).
class TabletEqualizerDisplays : public QWidget {
    Q_OBJECT
public:
    static constexpr double kLeftMargin = 30;

    explicit TabletEqualizerDisplays(QWidget* parent = nullptr, double leftMargin = kLeftMargin);

    // One desktop row: bands [start, end), 590 × 160 over the front grid, 130-long sliders 46 apart
    // after a gap of 30; `adjust` changes any of these.
    [[nodiscard]] static HomeEqualizer* _tabletEqualizer(int startIndex, int endIndex, const QString& title,
                                                         bool useFrontRearMethod, QWidget* parent,
                                                         const EqualizerAdjust& adjust = {});

    [[nodiscard]] HomeEqualizer* combined() const { return combined_; }
    [[nodiscard]] HomeEqualizer* front() const { return front_; }
    [[nodiscard]] HomeEqualizer* rear() const { return rear_; }

private:
    void applyFlag(bool combined);

    HomeEqualizer* combined_ = nullptr;
    QWidget* separate_ = nullptr;
    HomeEqualizer* front_ = nullptr;
    HomeEqualizer* rear_ = nullptr;
};
