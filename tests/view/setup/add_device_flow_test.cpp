/*
 * Drives the USB add-a-set flow: the product choice on the flow's top page, then the connect
 * guidance, then the speaker-setting guidance. FlowBench starts each test with home at the bottom
 * of the stack and the flow's top page over it. The tests check four things: each step replaces
 * the current route instead of pushing; the UsbProgress header moves through positions 0, 2 and 4;
 * the model picked on the top page, held by addDeviceFlow between pages, decides the texts and the
 * picture; and the speaker-setting page can also be reached directly by setting the model and
 * replacing to its route.
 */
#include "view/setup/add_device_flow.h"

#include "app_bench.h"
#include "view/common/controls/my_app_bar.h"
#include "view/frames/guidance_base_screen.h"
#include "view/setup/add_device_top_screen.h"
#include "view/setup/playback_device_picture.h"
#include "view/setup/usb_connect_guidance_screen.h"
#include "view/setup/usb_progress.h"
#include "view/setup/usb_select_target_product_screen.h"
#include "view/setup/usb_speaker_setting_guidance_screen.h"

#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct FlowBench : AppBench {
    // The language defaults to English so the expected English texts match; tests of another
    // language pass its code.
    explicit FlowBench(std::optional<QString> language = QStringLiteral("en")) : AppBench({.language = language}) {
        replace(QStringLiteral("/home"));
        push(QStringLiteral("/home/add_device/top"));
    }
    // Null when the current page is not the flow's top page, or when that page shows no product
    // picker.
    [[nodiscard]] USBSelectTargetProductScreen* productPage() const {
        auto* top = page<AddDeviceTopScreen>();
        return top ? top->productPage() : nullptr;
    }
    // Gives -1 when the current page has no UsbProgress header, so a wrong page fails the
    // comparison instead of crashing.
    [[nodiscard]] int headerPosition() const {
        auto* header = navigator().currentPage()->findChild<UsbProgress*>();
        return header ? header->position() : -1;
    }
};

}  // namespace

// The XV-Q50 case expects two connect steps and the XV-Q20 case expects one; each case runs on a
// fresh bench so the stored model from one case cannot leak into the next.
TEST(AddDeviceFlow, TheProductChoiceGivesOneOrTwoConnectStepsAndEachStepReplacesThePage) {
    struct Case {
        bool q50;
        Model model;
        QStringList steps;
    };
    const Case cases[] = {
        {true, Model::xvq50,
         {"1. Connect the AC adapter to the transmitter.",
          "2. Connect the transmitter to this computer using the included USB cable."}},
        {false, Model::xvq20,
         {"1. Please connect the XV-Q20/Q20S series transmitter to this computer using the included USB cable for "
          "the transmitter (approximately 1 meter)."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q50 ? "XV-Q50" : "XV-Q20");
        FlowBench bench;
        ASSERT_NE(bench.productPage(), nullptr);
        EXPECT_EQ(bench.route(), "/home/add_device/top");
        EXPECT_EQ(bench.headerPosition(), 0);
        // Taken before the click: equal sizes afterwards show that each step replaced the page
        // rather than pushing a new one.
        const auto depth = bench.navigator().routes().size();
        bench.click(c.q50 ? bench.productPage()->q50Button() : bench.productPage()->q20Button());
        EXPECT_EQ(addDeviceFlow::targetModel(), c.model);
        EXPECT_EQ(bench.route(), "/home/add_device/usb_connect");
        EXPECT_EQ(bench.navigator().routes().size(), depth) << "the flow keeps one place on the stack";
        EXPECT_EQ(bench.headerPosition(), 2);
        EXPECT_EQ(bench.page<USBConnectGuidanceScreen>()->steps(), c.steps);
        bench.click(bench.page<USBConnectGuidanceScreen>()->frame()->button());
        EXPECT_EQ(bench.route(), "/home/add_device/speaker_setting_guidance");
        EXPECT_EQ(bench.headerPosition(), 4);
        EXPECT_EQ(bench.navigator().routes().size(), depth);
    }
}

// The connect page replaced the top page, so back skips the whole flow and returns to home.
TEST(AddDeviceFlow, BackOnTheConnectPageLeavesTheWholeFlow) {
    FlowBench bench;
    bench.click(bench.productPage()->q50Button());
    ASSERT_EQ(bench.route(), "/home/add_device/usb_connect");
    bench.click(bench.page<USBConnectGuidanceScreen>()->frame()->appBar()->backButton());
    EXPECT_EQ(bench.route(), "/home");
}

// Rebuilds the stack as home, then the device list replaced by the flow's top page. Finishing the
// flow then leaves home alone on the stack.
TEST(AddDeviceFlow, EndFromAFlowOpenedOnTheListLandsOnHome) {
    FlowBench bench;
    bench.navigator().pop();
    bench.push(QStringLiteral("/home/select_device"));
    bench.replace(QStringLiteral("/home/add_device/top"));
    bench.click(bench.productPage()->q20Button());
    bench.click(bench.page<USBConnectGuidanceScreen>()->frame()->button());
    bench.click(bench.page<USBSpeakerSettingGuidanceScreen>()->frame()->button());
    EXPECT_EQ(bench.route(), "/home");
    EXPECT_EQ(bench.navigator().routes().size(), 1u);
}

// An XV-Q20 is pictured as an XV-Q20S together with a hint that the picture is only an example.
// The XV-Q50 has no hint. The Japanese case checks the translated hint and last step.
TEST(AddDeviceFlow, TheSpeakerSettingPageFollowsTheModelFamilyAndTheLanguage) {
    struct Case {
        Model model;
        const char* language;
        Model pictured;
        QString hint;
        QString lastStep;
    };
    const Case cases[] = {
        {Model::xvq50, "en", Model::xvq50, {}, "3. Select 'Corvana XV-Q50(Game)'."},
        {Model::xvq20, "en", Model::xvq20s,
         "(The screen is an example of XV-Q20S. Please select according to the product you are using.)",
         "3. Select 'Corvana XV-Q20(Game)' or 'Corvana XV-Q20S(Game)'."},
        {Model::xvq20s, "ja", Model::xvq20s, "(画面は、XV-Q20Sの例です。ご使用の製品に応じて選択してください)",
         "3. 「Corvana XV-Q20(Game)」または「Corvana XV-Q20S(Game)」を選択する。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        FlowBench bench(QString::fromLatin1(c.language));
        // Set before replace builds the page, so the page is created for this model.
        addDeviceFlow::setTargetModel(c.model);
        bench.replace(addDeviceFlow::kSpeakerSettingRoute);
        auto* page = bench.page<USBSpeakerSettingGuidanceScreen>();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->screenshot(), nullptr);
        EXPECT_EQ(page->screenshot()->model(), c.pictured);
        // An empty hint means none is expected. The check then passes only if the texts hold no
        // empty entry, while a non-empty hint must be among them.
        EXPECT_EQ(page->texts().contains(c.hint), !c.hint.isEmpty());
        EXPECT_EQ(page->texts().last(), c.lastStep);
    }
}

// The page is fetched again after the language change and its last step must already be in
// Japanese, without navigating away.
TEST(AddDeviceFlow, TheSpeakerSettingPageRebuildsWhenTheLanguageChanges) {
    FlowBench bench;
    addDeviceFlow::setTargetModel(Model::xvq50);
    bench.replace(addDeviceFlow::kSpeakerSettingRoute);
    bench.setLanguage(QStringLiteral("ja"));
    EXPECT_EQ(bench.page<USBSpeakerSettingGuidanceScreen>()->texts().last(), "3. 「Corvana XV-Q50(Game)」を選択する。");
}
