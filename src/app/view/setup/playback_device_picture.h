#pragma once

#include "model/state/device_enums.h"

#include <QPixmap>
#include <QWidget>

// Our drawing of the PC's list of playback devices with the set's game endpoint chosen: the
// second-generation list for `xvq50`, the one with the XV-Q20S endpoints for the other models, in
// Japanese or English. `width` is in device-independent pixels; the height follows.
[[nodiscard]] QPixmap playbackDevicePicture(Model model, bool japanese, int width);

// The drawing as a widget: at most `designMaxWidth` design pixels wide at the window's scale, shrinking
// with the room it gets, its height following its width.
class PlaybackDevicePictureView : public QWidget {
public:
    PlaybackDevicePictureView(Model model, bool japanese, double designMaxWidth, QWidget* parent = nullptr);

    [[nodiscard]] Model model() const { return model_; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Model model_;
    bool japanese_;
    int maxWidth_ = 0;
};
