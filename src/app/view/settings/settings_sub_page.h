#pragma once

#include "core/bilingual_text.h"

#include <QWidget>

class MyAppBar;

// A page of the settings in the phone layout: a title bar with a back arrow and the title on at most
// two lines, over the body in a scrolling area.
class SettingsSubPage : public QWidget {
    Q_OBJECT
public:
    SettingsSubPage(const BilingualText& title, QWidget* body, QWidget* parent = nullptr);

    [[nodiscard]] MyAppBar* appBar() const { return appBar_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    BilingualText title_;
    MyAppBar* appBar_ = nullptr;
};
