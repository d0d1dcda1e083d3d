#pragma once

#include "view/home/control_screen_base.h"

class AudioChannelBadge;

namespace home_tablet {

// The sound page of the desktop layout: a header with the set drop-down and, at its right end, the
// audio-channel badge, then the controls in a column of fixed width. The battery stands in the
// navigation strip instead.
class ControlScreen : public ControlScreenBase {
    Q_OBJECT
public:
    explicit ControlScreen(QWidget* parent = nullptr);

    [[nodiscard]] AudioChannelBadge* badge() const { return badge_; }
    [[nodiscard]] QWidget* header() const { return header_; }

private:
    void refreshHeader(const TavrionModel& record) override;
    QWidget* buildMainContent(const TavrionModel& record, QWidget* parent) override;
    void refreshMainContent(const TavrionModel& record) override;

    QWidget* header_ = nullptr;
    AudioChannelBadge* badge_ = nullptr;
};

}  // namespace home_tablet
