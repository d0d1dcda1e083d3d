/*
 * Checks the enum helpers. enumText gives "Type.value", enumName gives the bare value and
 * enumIndex gives the declaration position. The reverse lookups return nullopt for wrong case,
 * empty names, an index past the last value and negative indices.
 */
#include "model/state/device_enums.h"

#include <gtest/gtest.h>

TEST(DeviceEnums, TextFormNameAndIndexFollowDeclarationOrder) {
    EXPECT_EQ(enumText(Model::xvq20s), "Model.xvq20s");
    EXPECT_EQ(enumText(Selector::hdmi), "Selector.hdmi");
    EXPECT_EQ(enumText(ZebConnectionState::controlTaken), "ZebConnectionState.controlTaken");
    EXPECT_EQ(enumName(ChatSelector::usbChat), "usbChat");
    EXPECT_EQ(enumIndex(Model::xvq20s), 2);
    EXPECT_EQ(enumIndex(Selector::bluetooth), 3);
}

TEST(DeviceEnums, LookupsRefuseWhatIsNotAValue) {
    EXPECT_EQ(enumFromName<Model>(QStringLiteral("xvq50")), Model::xvq50);
    EXPECT_EQ(enumFromName<Model>(QStringLiteral("XVQ20")), std::nullopt);
    EXPECT_EQ(enumFromName<Region>(QString()), std::nullopt);
    EXPECT_EQ(enumFromIndex<Model>(2), Model::xvq20s);
    EXPECT_EQ(enumFromIndex<Model>(3), std::nullopt);
    EXPECT_EQ(enumFromIndex<Side>(-1), std::nullopt);
}
