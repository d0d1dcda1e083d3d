#pragma once

#include <QWidget>

// The banner shown while a newer application version is known. Until the notification centre brings
// it, it shows nothing and takes no room.
class NewAppUpdateAvailableButton : public QWidget {
    Q_OBJECT
public:
    explicit NewAppUpdateAvailableButton(QWidget* parent = nullptr);
};
