#include "view/common/input/return_presses_key.h"

#include "app_bench.h"
#include "view/consent/eula_screen.h"
#include "view/consent/privacy_policy_screen.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/license/license_page.h"
#include "view/settings/init_app_dialog.h"
#include "view_model/privacy_policy_agreement_notifier.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace std::chrono_literals;

namespace {

// Lets the opening animation run to its end: the first-run licence page shows.
EulaScreen* firstRunLicence(AppBench& app) {
    app.advance(2100ms);
    return app.page<EulaScreen>();
}

struct KeyCase {
    const char* name;
    bool consented;
    // Brings up the key on the page or dialog where the user meets it.
    std::function<QAbstractButton*(AppBench&)> key;
    // What a press of the key did, by the time it returns.
    std::function<bool(AppBench&)> pressed;
};

std::vector<KeyCase> keyCases() {
    // The answer of the dialog a case opened, once it closed.
    auto answer = std::make_shared<std::optional<DialogResult>>();
    return {
        {"licence: Display License", false,
         [](AppBench& app) -> QAbstractButton* {
             EulaScreen* eula = firstRunLicence(app);
             return eula != nullptr ? eula->licenseButton() : nullptr;
         },
         [](AppBench& app) { return app.page<LicensePage>() != nullptr; }},
        {"privacy: Agree", false,
         [](AppBench& app) -> QAbstractButton* {
             EulaScreen* eula = firstRunLicence(app);
             if (eula == nullptr) return nullptr;
             app.click(eula->agreeButton());
             auto* privacy = app.page<PrivacyPolicyScreen>();
             return privacy != nullptr ? privacy->agreeButton() : nullptr;
         },
         [](AppBench&) { return privacyPolicyAgreementNotifier().state(); }},
        {"Init App: Cancel", true,
         [answer](AppBench& app) -> QAbstractButton* {
             app.advance(2100ms);
             auto* dialog = new InitAppDialog;
             answer->reset();
             showCenteredModalDialogWithBackdrop(app.page(), dialog,
                                                 [answer](const DialogResult& result) { *answer = result; });
             app.advance(std::chrono::milliseconds(MyDialog::kOpeningMilliseconds));
             return dialog->cancelButton();
         },
         [answer](AppBench&) { return answer->has_value() && **answer == QVariant(false); }},
    };
}

}  // namespace

// Return and the keypad's Enter press the focused key as the space bar does: on the licence page, the
// privacy page and in a dialog alike.
TEST(ReturnPressesKey, ReturnOrEnterPressesTheFocusedKey) {
    struct Stroke {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Stroke strokes[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                              {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
                              {"Space", Qt::Key_Space, Qt::NoModifier}};
    for (const KeyCase& c : keyCases()) {
        for (const Stroke& stroke : strokes) {
            SCOPED_TRACE(std::string(c.name) + ", " + stroke.name);
            AppBench app({.consented = c.consented});
            app.takeKeyboard();
            QAbstractButton* key = c.key(app);
            ASSERT_NE(key, nullptr);
            ASSERT_FALSE(c.pressed(app));
            key->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), key);
            app.type(stroke.key, stroke.modifiers);
            EXPECT_TRUE(c.pressed(app));
        }
    }
}

// Return with Shift or Ctrl is another key: it presses nothing.
TEST(ReturnPressesKey, ReturnWithAModifierPressesNothing) {
    for (const Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier}) {
        AppBench app({.consented = false});
        app.takeKeyboard();
        EulaScreen* eula = firstRunLicence(app);
        ASSERT_NE(eula, nullptr);
        eula->licenseButton()->setFocus();
        app.type(Qt::Key_Return, modifier);
        EXPECT_EQ(app.page<EulaScreen>(), eula);
    }
}
