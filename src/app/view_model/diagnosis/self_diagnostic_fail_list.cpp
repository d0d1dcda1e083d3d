/*
 * Edits a SelfDiagnosticModule's fail list and index directly through its underscore members.
 * Skipping the current failure removes the checks a skip table ties to it, then steps the index.
 * The developer editor rebuilds the list from ticked checks in a fixed order, and this file also
 * supplies that order and the editor's labels. applyCheckedToFailList always ends the list with
 * `success`.
 */
#include "view_model/diagnosis/self_diagnostic_fail_list.h"

#include "view_model/diagnosis/self_diagnostic_module.h"

#include <algorithm>
#include <utility>

namespace {

using Id = SelfDiagnosticId;

struct SkipRow {
    Id skipped;
    QList<Id> removed;
};

const QList<SkipRow>& skipTable() {
    // Only these three checks have removals. A skipped tvHdmiLinkage also removes everything a
    // skipped arcConnection would.
    static const QList<SkipRow> rows = {
        {Id::tvHdmiLinkage, {Id::arcConnection, Id::arcPcm, Id::audioInputTV}},
        {Id::arcConnection, {Id::arcPcm, Id::audioInputTV}},
        {Id::hdmiAvIn, {Id::audioInputHDMI}},
    };
    return rows;
}

}  // namespace

QList<SelfDiagnosticId> skipRemovalsFor(SelfDiagnosticId skipped) {
    for (const SkipRow& row : skipTable())
        if (row.skipped == skipped) return row.removed;
    return {};
}

void removeFailIds(SelfDiagnosticModule& module, const QList<SelfDiagnosticId>& ids) {
    // removeOne removes the first match only, and an id not on the list is passed over.
    for (SelfDiagnosticId id : ids) module._failIdList.removeOne(id);
}

void skipCurrentDiagnostic(SelfDiagnosticModule& module) {
    // The current id is read before anything is removed. An index outside the list reads as
    // success, which has no removals.
    const QList<SelfDiagnosticId> removed = skipRemovalsFor(module._currentFailIdOr());
    if (!removed.isEmpty()) removeFailIds(module, removed);
    // From [tvHdmiLinkage, arcConnection, arcPcm, success] at index 0, a skip leaves
    // [tvHdmiLinkage, success] and the index moves to 1, the success entry.
    ++module._failIndex;
}

const QList<SelfDiagnosticId>& failIdEditorIds() {
    static const QList<SelfDiagnosticId> ids = {
        Id::hdmiAvOut,     Id::hdmiAvIn, Id::hdmiTopology,  Id::hdmiLogical,    Id::cecComm,      Id::tvHdmiLinkage,
        Id::arcConnection, Id::arcPcm,   Id::tvTheaterMode, Id::audioInputHDMI, Id::audioInputTV, Id::recommendFirmwareUpdate,
    };
    return ids;
}

QString selfDiagIdLabel(SelfDiagnosticId id) {
    static const std::pair<Id, const char*> labels[] = {
        {Id::hdmiAvOut, "D01 HDMI(AV OUT)端子 未接続"},
        {Id::hdmiAvIn, "D02 HDMI(AV IN)端子 未接続"},
        {Id::hdmiTopology, "D03 HDMI 接続誤り(テレビ直結でない)"},
        {Id::hdmiLogical, "D04 HDMI 別のオーディオ機器(シアターなど)接続"},
        {Id::cecComm, "D05 CEC 通信異常(HPD連続変化)"},
        {Id::tvHdmiLinkage, "D06 テレビ側 HDMI(CEC)設定 オフ"},
        {Id::arcConnection, "D07 テレビ側 ARC端子以外と接続"},
        {Id::arcPcm, "D08 テレビ側 ARC オーディオ出力設定 PCM以外"},
        {Id::tvTheaterMode, "D09 テレビ側 音声出力が「テレビ」"},
        {Id::audioInputHDMI, "D10 HDMIセレクター 音声入力なし"},
        {Id::audioInputTV, "D11 TVセレクター 音声入力なし"},
        {Id::recommendFirmwareUpdate, "D12 HDMIファーム更新必要"},
    };
    // This is a linear search. Success and the four uncoded ids fall through to the empty string.
    for (const auto& [labelled, text] : labels)
        if (labelled == id) return QString::fromUtf8(text);
    return {};
}

void applyCheckedToFailList(SelfDiagnosticModule& module, const QSet<SelfDiagnosticId>& checked) {
    module._failIdList.clear();
    for (SelfDiagnosticId id : failIdEditorIds())
        if (checked.contains(id)) module._failIdList.append(id);
    module._failIdList.append(SelfDiagnosticId::success);
    // The list holds at least `success`, so the upper bound is never below 0. Index 5 with
    // [hdmiAvIn, success] becomes 1.
    module._failIndex = std::clamp(module._failIndex, 0, static_cast<int>(module._failIdList.size()) - 1);
}
