/*
 * Turns one evaluation's statuses into the initial result page's lines and its mode line, in the
 * active language through BilingualText. Each coded line is built by `line`, which finds its name
 * in kNames by D-number. The name table's order must therefore match D01 to D12.
 */
#include "view_model/diagnosis/self_diagnostic_item.h"

#include "core/bilingual_text.h"

namespace {

// Entry i holds the name of D-number i+1.
constexpr BilingualText kNames[] = {
    {"HDMI Output [AV OUT (ARC)] Connection Diagnostic", "HDMI出力端子[AV OUT(ARC)] 接続 診断"},
    {"HDMI Input [AV IN] Connection Diagnostic", "HDMI入力端子[AV IN]接続 診断"},
    {"HDMI Connection Topology Diagnostic", "HDMI接続構成 診断"},
    {"HDMI Connected Device Diagnostic", "HDMI接続機器 診断"},
    {"HDMI Device Connection Diagnostic", "HDMI機器接続 診断"},
    {"TV: HDMI Linkage Setting Diagnostic", "TV側: HDMI連動設定 診断"},
    {"ARC Connection Diagnostic", "ARC接続 診断"},
    {"TV: Audio Output Setting Diagnostic", "テレビ側: 音声出力設定 診断"},
    {"Theater Mode Diagnostic", "シアターモード 診断"},
    {"Audio Input (HDMI) Diagnostic", "音声入力(HDMI) 診断"},
    {"Audio Input (TV) Diagnostic", "音声入力(テレビ) 診断"},
    {"HDMI Device Connection Diagnostic (Recommend Firmware Update)", "HDMI機器接続 診断(ファーム更新誘導)"},
};
constexpr BilingualText kNoIssues{"No issues found", "問題は見つかりませんでした"};

constexpr BilingualText kMode{"Mode:", "モード:"};
constexpr BilingualText kTvMode{"TV Mode", "TVモード"};
constexpr BilingualText kTheaterMode{"Theater Mode", "シアターモード"};
constexpr BilingualText kUnknownMode{"Unknown", "不定"};
constexpr BilingualText kConfirmed{" (Confirmed)", " (確定)"};
constexpr BilingualText kRequested{" (Requested)", " (要請)"};

SelfDiagnosticItem line(int number, SelfDiagnosticId id, CheckResult result,
                        SelfDiagnosticItem::Style style = SelfDiagnosticItem::Style::status) {
    // The number is padded to two digits, so 3 gives "D03:" and 12 gives "D12:".
    const QString code = QStringLiteral("D%1:").arg(number, 2, 10, QLatin1Char('0'));
    // The number must lie between 1 and 12, or the index leaves the table.
    return {id, result, style, code + kNames[number - 1].text()};
}

}  // namespace

QList<SelfDiagnosticItem> selfDiagnosticItems(const SelfDiagnosticStatuses& s, SelectorFlags flags) {
    using Id = SelfDiagnosticId;
    constexpr auto link = SelfDiagnosticItem::Style::link;
    // An unknown mode counts as "not theater mode" here, as the evaluation never lists it.
    const bool theaterMode = s.tvTheaterMode.isTvMode == false;
    const CheckResult soundInput = s.soundInput.ok;
    return {
        line(1, Id::hdmiAvOut, s.hdmiTx.ok, link),
        line(2, Id::hdmiAvIn, s.hdmiRx.ok, link),
        line(3, Id::hdmiTopology, s.deviceTopology.ok),
        line(4, Id::hdmiLogical, s.cecLogicalAddress.ok),
        line(5, Id::cecComm, s.hpdSequence.ok),
        line(6, Id::tvHdmiLinkage, s.tvHdmiLinkage.ok),
        line(7, Id::arcConnection, s.arcConnection.ok),
        line(8, Id::arcPcm, s.arcPcm.ok),
        line(9, Id::tvTheaterMode, theaterMode),
        line(10, Id::audioInputHDMI, flags.isHdmi ? soundInput : CheckResult()),
        line(11, Id::audioInputTV, flags.isTv ? soundInput : CheckResult()),
        line(12, Id::recommendFirmwareUpdate, s.hpdSequence.ok),
        {Id::success, CheckResult(), SelfDiagnosticItem::Style::status, kNoIssues.text()},
    };
}

QString selfDiagnosticModeLine(const TvTheaterModeStatusResult& mode) {
    QString text = kMode.text() + QLatin1Char(' ');
    // An unknown mode has no Confirmed or Requested suffix.
    if (!mode.isTvMode) return text + kUnknownMode.text();
    text += *mode.isTvMode ? kTvMode.text() : kTheaterMode.text();
    // A TV mode that is not confirmed gives "Mode: TV Mode (Requested)".
    return text + (mode.confirmed ? kConfirmed.text() : kRequested.text());
}
