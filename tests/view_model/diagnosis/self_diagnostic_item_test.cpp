/*
 * Tests selfDiagnosticItems, which turns parsed findings and the selector flags into thirteen
 * display lines, and the text of the mode line. marks() writes each line's result as T, F or ?, so
 * one string states all thirteen results of a case.
 */
#include "view_model/diagnosis/self_diagnostic_item.h"
#include "check_mark.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The thirteen results in order as T, F or ?.
std::string marks(const QList<SelfDiagnosticItem>& items) {
    std::string out;
    for (const auto& item : items) out += mark(item.result);
    return out;
}

}  // namespace

// The twelve checks come in D01 to D12 order with success last. Only the first two use the link
// style; the rest use the status style.
TEST(SelfDiagnosticItems, ThirteenLinesInOrderWithTheirCodesAndStyles) {
    const auto items = selfDiagnosticItems(runSelfDiagnosticParsers(QString(), false), {});
    ASSERT_EQ(items.size(), 13);
    EXPECT_EQ(items[0].label, "D01:HDMI Output [AV OUT (ARC)] Connection Diagnostic");
    EXPECT_EQ(items[11].label, "D12:HDMI Device Connection Diagnostic (Recommend Firmware Update)");
    EXPECT_EQ(items[12].label, "No issues found");
    EXPECT_EQ(items[12].id, SelfDiagnosticId::success);
    const SelfDiagnosticId order[] = {
        SelfDiagnosticId::hdmiAvOut,      SelfDiagnosticId::hdmiAvIn,      SelfDiagnosticId::hdmiTopology,
        SelfDiagnosticId::hdmiLogical,    SelfDiagnosticId::cecComm,       SelfDiagnosticId::tvHdmiLinkage,
        SelfDiagnosticId::arcConnection,  SelfDiagnosticId::arcPcm,        SelfDiagnosticId::tvTheaterMode,
        SelfDiagnosticId::audioInputHDMI, SelfDiagnosticId::audioInputTV,  SelfDiagnosticId::recommendFirmwareUpdate};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(items[i].id, order[i]) << i;
        // Pads to two digits, so i = 0 gives the prefix "D01:" and i = 11 gives "D12:".
        EXPECT_TRUE(items[i].label.startsWith(QStringLiteral("D%1:").arg(i + 1, 2, 10, QLatin1Char('0'))));
        EXPECT_EQ(items[i].style, i < 2 ? SelfDiagnosticItem::Style::link : SelfDiagnosticItem::Style::status);
    }
}

// On an empty log, D10 is known only on HDMI and D11 only on the TV. The TV-mode case fails D02
// and D05, and D12 fails with D05. A requested theater mode passes D09, and a failed sound input
// fails D10 on HDMI.
TEST(SelfDiagnosticItems, ResultsFollowTheFindingsAndTheSelector) {
    struct Case {
        const char* label;
        SelfDiagnosticStatuses statuses;
        SelectorFlags flags;
        const char* marks;
        const char* mode;
    };
    const SelfDiagnosticStatuses empty = runSelfDiagnosticParsers(QString(), true);
    // The first field marks TV mode and the second marks that it is confirmed, matching the mode
    // lines below.
    SelfDiagnosticStatuses tvMode = empty;
    tvMode.tvTheaterMode = {true, true};
    tvMode.hpdSequence.ok = false;
    tvMode.hdmiRx.ok = false;
    SelfDiagnosticStatuses theater = empty;
    theater.tvTheaterMode = {false, false};
    theater.soundInput.ok = false;
    const Case cases[] = {
        // Before any capture: D05/D12 pass, D09 fails while the mode is unknown; on HDMI D10 tells the audio.
        {"empty log on hdmi", empty, {true, false}, "????T???FT?T?", "Mode: Unknown"},
        {"empty log on the TV", empty, {false, true}, "????T???F?TT?", "Mode: Unknown"},
        {"empty log on usb", empty, {false, false}, "????T???F??T?", "Mode: Unknown"},
        {"TV mode confirmed", tvMode, {false, true}, "?F??F???F?TF?", "Mode: TV Mode (Confirmed)"},
        {"theater mode requested", theater, {true, false}, "????T???TF?T?", "Mode: Theater Mode (Requested)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto items = selfDiagnosticItems(c.statuses, c.flags);
        EXPECT_EQ(marks(items), c.marks);
        // Holds in every case, including the one where the hot-plug finding fails both.
        EXPECT_EQ(items[4].result, items[11].result) << "D05 and D12 always agree";
        EXPECT_EQ(selfDiagnosticModeLine(c.statuses.tvTheaterMode), c.mode);
    }
}
