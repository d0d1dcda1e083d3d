/*
 * Supports the swap tab between device slots and application slots. forAction records what an
 * action will replace, and restoreSwapEntry puts it back through ZebControlViewModel. The text
 * helpers build the rows' source lines and the reason a copy to the device is refused. refusal
 * checks its rules in a fixed order and the first match wins; its messages are BilingualText
 * constants whose text() picks the language. isDeviceSlotOf is the bounds check that the history
 * and the phone steps use before reading customEq.
 */
#include "view_model/custom_eq/swap_history_entry.h"

#include "core/bilingual_text.h"
#include "model/state/model_catalogue.h"
#include "view_model/zeb_control_view_model.h"

namespace {

constexpr BilingualText kFromFirstModel{"Equalizers from XV-Q20 cannot be copied or swapped to other models.",
                                        "XV-Q20 のイコライザは XV-Q20 以外にコピーや入れ替えはできません"};
constexpr BilingualText kToFirstModel{"Equalizers from other models cannot be copied or swapped to XV-Q20.",
                                      "XV-Q20 以外のイコライザは XV-Q20 にコピーや入れ替えはできません"};
constexpr BilingualText kSecondGenerationModes{
    "Live/Sports/Anime modes cannot be copied or swapped to this device unless the device is XV-Q50.",
    "Live、Sports、Anime モードは XV-Q50 以外の機器へコピー・入れ替えできません。"};
constexpr BilingualText kStereoToCindral{"Stereo cannot be copied or swapped to XV-Q20S-CN.",
                                         "Stereo は XV-Q20S-CN にコピーや入れ替えはできません"};
constexpr BilingualText kHorrorOnlyCindral{"Horror can only be copied or swapped to XV-Q20S-CN.",
                                           "Horror は XV-Q20S-CN 以外にはコピーや入れ替えはできません"};

// A plain substring test on a name that is already lower-cased, so "live" also matches inside a
// longer name such as "live hall".
bool contains(const QString& lowerName, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (lowerName.contains(QLatin1String(word))) return true;
    return false;
}

// An equalizer goes back only to a set whose presets it was made for: the first model's curves are not
// the later models', and some presets exist on one model or edition alone.
const BilingualText* refusal(const TavrionModel& record, const CustomEq& app) {
    const std::optional<Model> from = app.registeredFromModel();
    // A missing base mode gives an empty name, which matches no word, so only the model rules can
    // refuse such an equalizer.
    const QString base = app.baseSoundMode() ? app.baseSoundMode()->name().toLower() : QString();
    const bool cindral = record.model() == Model::xvq20s && record.region() == Region::cindral;
    // The first two rules compare models. An equalizer from the first model fits only that model,
    // and one from any other recorded model never fits it. An equalizer with no recorded model
    // passes both rules.
    if (from == Model::xvq20 && record.model() != Model::xvq20) return &kFromFirstModel;
    if (from && from != Model::xvq20 && record.model() == Model::xvq20) return &kToFirstModel;
    if (contains(base, {"live", "sports", "anime"}) && record.model() != Model::xvq50)
        return &kSecondGenerationModes;
    if (contains(base, {"stereo"}) && cindral) return &kStereoToCindral;
    if (contains(base, {"horror"}) && !cindral) return &kHorrorOnlyCindral;
    return nullptr;
}

}  // namespace

std::optional<SwapHistoryEntry> SwapHistoryEntry::forAction(ActionType action, int left, int right,
                                                            const TavrionModel& record,
                                                            const QList<CustomEqPtr>& appSlots,
                                                            int prevSelectedLeft, int prevSelectedRight) {
    const bool appSlot = right >= 0 && right < appSlots.size();
    if (!isDeviceSlotOf(record, left) || !appSlot) return std::nullopt;
    SwapHistoryEntry entry;
    entry.type = action;
    entry.prevSelectedLeft = prevSelectedLeft;
    entry.prevSelectedRight = prevSelectedRight;
    // A swap fills both sides. copyToApp leaves the device side empty and copyToDevice leaves the
    // application side empty, so undo restores only the slot the copy overwrote.
    if (action != ActionType::copyToApp) {
        entry.left = left;
        entry.prevDevice = record.customEq()[left];
    }
    if (action != ActionType::copyToDevice) {
        entry.right = right;
        entry.prevApp = appSlots[right];
    }
    return entry;
}

void restoreSwapEntry(ZebControlViewModel& viewModel, const SwapHistoryEntry& entry) {
    // A side with no index or a null saved equalizer is skipped.
    if (entry.right && entry.prevApp) viewModel.restoreAppCustomEq(*entry.right, entry.prevApp);
    if (entry.left && entry.prevDevice) viewModel.restoreDeviceCustomEq(*entry.left, entry.prevDevice);
}

SwapRowSnapshot _toSwapSnapshot(const CustomEq& eq) {
    return {eq.name(), eq.baseSoundMode() ? eq.baseSoundMode()->name() : QString(), eq.registeredFromModel(),
            QList<double>(eq.eqValues().cbegin(), eq.eqValues().cend())};
}

std::optional<QString> _copyToDeviceDisabledReason(const TavrionModel& record, const CustomEq& app) {
    if (const BilingualText* reason = refusal(record, app)) return reason->text();
    return std::nullopt;
}

QString registeredModelSuffix(std::optional<Model> model) {
    if (!model) return {};
    return QStringLiteral(" / ") + QLatin1String(modelEdition(*model).code);
}

QString registeredFromText(const QString& baseName, std::optional<Model> fromModel, bool withModel) {
    if (!withModel || !fromModel) return baseName;
    return baseName + QLatin1Char(' ') + registeredModelSuffix(fromModel);
}

QString registeredFromText(const CustomEq& eq, bool withModel) {
    return registeredFromText(eq.baseSoundMode() ? eq.baseSoundMode()->name() : QString(),
                              eq.registeredFromModel(), withModel);
}

bool isDeviceSlotOf(const TavrionModel& record, int slot) {
    return slot >= 0 && slot < record.customEq().size();
}
