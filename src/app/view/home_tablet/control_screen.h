#pragma once

#include "view/home/control_screen_base.h"
#include "view/home_tablet/sound_mode_card.h"

#include <QPointer>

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
    [[nodiscard]] SoundModeCard* soundModeCard() const { return soundModeCard_; }
    [[nodiscard]] QWidget* header() const { return header_; }

private:
    [[nodiscard]] QWidget* buildHeader() override;
    [[nodiscard]] bool desktopLayout() const override { return true; }
    void refreshHeader(const TavrionModel& record) override;
    QWidget* buildMainContent(const TavrionModel& record, QWidget* parent) override;
    [[nodiscard]] QWidget* inContentColumn(QWidget* inner, QWidget* parent) override;
    void refreshMainContent(const TavrionModel& record) override;

    QWidget* header_ = nullptr;
    AudioChannelBadge* badge_ = nullptr;
    QPointer<SoundModeCard> soundModeCard_;
};

}  // namespace home_tablet
