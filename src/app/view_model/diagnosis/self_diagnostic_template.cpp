/*
 * Keeps the wording of the twelve failure pages in a table that is built once, and turns that
 * table into SelfDiagnosticTemplate values for one language. templateTexts owns the table as a
 * function-local static and hands out a reference to it. buildSelfDiagnosticTemplates(bool) walks
 * the table in row order and picks one of the two wordings of every text by the language flag. It
 * also copies the causes and remedies in their order and carries the rerun flag and picture path
 * over. The overload without arguments asks activeLanguageIsJapanese at each call, so a list built
 * earlier keeps the language of that moment.
 */
#include "view_model/diagnosis/self_diagnostic_template.h"

#include "core/bilingual_text.h"

#include <vector>

namespace {

// One cause as written in the table, in both languages. skippable is copied unchanged into
// CauseEntry; in this table it is true only for 'No device connected to HDMI Input [AV IN]' on D02
// and for 'A PC monitor is connected' on D06, D07 and D08.
struct CauseText {
    // Every pair in the table is written English first, Japanese second.
    BilingualText text;
    bool skippable;
};

// One row per failure page, mirroring SelfDiagnosticTemplate field by field. The differences:
// every text holds both languages, each cause carries its flag beside its text, and the picture
// path is a plain C string. The id ties the row to the page that the fail list names.
struct TemplateText {
    // Each id appears in one row only, in the order D01 to D12; the success id has no row, so it
    // never yields a template.
    SelfDiagnosticId id;
    BilingualText title;
    BilingualText message;
    // Listed in the order the page shows them: one cause on D04, D09 and D12, up to five on D02
    // and D07.
    std::vector<CauseText> causes;
    // The page's checklist in order, from a single remedy on D12 up to six on D07.
    std::vector<BilingualText> remedies;
    // True for D01, D03 to D08 and D12; false for D02 and D09 to D11.
    bool rerunNeedsSetup;
    // A relative path, set in every row. ill_hdmi_out.svg is shared by D01, D05 and D12. It is
    // later converted with fromLatin1, so a path must stay within Latin-1.
    const char* illustrationAsset;
};

// Some causes and remedies recur across pages with small differences of wording or spacing; each page
// keeps its own wording.
const std::vector<TemplateText>& templateTexts() {
    // Built on the first call and kept until the program ends. C++ runs this initialization once
    // even when several threads reach the first call together; later calls only return the same
    // vector.
    static const std::vector<TemplateText> texts = {
        {SelfDiagnosticId::hdmiAvOut,
         {"D01: HDMI Output [AV OUT (ARC)] Connection Diagnostic", "D01:HDMI出力端子[AV OUT(ARC)] 接続 診断"},
         {"A TV connection could not be confirmed with this unit's HDMI output terminal [AV OUT (ARC)].",
          "本機のHDMI出力端子[AV OUT(ARC)]にテレビの接続を確認できませんでした。"},
         {
             {{"Cable disconnection or poor insertion between the HDMI Output [AV OUT (ARC)] and the TV",
               "本機のHDMI出力端子[AV OUT(ARC)]と テレビ間のケーブル断線や差し込み不良"},
              false},
             {{"TV input source is not set to this unit or the TV is powered off",
               "テレビの入力ソースが本機に合わせられていない、または テレビの電源がオフ"},
              false},
         },
         {
             {"Connect the HDMI output terminal [AV OUT (ARC)] of this unit to the HDMI input terminal [AV "
              "IN (ARC)] of the TV.",
              "本機の HDMI出力端子[AV OUT(ARC)]とテレビのHDMI入力端子[AV IN(ARC)]を接続する。"},
             {"Try using another HDMI cable.", "別の HDMI ケーブルで試す。"},
             {"Set the TV input source (HDMI) to this unit, and turn the TV on.",
              "テレビの入力ソース（HDMI）を本機に合わせ、テレビの電源を入れる。"},
             {"Since a temporary state fault may be occurring, power cycle in the order TV → this unit.",
              "一時的な状態不良の可能性があるため、TV→本機 の順で電源を入れ直す。"},
         },
         true,
         "images/ill_hdmi_out.svg"},
        {SelfDiagnosticId::hdmiAvIn,
         {"D02: HDMI Input [AV IN] Connection Diagnostic", "D02:HDMI入力端子[AV IN]接続 診断"},
         {"Could not confirm an HDMI device connected to the HDMI Input [AV IN] port.",
          "本機の HDMI入力端子[AV IN] にHDMI機器の接続を確認できませんでした。"},
         {
             {{"No device connected to HDMI Input [AV IN] (TV only)",
               "本機のHDMI入力端子[AV IN]にHDMI機器を接続していない(テレビのみと接続)"},
              true},
             {{"Connected game/Playback device is powered off or in sleep",
               "接続したゲーム機や再生機器の電源がオフ・スリープになっている"},
              false},
             {{"HDMI cable disconnection or poor insertion", "HDMI ケーブルの断線や差し込み不良"}, false},
             {{"Input is set to another source, or not switched to the expected input",
               "本機の入力が別の入力に設定されている、または本体が期待する入力に切り替わっていない"},
              false},
             {{"Output resolution/format incompatible with this unit/TV",
               "接続機器の出力解像度や出力形式が本機/テレビと互換性がない"},
              false},
         },
         {
             {"Power on the connected device and output video and audio.",
              "接続機器の電源を入れ、映像と音声を出力する。"},
             {"Unplug and reinsert the HDMI cable, or connect another cable.",
              "HDMI ケーブルを抜き差しするか、別のケーブルを接続する。"},
             {"Change the device's output settings (resolution/format) to standard settings.",
              "接続機器の出力設定（解像度/出力形式）を標準的な設定に変更する。"},
             {"Since a temporary state fault may be occurring, power cycle in the order Game console → this "
              "unit.",
              "一時的な状態不良の可能性があるため、ゲーム機→本機 の順で電源を入れ直す。"},
         },
         false,
         "images/ill_hdmi_in.svg"},
        {SelfDiagnosticId::hdmiTopology,
         {"D03: HDMI Connection Topology Diagnostic", "D03:HDMI接続構成 診断"},
         {"The HDMI Output [AV OUT (ARC)] may not be connected to the TV HDMI port (possibly connected to "
          "another HDMI device).",
          "HDMI出力端子[AV "
          "OUT(ARC)]がテレビのHDMI端子に接続されていない(他のHDMI機器に接続)可能性があります。"},
         {
             {{"HDMI Input [AV IN] and HDMI Output [AV OUT (ARC)] cables are reversed.",
               "本機のHDMI入力端子[AV IN]とHDMI出力端子[AV OUT(ARC)]の接続が逆になっている。"},
              false},
             {{"HDMI cable disconnection or contact failure", "HDMI ケーブル自体の断線や接触不良"}, false},
         },
         {
             {"Properly connect the HDMI output terminal [AV OUT (ARC)] of this unit to the HDMI IN (ARC) "
              "terminal of the TV using an HDMI cable.",
              "本機のHDMI出力端子[AV OUT(ARC)]とテレビの HDMI IN (ARC)端子をHDMIケーブルで正しく接続する。"},
             {"If necessary, try connecting with another HDMI cable.",
              "必要に応じて別の HDMI ケーブルで接続を試す。"},
         },
         true,
         "images/ill_topology.svg"},
        {SelfDiagnosticId::hdmiLogical,
         {"D04: HDMI Connected Device Diagnostic", "D04:HDMI接続機器 診断"},
         {"Another audio device (e.g., a soundbar) may be connected.",
          "サウンドバーなどの別のオーディオ機器が接続されている可能性があります。"},
         {
             {{"A soundbar or other audio device is connected via HDMI.",
               "サウンドバーなどの別のオーディオ機器がHDMI経由で接続されている。"},
              false},
         },
         {
             {"Remove the soundbar or other audio device.", "サウンドバーなどのオーディオ機器を取り外す。"},
             {"Since a temporary state fault may be occurring, power cycle in the order TV → this unit.",
              "一時的な状態不良の可能性があるため、TV→本機 の順で電源を入れ直す。"},
         },
         true,
         "images/ill_logical.svg"},
        {SelfDiagnosticId::cecComm,
         {"D05: HDMI Device Connection Diagnostic", "D05:HDMI機器接続 診断"},
         {"There may be a communication issue with the HDMI device.",
          "HDMI機器との通信に問題がある可能性があります。"},
         {
             {{"Cable disconnection or poor insertion between HDMI Output [AV OUT (ARC)] and TV",
               "本機のHDMI出力端子[AV OUT(ARC)]と テレビ間のケーブル断線や差し込み不良"},
              false},
             {{"TV input source not set to this unit or TV powered off",
               "テレビの入力ソースが本機に合わせられていない、または テレビの電源がオフ"},
              false},
         },
         {
             {"Firmly reconnect the HDMI output terminal [AV OUT (ARC)] of this unit and the HDMI input "
              "terminal [AV IN (ARC)] of the TV.",
              "本機のHDMI出力端子[AV OUT(ARC)]と テレビのHDMI入力端子[AV IN(ARC)]をしっかり差し直す。"},
             {"Connect using another HDMI cable.", "別の HDMI ケーブルで接続する。"},
             {"Set the TV input source (HDMI) to this unit, and turn the TV on.",
              "テレビの入力ソース（HDMI）を本機に合わせ、テレビの電源を入れる。"},
             {"Since a temporary state fault may be occurring, power cycle in the order TV → this unit.",
              "一時的な状態不良の可能性があるため、TV→本機の順で電源を入れ直す。"},
         },
         true,
         "images/ill_hdmi_out.svg"},
        {SelfDiagnosticId::tvHdmiLinkage,
         {"D06: TV — HDMI Linkage (CEC) Setting Diagnostic", "D06:TV側: HDMI連動設定 診断"},
         {"TV-side HDMI Linkage (CEC) setting 'ON' could not be confirmed.",
          "テレビ側の HDMI連動(CEC)設定「ON」が確認できませんでした。"},
         {
             {{"TV does not support HDMI CEC.", "テレビが HDMI 連動（CEC）非対応である。"}, false},
             {{"TV-side HDMI CEC is turned OFF.", "テレビ側の HDMI連動機能がオフになっている。"}, false},
             {{"A PC monitor is connected.", "パソコン用モニターを接続している。"}, true},
         },
         {
             {"Confirm that the TV supports HDMI CEC.", "テレビが HDMI 連動（CEC）対応である。"},
             {"Enable HDMI CEC in the TV settings (names vary by model: HDMI Control/Anynet+/Bravia Sync, "
              "etc.).",
              "テレビの設定で HDMI "
              "連動（CEC）を有効にする。（機種により「HDMIコントロール」「Anynet+」「Bravia "
              "Sync」等の名称）。"},
             {"Since a temporary state fault may be occurring, power cycle in the order TV → this unit, then "
              "re-enable CEC.",
              "一時的な状態不良の可能性があるため、TV→本機 "
              "の順で電源を入れ直してから、CEC設定の再有効化を行う。"},
             {"Re-select the TV input to the HDMI port connected to this unit (re-specify input switching).",
              "テレビの入力を本機接続の HDMI 端子に再選択する（入力切替の再指定）。"},
             {"Power-saving settings (Fast Startup/Quick Start/Eco Mode, etc.) may interfere with CEC. "
              "Temporarily disable the relevant settings.",
              "省電力設定（高速起動/クイックスタート/省エネモード等）が CEC "
              "を妨げる場合があるため、該当設定を一時的に無効化する。"},
         },
         true,
         "images/ill_tv_linkage.svg"},
        {SelfDiagnosticId::arcConnection,
         {"D07: ARC Connection Diagnostic", "D07:ARC接続 診断"},
         {"There may be an issue with ARC connection.", "ARC接続に問題がある可能性があります。"},
         {
             {{"TV is powered off or in sleep state.", "テレビの電源がオフまたはスリープ状態である。"},
              false},
             {{"HDMI Output [AV OUT (ARC)] is not connected to the TV ARC port.",
               "本機のHDMI出力端子[AV OUT(ARC)]が テレビの ARC 端子に接続されていない。"},
              false},
             {{"TV ARC is disabled or TV does not support ARC.",
               "テレビの ARC 機能が無効になっている、または テレビが ARC 非対応である。"},
              false},
             {{"HDMI cable is not ARC-capable or has contact issues.",
               "HDMIケーブルが ARC 非対応もしくは接触不良がある。"},
              false},
             {{"A PC monitor is connected.", "パソコン用モニターを接続している。"}, true},
         },
         {
             {"Turn the TV on.", "テレビの電源を入れる。"},
             {"Connect the HDMI Output [AV OUT (ARC)] of this unit to the TV ARC port (check port labeling).",
              "本機のHDMI出力端子[AV OUT(ARC)]と テレビの ARC 端子を "
              "HDMIケーブルで接続する（端子表示を確認）。"},
             {"Enable ARC/eARC in the TV settings (try disabling eARC to check ARC-only operation).",
              "テレビの設定で ARC/eARC を有効にする。（eARC 無効化→ARC のみでの動作確認も推奨）。"},
             {"Replace with an ARC-capable HDMI cable and insert it fully (reseating can improve contact).",
              "ARC 対応の HDMI ケーブルへ交換し、しっかり奥まで差し込む（抜き差しで接触不良改善を試行）。"},
             {"Re-select the TV input to the HDMI port connected to this unit (re-specify input switching).",
              "テレビの入力を本機接続の HDMI 端子に再選択する（入力切替の再指定）。"},
             {"Since a temporary state fault may be occurring, power cycle in the order TV → this unit.",
              "一時的な状態不良の可能性があるため、TV→本機 の順で電源を入れ直す。"},
         },
         true,
         "images/ill_arc_conn.svg"},
        {SelfDiagnosticId::arcPcm,
         {"D08: TV — Audio Output Setting Diagnostic", "D08:テレビ側: 音声出力設定 診断"},
         {"Could not confirm the required audio output format (PCM) from the TV.",
          "本機との接続に必要な出力形式（PCM）を テレビから確認できませんでした。"},
         {
             {{"TV audio output is set to a format other than PCM (e.g., bitstream, Dolby).",
               "テレビの音声出力設定が PCM 以外（例：ビットストリーム、ドルビー等）になっている"},
              false},
             {{"A PC monitor is connected.", "パソコン用モニターを接続している。"}, true},
         },
         {
             {"Change the TV audio output setting to PCM (see the TV manual for details).",
              "テレビの音声出力設定を PCM に変更する。(詳細はTVの取説をご確認ください。)"},
             {"Change the TV sound mode to 'Standard/Stereo' (virtual surround/effects may prevent PCM "
              "switching).",
              "テレビのサウンドモードを「標準/ステレオ」に変更する（仮想サラウンド/"
              "音響効果が有効だとPCMに切り替わらない場合あり）。"},
             {"Set 'Automatic audio format' or 'Digital audio output' to OFF/PCM (model-dependent naming).",
              "テレビの「自動音声フォーマット」や「デジタル音声出力」を OFF/PCM "
              "に設定する（機種依存の設定名）。"},
             {"If ARC/eARC settings exist, turn eARC OFF (ARC only) to check compatibility.",
              "ARC/eARC 設定がある場合は eARC を OFF（ARC のみ）にする（互換性確認）。"},
             {"Since a temporary state fault may be occurring, power cycle in the order TV → this unit.",
              "一時的な状態不良の可能性があるため、TV→本機 の順で電源を入れ直す。"},
         },
         true,
         "images/ill_arc_pcm.svg"},
        {SelfDiagnosticId::tvTheaterMode,
         {"D09: HDMI Selector — TV Mode Diagnostic", "D09:HDMIセレクター テレビモード 診断"},
         {"The TV audio output destination may not be set to Theater mode.",
          "テレビの音声出力先がシアターモードでない可能性があります。"},
         {
             {{"TV audio output destination is set to TV mode.",
               "テレビの音声出力先が テレビモードになっている。"},
              false},
         },
         {
             {"Turn the neck speaker OFF and then ON (the TV audio output switches to Theater mode).",
              "ネックスピーカーの電源を一度オフにしてから、オンにする（テレビの音声出力先がシアターモードに切"
              "り替わります。）"},
             {"Change the TV audio output destination to Theater mode.",
              "テレビの音声出力先をシアターモードに変更する。"},
         },
         false,
         "images/ill_selector.svg"},
        {SelfDiagnosticId::audioInputHDMI,
         {"D10: Audio Input (HDMI) Diagnostic", "D10:音声入力(HDMI) 診断"},
         {"Could not confirm audio input from the connected device.",
          "接続機器から本機への音声入力を確認できませんでした。"},
         {
             {{"The input device connected to HDMI Input [AV IN] is not playing audio.",
               "本機のHDMI入力端子[AV IN]に接続されたゲーム機などの入力機器側で音声が再生されていない。"},
              false},
             {{"The input device connected to HDMI Input [AV IN] has volume 0/Mute.",
               "本機のHDMI入力端子[AV "
               "IN]に接続されたゲーム機などの入力機器側で音量が0/ミュートになっている。"},
              false},
         },
         {
             {"Play actual sounds on your console (menu sounds/videos/games, etc.). Unmute. Increase the "
              "volume.",
              "ゲーム機で実際に音を出す（メニュー操作音/動画/"
              "ゲームなど）。ミュートを解除する。音量を上げる。"},
             {"Confirm the game console audio output is set to HDMI (not switched to headset/controller "
              "output).",
              "ゲーム機の音声出力先をHDMIに設定する（ヘッドセット/"
              "コントローラー出力に切り替わっていないか）。"},
             {"Since a temporary state fault may be occurring, power cycle in the order Game console → TV → "
              "this unit.",
              "一時的な状態不良の可能性があるため、ゲーム機→TV→本機の順で電源を入れ直す。"},
         },
         false,
         "images/ill_audio_input.svg"},
        {SelfDiagnosticId::audioInputTV,
         {"D11: Audio Input (TV) Diagnostic", "D11:音声入力(テレビ) 診断"},
         {"Could not confirm audio input from the TV.", "テレビから本機への音声入力を確認できませんでした。"},
         {
             {{"No audio is playing on the TV connected via HDMI Output [AV OUT (ARC)].",
               "HDMI出力端子[AV OUT(ARC)]に接続されたTV側で音声が再生されていない。"},
              false},
             {{"The TV connected via HDMI Output [AV OUT (ARC)] has volume 0/Mute.",
               "HDMI出力端子[AV OUT(ARC)]に接続されたTV側で音量が0/ミュートになっている。"},
              false},
         },
         {
             {"Check the TV volume/mute settings (unmute and increase volume).",
              "テレビの音量を上げる。ミュートを解除する。"},
             {"Switch the TV audio output to 'External Speaker (ARC)' (depends on model naming).",
              "テレビの音声出力先を「外部スピーカー（ARC）」に切り替える（機種ごとの設定名称に依存）。"},
             {"Since a temporary state fault may be occurring, power cycle in the order TV → this unit.",
              "一時的な状態不良の可能性があるため、TV→本機 の順で電源を入れ直す。"},
         },
         false,
         "images/ill_audio_input_tv.svg"},
        {SelfDiagnosticId::recommendFirmwareUpdate,
         {"D12: HDMI Device Connection Diagnostic", "D12:HDMI機器接続 診断"},
         {"There may be a communication issue with the HDMI device.",
          "HDMI機器との通信に問題がある可能性があります。"},
         {
             {{"The firmware of this unit may not be the latest version.",
               "本機のファームウェアが最新版でない可能性があります。"},
              false},
         },
         {
             {"Update the firmware of this unit to the latest version.",
              "本機のファームウェアを最新版に更新する。"},
         },
         true,
         "images/ill_hdmi_out.svg"},
    };
    // Handing out a reference avoids copying the twelve rows, with all their strings, on every
    // build.
    return texts;
}

}  // namespace

