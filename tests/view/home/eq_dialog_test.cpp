/*
 * Tests EqDialog, the enlarged equalizer a phone opens from the expand key on the sound-mode card
 * title. The expand key is offered only on Android and iOS at phone size. The dialog is laid on
 * its side and closes by its return key, and its combine switch asks a turned question before the
 * rear follows the front. The dialog also closes when the set goes away. PhoneHomeBench seeds
 * preset slot 2 on the emulated set and sets the host platform. It then replaces the route with
 * /home so home is rebuilt for that platform, and openEqDialog clicks the expand key and returns
 * the single dialog that opened.
 */
#include "view/home/eq_dialog.h"

#include "../setup/setup_app_bench.h"
#include "platform/host_platform.h"
#include "view/common/controls/my_switch.h"
#include "view/common/layout/quarter_turn_view.h"
#include "view/dialogs/confirm_to_combine_front_rear_dialog.h"
#include "view/dialogs/turned_dialog.h"
#include "view/home/equalizer_displays.h"
#include "view/home/mobile_eq_card_title.h"
#include "view/home/sound_mode_button_widget.h"
#include "view_model/speaker_setting_notice_notifier.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Home in the phone layout of `view` on `platform`; slot 2's rear band 3 differs from its front when
// `differs`.
struct PhoneHomeBench : SetupAppBench {
    // With differs false, slot 2's band 15 equals its band 3 (both 16); with differs true it is 9,
    // so the halves disagree and combining them asks first.
    PhoneHomeBench(HostPlatform platform, QSize view = AppBench::phone, bool differs = false)
        : SetupAppBench(Model::xvq50,
                        [differs](EmulatedDevice& tx) {
                            tx.settings.presets[2].bands[3] = 16;
                            tx.settings.presets[2].bands[15] = differs ? 9 : 16;
                        },
                        {.view = view}) {
        // The platform is set before the route is replaced, because the home is built anew only
        // then.
        setHostPlatform(platform);
        // Home is built anew for the platform; the speaker guidance stays out of the way.
        speakerSettingNoticeProvider().update(false);
        replace(QStringLiteral("/home"));
        advance(500ms);
    }
    [[nodiscard]] MobileEqCardTitle* title() const { return page()->findChild<MobileEqCardTitle*>(); }
    // Returns nullptr when there is no title or expand key, or when the click did not open exactly
    // one EqDialog.
    [[nodiscard]] EqDialog* openEqDialog() {
        if (!title() || !title()->expandButton()) return nullptr;
        click(title()->expandButton());
        const auto shown = dialogs<EqDialog>();
        return shown.size() == 1 ? shown.front() : nullptr;
    }
};

}  // namespace

// Both the platform and the view size matter: an Android tablet size is refused, and desktop
// platforms are refused even at phone size.
TEST(EqDialog, OnlyAPhoneOffersTheEnlargedEqualizer) {
    struct Case {
        const char* what;
        HostPlatform platform;
        QSize view;
        bool offered;
    };
    const Case cases[] = {
        {"Android phone", HostPlatform::android, AppBench::phone, true},
        {"iOS phone", HostPlatform::ios, AppBench::phone, true},
        {"Android tablet", HostPlatform::android, QSize(700, 1000), false},
        {"Windows, narrow window", HostPlatform::windows, AppBench::phone, false},
        {"macOS, narrow window", HostPlatform::macos, QSize(800, 600), false},
        {"Linux, narrow window", HostPlatform::gnuLinux, QSize(800, 600), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhoneHomeBench bench(c.platform, c.view);
        // The card title exists in every case, so only the expand key tells the offered cases
        // apart.
        ASSERT_NE(bench.title(), nullptr) << "the phone layout's sound-mode card";
        EXPECT_EQ(bench.title()->expandButton() != nullptr, c.offered);
        EXPECT_TRUE(bench.dialogs<EqDialog>().empty());
    }
}

TEST(EqDialog, OpensFromTheExpandKeyTurnedAndClosesByItsReturnKey) {
    for (HostPlatform platform : {HostPlatform::android, HostPlatform::ios}) {
        PhoneHomeBench bench(platform);
        EqDialog* dialog = bench.openEqDialog();
        ASSERT_NE(dialog, nullptr);
        const QWidget* content = dialog->turnedView()->content();
        // The turned view's size hint is the content's size transposed, so a wide content of 600
        // by 300 gives a tall hint of 300 by 600.
        EXPECT_EQ(dialog->turnedView()->sizeHint(), content->size().transposed()) << "laid on its side";
        EXPECT_GT(dialog->turnedView()->height(), dialog->turnedView()->width());
        EXPECT_GT(content->width(), content->height());
        const auto& mode = bench.vm.state().soundMode();
        ASSERT_TRUE(mode);
        EXPECT_EQ(dialog->modeName()->text(), bench.vm.getSoundModeName(mode->modeNo()));
        EXPECT_NE(dialog->soundModeButton(), nullptr);
        ASSERT_NE(dialog->displays()->combined(), nullptr);
        // The combined display is given the dialog's own left margin constant.
        EXPECT_EQ(dialog->displays()->combined()->options().leftMargin, EqDialog::kLeftMargin);
        bench.click(dialog->returnButton());
        EXPECT_TRUE(bench.dialogs().empty());
        EXPECT_EQ(bench.route(), "/home");
    }
}

TEST(EqDialog, ItsSwitchAsksTurnedBeforeTheRearFollowsTheFront) {
    PhoneHomeBench bench(HostPlatform::android, AppBench::phone, true);
    // The separate display is set first, so the switch starts off and turning it on raises the
    // question.
    bench.vm.updateDisplayBothFrontRearEq(false);
    bench.advance(50ms);
    EqDialog* dialog = bench.openEqDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->switchControl()->value());
    // The question comes as a TurnedDialog wrapping the confirm dialog, so it lies on its side
    // like the equalizer it comes from.
    dialog->switchControl()->toggle();
    bench.advance(50ms);
    const auto turned = bench.dialogs<TurnedDialog>();
    ASSERT_EQ(turned.size(), 1u) << "the question, turned like the dialog it comes from";
    auto* question = qobject_cast<ConfirmToCombineFrontRearDialog*>(turned.front()->inner());
    ASSERT_NE(question, nullptr);
    EXPECT_GT(turned.front()->height(), turned.front()->width());
    EXPECT_FALSE(bench.vm.state().displayBothFrontRearEq()) << "nothing changes before the answer";
    QTest::mouseClick(question->okButton(), Qt::LeftButton);
    bench.advance(50ms);
    EXPECT_TRUE(bench.vm.state().displayBothFrontRearEq());
    EXPECT_TRUE(dialog->switchControl()->value());
    // After OK, slot 2's rear band 15 holds 16, the value of its front band 3.
    EXPECT_EQ(bench.tx->settings.presets[2].bands[15], 16) << "the rear followed the front on the set";
    EXPECT_EQ(bench.dialogs<EqDialog>().size(), 1u) << "the equalizer stays up";
}

TEST(EqDialog, ClosesOnceTheSetGoesAway) {
    PhoneHomeBench bench(HostPlatform::ios);
    ASSERT_NE(bench.openEqDialog(), nullptr);
    bench.tx->setPresent(false);
    // Two and a half seconds of virtual time let the set's absence be seen and the dialog close.
    bench.advance(2500ms);
    EXPECT_TRUE(bench.dialogs<EqDialog>().empty());
}
