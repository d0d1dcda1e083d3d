#pragma once

#include <QObject>

// Return (or Enter) on a focused key presses it as the space bar does: down on the press, the key's
// action on the release. Text fields and other controls keep their own Return. One instance watches
// every widget of the application for as long as it lives.
class ReturnPressesKey : public QObject {
    Q_OBJECT
public:
    explicit ReturnPressesKey(QObject* parent = nullptr);
    ~ReturnPressesKey() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
