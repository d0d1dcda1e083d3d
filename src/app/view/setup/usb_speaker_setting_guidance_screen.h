#pragma once

#include <QStringList>
#include <QWidget>

class GuidanceBaseScreen;
class PlaybackDevicePictureView;

// The last step of adding a set: how to make the set the PC's playback device. "End" returns to home
// whatever page the flow was opened from.
class USBSpeakerSettingGuidanceScreen : public QWidget {
    Q_OBJECT
public:
    explicit USBSpeakerSettingGuidanceScreen(QWidget* parent = nullptr);
    ~USBSpeakerSettingGuidanceScreen() override;

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }
    [[nodiscard]] PlaybackDevicePictureView* screenshot() const;
    // Every text of the body, top to bottom (steps with their numbers).
    [[nodiscard]] QStringList texts() const;

private:
    void rebuild();

    GuidanceBaseScreen* frame_ = nullptr;
};
