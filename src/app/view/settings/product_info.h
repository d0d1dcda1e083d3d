#pragma once

#include "view_model/settings/product_information.h"

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QLabel;

// Product information of the selected set: model number, Bluetooth address, the firmware versions of
// the transmitter and of each connected neck speaker (with a button that blinks that neck speaker's
// lamp) and whether newer firmware is available, with the way to the update. While the set is not
// connected it only asks to choose from the menu.
class ProductInfo : public QWidget {
    Q_OBJECT
public:
    explicit ProductInfo(QWidget* parent = nullptr);

    [[nodiscard]] const ProductInformation& shown() const { return shown_; }
    // The lamp-blink button of neck speaker 1 (0) or 2 (1); null when that row is not shown.
    [[nodiscard]] QAbstractButton* blinkButton(int neckspeaker) const;
    // "Check latest firmware version" while the server was not reached; else null.
    [[nodiscard]] QAbstractButton* checkButton() const { return check_; }
    // "Update Firmware" while newer firmware is available; else null.
    [[nodiscard]] QAbstractButton* updateButton() const { return update_; }
    // The texts shown, top to bottom, for tests that read the page as a user would.
    [[nodiscard]] QStringList texts() const;

    // Fetches the firmware information again and, once the server answered, compares every set's
    // neck-speaker versions with it; tells the user when the server still cannot be reached.
    void _handleFirmwareInfoCheck();
    // Opens the firmware section's download page for the set shown.
    void _handleFirmwareUpdate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void rebuild();
    void buildConnected(QWidget* content);
    void buildFirmwareBlock(QWidget* content);
    void blink(int neckspeaker, const QString& title);

    ProductInformation shown_;
    QPointer<QWidget> content_;
    QAbstractButton* blink_[2] = {nullptr, nullptr};
    QAbstractButton* check_ = nullptr;
    QAbstractButton* update_ = nullptr;
};
