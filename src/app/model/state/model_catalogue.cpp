/*
 * Checks at compile time that kModelCatalogue's rows are consistent. It answers lookups by model
 * and edition, product string or id, region byte and firmware slot, each by a linear scan in row
 * order where the first match wins.
 */
#include "model/state/model_catalogue.h"

#include <QtGlobal>

#include <algorithm>

namespace {
// Each model has its common row, and no edition appears twice.
constexpr bool everyModelHasOneCommonRow() {
    for (int m = 0; m < enumCount<Model>(); ++m) {
        // Zero common rows fails, and so do two.
        int common = 0;
        for (const auto& row : kModelCatalogue)
            if (enumIndex(row.model) == m && row.region == Region::common) ++common;
        if (common != 1) return false;
    }
    // Each pair of rows is compared once, with i < j.
    for (std::size_t i = 0; i < kModelCatalogue.size(); ++i)
        for (std::size_t j = i + 1; j < kModelCatalogue.size(); ++j)
            if (kModelCatalogue[i].model == kModelCatalogue[j].model &&
                kModelCatalogue[i].region == kModelCatalogue[j].region)
                return false;
    return true;
}
// The firmware slots number the rows' documents 0, 1, 2 ... without a gap.
constexpr bool firmwareSlotsArePositions() {
    for (int slot = 0; slot < firmwareDocumentCount(); ++slot) {
        int holders = 0;
        for (const auto& row : kModelCatalogue)
            if (row.firmwareSlot == slot) ++holders;
        // There are as many slots as rows, so exactly one holder per slot also rules out any slot
        // outside 0..count-1.
        if (holders != 1) return false;
    }
    return true;
}
// An edition is told by its region byte, which the common rows leave at 0.
constexpr bool editionsHaveTheirOwnRegionByte() {
    for (const auto& row : kModelCatalogue) {
        // A common row must have byte 0 and an edition must have a non-zero byte, for example
        // morvith 16 and cindral 17.
        if ((row.region == Region::common) != (row.regionByte == 0)) return false;
        for (const auto& other : kModelCatalogue)
            if (&row != &other && row.regionByte != 0 && row.regionByte == other.regionByte) return false;
    }
    return true;
}
}  // namespace

// Any broken rule stops the build.
static_assert(everyModelHasOneCommonRow(), "each model has one common row and each edition one row");
static_assert(firmwareSlotsArePositions(), "the firmware slots are the positions 0, 1, 2 ...");
static_assert(editionsHaveTheirOwnRegionByte(), "each edition has a region byte of its own");

const ModelEditionInfo* findModelEdition(Model model, Region region) {
    for (const auto& row : kModelCatalogue)
        if (row.model == model && row.region == region) return &row;
    return nullptr;
}

const ModelEditionInfo& modelEdition(Model model, Region region) {
    if (const auto* row = findModelEdition(model, region)) return *row;
    const auto* common = findModelEdition(model, Region::common);
    // The first static_assert makes sure each counted model has this row.
    Q_ASSERT(common != nullptr);
    return *common;
}

bool hasEditions(Model model) {
    // This is true for xvq20s and false for xvq20.
    return std::any_of(kModelCatalogue.begin(), kModelCatalogue.end(), [model](const ModelEditionInfo& row) {
        return row.model == model && row.region != Region::common;
    });
}

std::optional<Model> modelOfProductString(const QString& productString) {
    // Several rows share "Corvana XV-Q20S", but all of them are the same model, so the first match
    // is enough.
    for (const auto& row : kModelCatalogue)
        if (productString == QLatin1String(row.productString)) return row.model;
    return std::nullopt;
}

bool isKnownTransmitter(std::uint16_t productId, const QString& productString) {
    return std::any_of(kModelCatalogue.begin(), kModelCatalogue.end(), [&](const ModelEditionInfo& row) {
        // The id and the string must be on the same row. kProductIdTransmitter2 with "Corvana
        // XV-Q20" is refused because that row lists only kProductIdFirstModel.
        return std::find(row.productIds.begin(), row.productIds.end(), productId) != row.productIds.end() &&
               productString == QLatin1String(row.productString);
    });
}

Region regionOfByte(int regionByte) {
    for (const auto& row : kModelCatalogue)
        if (row.region != Region::common && row.regionByte == regionByte) return row.region;
    return Region::common;
}

const ModelEditionInfo* modelEditionOfFirmwareSlot(int slot) {
    for (const auto& row : kModelCatalogue)
        if (row.firmwareSlot == slot) return &row;
    // A slot past the last row finds nothing.
    return nullptr;
}
