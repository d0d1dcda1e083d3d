#pragma once

#include "view/settings/settings_sub_page.h"

class AboutApp;

// The about page of the phone layout.
class AboutAppScreen : public SettingsSubPage {
    Q_OBJECT
public:
    explicit AboutAppScreen(QWidget* parent = nullptr);

    [[nodiscard]] AboutApp* body() const { return body_; }

private:
    AboutApp* body_;
};
