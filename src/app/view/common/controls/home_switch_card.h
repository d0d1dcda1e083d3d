#pragma once

#include "view/common/controls/card_frame.h"

#include <functional>

class MySwitch;
class QWidget;

// The virtual-surround card: a title, an information icon when there is a tooltip text, and an on/off
// switch. A toggle is reported at once; the switch shows the value the card is given, so it flips only
// when the owner passes the new value back in (`setValue`).
class SwitchCard : public CardFrame {
    Q_OBJECT
public:
    // An empty `tooltip` means no information icon.
    SwitchCard(QString title, bool value, std::function<void(bool)> onChanged, bool desktopStyle,
               QString tooltip, QWidget* parent = nullptr);

    void setValue(bool value);
    [[nodiscard]] MySwitch* switchControl() const { return switch_; }
    // The information icon, or none without a tooltip text.
    [[nodiscard]] QWidget* infoIcon() const { return info_; }
    [[nodiscard]] QWidget* titleWidget() const { return title_; }

private:
    MySwitch* switch_ = nullptr;
    QWidget* info_ = nullptr;
    QWidget* title_ = nullptr;
};
