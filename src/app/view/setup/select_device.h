#pragma once

#include <QWidget>

class DeviceListView;

// The list of sets embedded beside the desktop settings list: choose or forget a set.
class SelectDevice : public QWidget {
    Q_OBJECT
public:
    explicit SelectDevice(QWidget* parent = nullptr);

    [[nodiscard]] DeviceListView* list() const { return list_; }

private:
    DeviceListView* list_ = nullptr;
};
