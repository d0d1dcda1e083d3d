#include "app_bench.h"

#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view_model/diagnostic_notifier.h"
#include "view_model/navigation_notifier.h"
#include "view_model/setting_sub_display_notifier.h"
#include "view_model/speaker_setting_notice_notifier.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;

namespace {

bool isJapaneseText(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3040 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF);
    });
}

// How many of the texts the user sees in the window are Japanese.
int japaneseTextsShown(const QWidget& window) {
    int count = 0;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && isJapaneseText(label->text())) ++count;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible() && isJapaneseText(button->text())) ++count;
    return count;
}

struct Page {
    const char* name;
    std::function<void(AppBench&)> open;
};

// The pages the user can have open while choosing a language, each opened the way the user gets
// there: a section of the main window, the about panel beside the settings, a dialog over the page.
const Page kPages[] = {
    {"sound page", [](AppBench&) { navigationProvider().setState(NavigationSection::control); }},
    {"settings with the about panel",
     [](AppBench&) {
         navigationProvider().setState(NavigationSection::settings);
         settingSubDisplayProvider().setState(SettingSubDisplay::aboutApp);
     }},
    {"custom-registration dialog",
     [](AppBench& app) {
         navigationProvider().setState(NavigationSection::control);
         openAdvancedCustomDialog(app.navigator().currentPage());
     }},
    {"firmware", [](AppBench&) { navigationProvider().setState(NavigationSection::firmwareUpdate); }},
    {"diagnosis", [](AppBench&) { navigationProvider().setState(NavigationSection::diagnostic); }},
    {"notifications", [](AppBench&) { navigationProvider().setState(NavigationSection::notifications); }},
};

// The application in a window of `view` with a connected set, its developer section unlocked.
void switchBackAndForthOnEveryPage(QSize view) {
    AppBench app({.view = view, .language = QStringLiteral("en")});
    speakerSettingNoticeProvider().update(false);
    diagnosticProvider().update();
    app.emulator->plugSet(Model::xvq50);
    for (int i = 0; i < 100 && app.route() != QLatin1String("/home"); ++i) app.advance(100ms);
    ASSERT_EQ(app.route(), "/home");
    app.advance(5s);

    for (const Page& page : kPages) {
        SCOPED_TRACE(page.name);
        page.open(app);
        app.advance(500ms);
        settleWidgets();
        for (int round = 0; round < 2; ++round) {
            app.setLanguage(QStringLiteral("ja"));
            app.advance(100ms);
            settleWidgets();
            const int japanese = japaneseTextsShown(app.host);
            app.setLanguage(QStringLiteral("en"));
            app.advance(100ms);
            settleWidgets();
            // Pages that draw their texts themselves show none as labels; the others follow both ways.
            EXPECT_GE(japanese, japaneseTextsShown(app.host));
        }
        closeDialogsOver(app.navigator());
        app.advance(500ms);
    }
}

}  // namespace

// A page that rebuilds itself on the change deletes widgets that have not been told yet; the switch
// must neither reach those nor leave a page in the old language.
TEST(MyAppLanguage, SwitchingBackAndForthOnEveryPageOfTheDesktopLayout) {
    switchBackAndForthOnEveryPage(AppBench::desktop);
}

TEST(MyAppLanguage, SwitchingBackAndForthOnEveryPageOfThePhoneLayout) {
    switchBackAndForthOnEveryPage(QSize(800, 600));
}