// Reads the active language at each call, so pages built after a language switch follow the new
// language.
QList<SelfDiagnosticTemplate> buildSelfDiagnosticTemplates() {
    return buildSelfDiagnosticTemplates(activeLanguageIsJapanese());
}

// Returns exactly one item per table row, twelve here, in row order; the flag only chooses which
// wording of each pair is copied, never which pages exist.
QList<SelfDiagnosticTemplate> buildSelfDiagnosticTemplates(bool japanese) {
    QList<SelfDiagnosticTemplate> items;
    // Iterating the static by reference copies nothing until the fields are assigned below.
    for (const TemplateText& t : templateTexts()) {
        // A fresh default item per row; fields not set below keep the header's defaults, which
        // leaves only illustrationHeight unset.
        SelfDiagnosticTemplate item;
        // The id does not depend on the language, so the same page has the same id in both lists.
        item.id = t.id;
        // text(japanese) picks one wording of the pair; title, message, causes and remedies all
        // use the same flag, so one item never mixes languages.
        item.title = t.title.text(japanese);
        item.message = t.message.text(japanese);
        // Causes keep the table's order and flag; D02, for example, yields five entries of which
        // only the first is skippable.
        for (const CauseText& cause : t.causes)
            item.causes.append({cause.text.text(japanese), cause.skippable});
        // Remedies become a QStringList in table order: four for D01, six for D07.
        for (const BilingualText& remedy : t.remedies) item.remedies.append(remedy.text(japanese));
        // The flag is the same in both languages.
        item.rerunNeedsSetup = t.rerunNeedsSetup;
        // The optional is always filled here, since every row names a picture. illustrationHeight
        // stays empty, so each page falls back to kDefaultIllustrationHeight, 200.
        item.illustrationAsset = QString::fromLatin1(t.illustrationAsset);
        // Appended in table order, so index 0 is D01 and index 11 is D12.
        items.append(item);
    }
    // Returned by value; each call rebuilds all twelve items from the static table.
    return items;
}
