/*
 * Lays out a settings sub page: an app bar with a back arrow above a scroll area that takes the
 * given body. The title is stored so changeEvent can set the app bar text again from it on each
 * language change.
 */
#include "view/settings/settings_sub_page.h"

#include "view/common/controls/my_app_bar.h"
#include "view/common/layout/page_scroll_area.h"

#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

SettingsSubPage::SettingsSubPage(const BilingualText& title, QWidget* body, QWidget* parent)
    : QWidget(parent), title_(title) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    appBar_ = new MyAppBar(title_.text(), {}, true, this);
    appBar_->setTitleMaxLines(2);
    layout->addWidget(appBar_);
    QScrollArea* scroll = pageScrollArea(this);
    scroll->setWidget(body);
    // Stretch factor 1 gives the scroll area all the height left under the app bar.
    layout->addWidget(scroll, 1);
}

void SettingsSubPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) appBar_->setTitle(title_.text());
    QWidget::changeEvent(event);
}
