#pragma once

#include <QWidget>

class DeviceListView;
class MyAppBar;

// The full page of the list of sets: a tap chooses a set and closes the page; "Register device"
// leads into adding a set in the page's place.
class SelectDeviceScreen : public QWidget {
    Q_OBJECT
public:
    explicit SelectDeviceScreen(QWidget* parent = nullptr);

    [[nodiscard]] DeviceListView* list() const { return list_; }
    [[nodiscard]] MyAppBar* appBar() const { return appBar_; }

private:
    void startRegistering();
    void close();

    MyAppBar* appBar_ = nullptr;
    DeviceListView* list_ = nullptr;
};
