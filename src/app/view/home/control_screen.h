#pragma once

#include "view/home/control_screen_base.h"
#include "view/home/sound_mode_card.h"

#include <QPointer>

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
    [[nodiscard]] SoundModeCard* soundModeCard() const { return soundModeCard_; }
    // Hidden while the set is not connected; the header keeps its height.
    [[nodiscard]] QLabel* battery() const { return battery_; }
    [[nodiscard]] QWidget* header() const { return header_; }

private:
    [[nodiscard]] QWidget* buildHeader() override;
    [[nodiscard]] bool desktopLayout() const override { return false; }
    void refreshHeader(const TavrionModel& record) override;
    QWidget* buildMainContent(const TavrionModel& record, QWidget* parent) override;
    [[nodiscard]] QWidget* inContentColumn(QWidget* inner, QWidget* parent) override;
    void refreshMainContent(const TavrionModel& record) override;

    QWidget* header_ = nullptr;
    AudioChannelBadge* badge_ = nullptr;
    QPointer<SoundModeCard> soundModeCard_;
    QLabel* battery_ = nullptr;
    qint64 batteryLevel_ = -1;
};

}  // namespace home
