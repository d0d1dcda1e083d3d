#pragma once

#include "view/settings/settings_sub_page.h"

class HelpWebsite;

// The help links as a page of the phone layout.
class HelpWebsiteScreen : public SettingsSubPage {
    Q_OBJECT
public:
    explicit HelpWebsiteScreen(QWidget* parent = nullptr);

    [[nodiscard]] HelpWebsite* body() const { return body_; }

private:
    HelpWebsite* body_;
};
