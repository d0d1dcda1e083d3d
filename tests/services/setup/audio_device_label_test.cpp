/*
 * Checks formatAudioDeviceLabel over a table of cases. Only sets whose neckspeaker is connected
 * appear, in list order. A set built without a name shows as its quoted model text, and a named
 * set shows its name unquoted. The Japanese flag switches the quote marks and the joiner.
 */
#include "services/setup/audio_device_label.h"

#include <gtest/gtest.h>

namespace {

// Builds a record from just the name, model and neckspeaker connection; every other field keeps
// its default.
TavrionModel set(Model model, bool connected, const char* name = "") {
    return TavrionModel({.name = QString::fromUtf8(name), .model = model, .neckspeakerConnected = connected});
}

}  // namespace

TEST(AudioDeviceLabel, NamesEveryConnectedSetInListOrder) {
    const struct {
        const char* what;
        QList<TavrionModel> sets;
        bool japanese;
        const char* label;
    } cases[] = {
        {"none connected", {set(Model::xvq50, false), set(Model::xvq20s, false)}, false, ""},
        {"no sets", {}, true, ""},
        {"first model by its name", {set(Model::xvq20, true, "My Q20")}, false, "My Q20"},
        {"two quoted, list order",
         {set(Model::xvq20s, true), set(Model::xvq20, false, "off"), set(Model::xvq50, true)},
         false,
         "\"Corvana XV-Q20S (Game)\" or \"Corvana XV-Q50 (Game)\""},
        {"Japanese brackets and joiner",
         {set(Model::xvq50, true), set(Model::xvq20, true, "Q20")},
         true,
         "「Corvana XV-Q50 (Game)」 または Q20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SCOPED_TRACE above tags any failure with the case's label, so a mismatch names the row
        // that broke.
        EXPECT_EQ(formatAudioDeviceLabel(c.sets, c.japanese), QString::fromUtf8(c.label));
    }
}
