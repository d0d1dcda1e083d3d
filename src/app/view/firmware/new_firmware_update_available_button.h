#pragma once

#include "model/state/tavrion_model.h"

#include <QWidget>

class QPushButton;

// The banner "New firmware is available." for the set: shown only while newer firmware is known for it,
// the banner was not put away, its neck speaker is on and its transmitter ready, and the privacy policy is
// agreed. Pressing it opens the firmware section's download page for the set; its close icon puts it away
// and says where the update can be found later.
class NewFirmwareUpdateAvailableButton : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kHintDuration{5};

    explicit NewFirmwareUpdateAvailableButton(const TavrionModel& record, QWidget* parent = nullptr);

    [[nodiscard]] static bool shouldShow(const TavrionModel& record);
    [[nodiscard]] QPushButton* button() const { return button_; }
    [[nodiscard]] QWidget* closeIcon() const { return close_; }

    void onPressed();
    void onClosePressed();

private:
    void applyVisibility();

    TavrionModel record_;
    QPushButton* button_ = nullptr;
    QWidget* close_ = nullptr;
};
