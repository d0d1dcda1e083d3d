#pragma once

#include "model/state/tavrion_model.h"

#include <QWidget>

// The banner "New firmware is available." for the set. Until the firmware section brings it, it shows
// nothing and takes no room.
class NewFirmwareUpdateAvailableButton : public QWidget {
    Q_OBJECT
public:
    explicit NewFirmwareUpdateAvailableButton(const TavrionModel& record, QWidget* parent = nullptr);
};
