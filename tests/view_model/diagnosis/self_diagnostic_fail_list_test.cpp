/*
 * Tests the fail-list helpers of the self diagnostic module and the per-page memory of ticked
 * remedies. Each case builds a fresh ViewModelBench, writes the module's _failIdList and
 * _failIndex directly, calls one helper, and reads both fields back. In every case shown, the list
 * ends with success. RemediesChecklistMemory is a single instance whose entries are keyed by
 * screenKey, which combines a route and a failure id.
 */
#include "view_model/diagnosis/self_diagnostic_fail_list.h"
#include "view_model/diagnosis/remedies_checklist_memory.h"
#include "view_model/diagnosis/self_diagnostic_module.h"
#include "view_model_bench.h"

#include <gtest/gtest.h>

namespace {

using Id = SelfDiagnosticId;

// The route used to build every key in the memory test.
const QString kDetail = QString::fromLatin1(kSelfDiagnosticDetailRoute);

}  // namespace

// Skipping the entry at the index removes the checks that depend on it, and the index always moves
// on by one. D06 (tvHdmiLinkage) removes arcConnection, arcPcm and audioInputTV. D07 removes
// arcPcm and audioInputTV. D02 removes audioInputHDMI. D08 removes nothing. For example, the
// seven-entry list with index 1 shrinks to four entries, and index 2 then points at hdmiAvIn.
TEST(SelfDiagnosticFailList, SkippingRemovesTheDependentChecksAndStepsToTheNextEntry) {
    struct Case {
        const char* what;
        QList<Id> list;
        int index;
        QList<Id> after;
    };
    const Case cases[] = {
        {"D06 rules out ARC, PCM and TV audio",
         {Id::hdmiAvOut, Id::tvHdmiLinkage, Id::arcConnection, Id::arcPcm, Id::audioInputTV, Id::hdmiAvIn, Id::success},
         1,
         {Id::hdmiAvOut, Id::tvHdmiLinkage, Id::hdmiAvIn, Id::success}},
        {"D07 rules out PCM and TV audio",
         {Id::arcConnection, Id::arcPcm, Id::tvTheaterMode, Id::audioInputTV, Id::success},
         0,
         {Id::arcConnection, Id::tvTheaterMode, Id::success}},
        {"D02 rules out HDMI audio", {Id::hdmiAvIn, Id::audioInputHDMI, Id::success}, 0, {Id::hdmiAvIn, Id::success}},
        {"D06 without dependants listed", {Id::tvHdmiLinkage, Id::hdmiAvIn, Id::success}, 0,
         {Id::tvHdmiLinkage, Id::hdmiAvIn, Id::success}},
        {"D08 rules out nothing", {Id::arcPcm, Id::audioInputTV, Id::success}, 0,
         {Id::arcPcm, Id::audioInputTV, Id::success}},
        {"an index past the end removes nothing", {Id::hdmiAvIn, Id::audioInputHDMI, Id::success}, 7,
         {Id::hdmiAvIn, Id::audioInputHDMI, Id::success}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh bench per case keeps one case's list from carrying into the next.
        ViewModelBench bench;
        SelfDiagnosticModule& module = selfDiagnosticModule();
        module._failIdList = c.list;
        module._failIndex = c.index;
        skipCurrentDiagnostic(module);
        EXPECT_EQ(module._failIdList, c.after);
        // This holds even past the end: index 7 becomes 8 on a three-entry list.
        EXPECT_EQ(module._failIndex, c.index + 1);
        // The entries up to the skipped one keep their places.
        for (int i = 0; i <= c.index && i < c.after.size(); ++i) EXPECT_EQ(module._failIdList[i], c.list[i]);
    }
}

// The list is rebuilt as the ticked ids in editor order followed by success, and the index is
// clamped into the new list. For example, all twelve ticked gives thirteen entries, so index 40
// becomes 12. Nothing ticked gives only success, and the index becomes 0.
TEST(SelfDiagnosticFailList, TheEditorListIsTheTickedChecksInOrderWithTheIndexKeptInside) {
    struct Case {
        const char* what;
        QSet<Id> ticked;
        int indexBefore;
        QList<Id> list;
        int indexAfter;
    };
    // The ids the editor offers, in the order they are listed; there are twelve, as checked below.
    const QList<Id> all = failIdEditorIds();
    QList<Id> allThenSuccess = all;
    allThenSuccess << Id::success;
    const Case cases[] = {
        {"ALL ON keeps an index inside", QSet<Id>(all.begin(), all.end()), 5, allThenSuccess, 5},
        {"ALL ON keeps the last index", QSet<Id>(all.begin(), all.end()), 12, allThenSuccess, 12},
        {"ALL ON pulls a far index to success", QSet<Id>(all.begin(), all.end()), 40, allThenSuccess, 12},
        {"ALL OFF leaves success alone", {}, 3, {Id::success}, 0},
        {"a negative index goes to the start", {Id::recommendFirmwareUpdate, Id::hdmiAvOut}, -2,
         {Id::hdmiAvOut, Id::recommendFirmwareUpdate, Id::success}, 0},
        {"ids without a page are never listed", {Id::hdmiControl, Id::usbConnection, Id::arcPcm}, 1,
         {Id::arcPcm, Id::success}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewModelBench bench;
        SelfDiagnosticModule& module = selfDiagnosticModule();
        // hdmiLogical is ticked only in the ALL ON cases, so the other results show the earlier
        // list is replaced, not merged.
        module._failIdList = {Id::hdmiLogical, Id::success};
        module._failIndex = c.indexBefore;
        applyCheckedToFailList(module, c.ticked);
        EXPECT_EQ(module._failIdList, c.list);
        EXPECT_EQ(module._failIndex, c.indexAfter);
    }
    EXPECT_EQ(all.size(), 12);
    // The labels pair a D-code with Japanese text; success has an empty label, so it never shows
    // as a choice.
    EXPECT_EQ(selfDiagIdLabel(Id::hdmiAvOut), QStringLiteral("D01 HDMI(AV OUT)端子 未接続"));
    EXPECT_EQ(selfDiagIdLabel(Id::recommendFirmwareUpdate), QStringLiteral("D12 HDMIファーム更新必要"));
    for (Id id : all) EXPECT_TRUE(selfDiagIdLabel(id).startsWith(QLatin1Char('D'))) << enumName(id).toStdString();
    EXPECT_TRUE(selfDiagIdLabel(Id::success).isEmpty());
}

// Ticks belong to a page's route and failure: a re-run finds its own, another failure never inherits
// them, whatever its number of remedies, and an unnamed page keeps nothing.
TEST(RemediesChecklistMemory, TicksAreKeptPerRouteAndFailure) {
    ViewModelBench bench;
    RemediesChecklistMemory& memory = RemediesChecklistMemory::instance();
    // Keys differ by failure on the same route, and an empty route gives an empty key.
    const QString d01 = RemediesChecklistMemory::screenKey(kDetail, Id::hdmiAvOut);
    const QString d02 = RemediesChecklistMemory::screenKey(kDetail, Id::hdmiAvIn);
    const QString d03 = RemediesChecklistMemory::screenKey(kDetail, Id::hdmiTopology);
    const QString d04 = RemediesChecklistMemory::screenKey(kDetail, Id::hdmiLogical);
    EXPECT_NE(d01, d02);
    EXPECT_TRUE(RemediesChecklistMemory::screenKey(QString(), Id::hdmiAvOut).isEmpty());

    struct Step {
        const char* what;
        QString key;
        int remedies;
        QList<bool> starts;
        std::optional<QList<bool>> ticked;  // what the user leaves on the page
    };
    // restore returns as many unticked entries as there are remedies unless an entry of that exact
    // length was remembered. Remembering under an empty key keeps nothing.
    const Step steps[] = {
        {"D01 opens clear", d01, 4, {false, false, false, false}, QList<bool>{true, false, true, false}},
        {"D02, as long, starts clear", d02, 4, {false, false, false, false}, std::nullopt},
        {"D03 opens clear", d03, 2, {false, false}, QList<bool>{false, true}},
        {"D04, as long as D03, starts clear", d04, 2, {false, false}, std::nullopt},
        {"D01 again shows its own ticks", d01, 4, {true, false, true, false}, std::nullopt},
        {"D03 again shows its own ticks", d03, 2, {false, true}, std::nullopt},
        {"an entry of another length starts clear", d03, 3, {false, false, false}, std::nullopt},
        {"an unnamed page starts clear", QString(), 4, {false, false, false, false},
         QList<bool>{true, true, true, true}},
        {"and kept nothing", QString(), 4, {false, false, false, false}, std::nullopt},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Each step checks what the page would open with, then stores what the user leaves ticked.
        EXPECT_EQ(memory.restore(step.key, step.remedies), step.starts);
        if (step.ticked) memory.remember(step.key, *step.ticked);
    }
}
