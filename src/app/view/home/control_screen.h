#pragma once

#include "view/home/control_screen_base.h"

class AudioChannelBadge;
class QLabel;

namespace home {

// The sound page of the phone layout: a header with the audio-channel badge and the battery on its
// side, then the controls one above the other.
class ControlScreen : public ControlScreenBase {
    Q_OBJECT
public:
    explicit ControlScreen(QWidget* parent = nullptr);

    [[nodiscard]] AudioChannelBadge* badge() const { return badge_; }
    // Hidden while the set is not connected; the header keeps its height.
    [[nodiscard]] QLabel* battery() const { return battery_; }
    [[nodiscard]] QWidget* header() const { return header_; }

private:
    void refreshHeader(const TavrionModel& record) override;
    QWidget* buildMainContent(const TavrionModel& record, QWidget* parent) override;
    void refreshMainContent(const TavrionModel& record) override;

    QWidget* header_ = nullptr;
    AudioChannelBadge* badge_ = nullptr;
    QLabel* battery_ = nullptr;
    qint64 batteryLevel_ = -1;
};

}  // namespace home
