/*
 * Tests LedColorPicker, a colour chooser with a hex field, a saturation and value area, and a hue
 * slider. A colour given through the constructor or setColor is stored exactly and emits nothing.
 * Typing in the hex field, clicking the area and clicking the slider are user picks reported
 * through colorChanged. AppContext is built before the widget.
 */
#include "view/diagnosis/led_color_picker.h"

#include "app_context.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(LedColorPicker, TheUsersPicksAreReportedAndAGivenColourIsNot) {
    AppContext context;
    // The start colour appears in the field as six uppercase hex digits with no leading '#'.
    LedColorPicker picker(QColor(255, 102, 0));
    picker.resize(320, 260);
    picker.show();
    // The spy is attached after construction, so only later changes are counted.
    QSignalSpy changes(&picker, &LedColorPicker::colorChanged);
    EXPECT_EQ(picker.hexField()->text(), "FF6600");

    picker.setColor(QColor(0, 153, 255));
    EXPECT_EQ(changes.count(), 0) << "a colour from the set is not an edit";
    EXPECT_EQ(picker.color(), QColor(0, 153, 255)) << "kept exactly, not rounded through hue";
    EXPECT_EQ(picker.hexField()->text(), "0099FF");

    // Typing six digits picks that very colour; fewer wait for the rest.
    picker.hexField()->clear();
    // Four digits emit nothing; adding EF completes six and emits exactly one change, carrying
    // 0x12ABEF.
    QTest::keyClicks(picker.hexField(), QStringLiteral("12ab"));
    EXPECT_EQ(changes.count(), 0);
    QTest::keyClicks(picker.hexField(), QStringLiteral("EF"));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.back().front().value<QColor>(), QColor(0x12, 0xAB, 0xEF));
    // The letters are refused, so the field keeps its six digits.
    QTest::keyClicks(picker.hexField(), QStringLiteral("zz"));
    EXPECT_EQ(picker.hexField()->text(), "12ABEF") << "only hexadecimal digits are taken";

    // The top right corner of the area is the hue at full saturation and value; the bottom is black.
    QWidget* area = picker.saturationValueArea();
    // The point (width - 1, 0) gives saturation 255 and value 255. A click on the bottom row then
    // gives value 0, which is black, yet the stored hue stays that of 12ABEF.
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(area->width() - 1, 0));
    EXPECT_EQ(picker.saturation(), 255);
    EXPECT_EQ(picker.value(), 255);
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(area->width() / 2, area->height() - 1));
    EXPECT_EQ(picker.value(), 0);
    EXPECT_EQ(picker.color(), QColor(0, 0, 0));
    EXPECT_EQ(picker.hueValue(), QColor(0x12, 0xAB, 0xEF).toHsv().hsvHue()) << "black keeps the hue it had";

    // The hue slider's left end is red.
    picker.pick(picker.hueValue(), 255, 255);
    QTest::mouseClick(picker.hueSlider(), Qt::LeftButton, {}, QPoint(0, picker.hueSlider()->height() / 2));
    EXPECT_EQ(picker.color(), QColor(255, 0, 0));
    EXPECT_EQ(picker.hexField()->text(), "FF0000");
}
