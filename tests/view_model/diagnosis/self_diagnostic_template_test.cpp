/*
 * Checks the diagnostic page templates that buildSelfDiagnosticTemplates returns in English and in
 * Japanese. The first test walks a table of the twelve pages and pins, per page, its id, the code
 * opening its title, its illustration, its rerun flag, its cause and remedy counts and which cause
 * may be skipped. The second pins exact strings where pages that look alike must still differ.
 * Both reach a page by its position, so they hold only while the list keeps the order D01 to D12.
 */
#include "view_model/diagnosis/self_diagnostic_template.h"

#include <gtest/gtest.h>

namespace {

using Id = SelfDiagnosticId;

// Builds the Japanese expectations from UTF-8 literals so they compare as QString with the same
// characters the templates hold.
QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace

TEST(SelfDiagnosticTemplates, TwelvePagesWithTheirCountsInBothLanguages) {
    struct Row {
        Id id;
        const char* code;
        const char* illustration;
        bool rerunNeedsSetup;
        int causes;
        int remedies;
        // One-based so that 0 can mean no skippable cause; with 3, the loop below requires the
        // third cause, index 2, to be skippable and every other cause not to be.
        int skippableCause;  // 1-based; 0 for none
    };
    const Row rows[] = {
        {Id::hdmiAvOut, "D01", "images/ill_hdmi_out.svg", true, 2, 4, 0},
        {Id::hdmiAvIn, "D02", "images/ill_hdmi_in.svg", false, 5, 4, 1},
        {Id::hdmiTopology, "D03", "images/ill_topology.svg", true, 2, 2, 0},
        {Id::hdmiLogical, "D04", "images/ill_logical.svg", true, 1, 2, 0},
        {Id::cecComm, "D05", "images/ill_hdmi_out.svg", true, 2, 4, 0},
        {Id::tvHdmiLinkage, "D06", "images/ill_tv_linkage.svg", true, 3, 5, 3},
        {Id::arcConnection, "D07", "images/ill_arc_conn.svg", true, 5, 6, 5},
        {Id::arcPcm, "D08", "images/ill_arc_pcm.svg", true, 2, 5, 2},
        {Id::tvTheaterMode, "D09", "images/ill_selector.svg", false, 1, 2, 0},
        {Id::audioInputHDMI, "D10", "images/ill_audio_input.svg", false, 2, 3, 0},
        {Id::audioInputTV, "D11", "images/ill_audio_input_tv.svg", false, 2, 3, 0},
        {Id::recommendFirmwareUpdate, "D12", "images/ill_hdmi_out.svg", true, 1, 1, 0},
    };
    for (bool japanese : {false, true}) {
        SCOPED_TRACE(japanese ? "Japanese" : "English");
        const QList<SelfDiagnosticTemplate> items = buildSelfDiagnosticTemplates(japanese);
        // Stops this language at once on a size mismatch, because the loop below indexes items by
        // the table's positions.
        ASSERT_EQ(items.size(), static_cast<qsizetype>(std::size(rows)));
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const Row& row = rows[i];
            const SelfDiagnosticTemplate& item = items[static_cast<qsizetype>(i)];
            SCOPED_TRACE(row.code);
            EXPECT_EQ(item.id, row.id);
            // Japanese titles put a bare colon after the code and English titles a colon and a
            // blank, for example "D03:" against "D03: ".
            EXPECT_TRUE(item.title.startsWith(QLatin1String(row.code) + (japanese ? ":" : ": ")));
            EXPECT_FALSE(item.message.isEmpty());
            EXPECT_EQ(item.illustrationAsset, QString::fromLatin1(row.illustration));
            EXPECT_EQ(item.illustrationHeight, std::nullopt);
            EXPECT_EQ(item.rerunNeedsSetup, row.rerunNeedsSetup);
            // An assertion rather than an expectation, since the loop below reads causes up to
            // row.causes and a shorter list would be read past its end.
            ASSERT_EQ(item.causes.size(), row.causes);
            EXPECT_EQ(item.remedies.size(), row.remedies);
            for (int c = 0; c < row.causes; ++c) {
                EXPECT_FALSE(item.causes[c].text.isEmpty());
                EXPECT_EQ(item.causes[c].skippable, c + 1 == row.skippableCause) << "cause " << c + 1;
            }
            for (const QString& remedy : item.remedies) EXPECT_FALSE(remedy.isEmpty());
        }
    }
}

TEST(SelfDiagnosticTemplates, EachPageKeepsItsOwnWording) {
    const QList<SelfDiagnosticTemplate> en = buildSelfDiagnosticTemplates(false);
    const QList<SelfDiagnosticTemplate> ja = buildSelfDiagnosticTemplates(true);
    // Takes a page by its code, so code 5 is index 4.
    const auto d = [](const QList<SelfDiagnosticTemplate>& items, int code) { return items[code - 1]; };
    // D05's power-cycle remedy has no blank before "の順"; D01's and D04's do.
    EXPECT_EQ(d(ja, 5).remedies[3],
              utf8("一時的な状態不良の可能性があるため、TV→本機の順で電源を入れ直す。"));
    EXPECT_EQ(d(ja, 1).remedies[3],
              utf8("一時的な状態不良の可能性があるため、TV→本機 の順で電源を入れ直す。"));
    EXPECT_EQ(d(ja, 4).remedies[1], d(ja, 1).remedies[3]);
    // D05 words D01's causes more briefly in English.
    EXPECT_EQ(d(en, 5).causes[1].text, "TV input source not set to this unit or TV powered off");
    EXPECT_EQ(d(en, 1).causes[1].text, "TV input source is not set to this unit or the TV is powered off");
    // D05 and D12 share their message and their title after the number.
    EXPECT_EQ(d(en, 5).message, d(en, 12).message);
    // mid(3) drops only the three-character code, so everything from the colon on must match.
    EXPECT_EQ(d(ja, 5).title.mid(3), d(ja, 12).title.mid(3));
    EXPECT_EQ(d(en, 6).title, utf8("D06: TV — HDMI Linkage (CEC) Setting Diagnostic"));
    EXPECT_EQ(d(ja, 3).title, utf8("D03:HDMI接続構成 診断"));
    EXPECT_EQ(d(en, 7).causes[4].text, "A PC monitor is connected.");
}
