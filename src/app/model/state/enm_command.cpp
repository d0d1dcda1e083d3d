/*
 * Finds command rows in kCommandTable by binary search. The static_asserts make that search valid
 * by checking, at compile time, that the rows are sorted by identifier. commandInfo expects a
 * command that has a row, while enmCommandFromId first checks that a row exists.
 */
#include "model/state/enm_command.h"

#include <QtGlobal>

#include <algorithm>

// Adding or removing a row means changing this count too.
static_assert(kCommandTable.size() == 67, "the protocol has 67 commands");
static_assert(std::is_sorted(kCommandTable.begin(), kCommandTable.end(),
                             [](const CommandInfo& a, const CommandInfo& b) {
                                 return a.command < b.command;
                             }),
              "the table is in identifier order");

const CommandInfo& commandInfo(EnmCommand command) {
    const auto* found =
        std::lower_bound(kCommandTable.begin(), kCommandTable.end(), command,
                         [](const CommandInfo& row, EnmCommand c) { return row.command < c; });
    // In debug builds this catches an enum value that has no row.
    Q_ASSERT(found != kCommandTable.end() && found->command == command);
    return *found;
}

std::optional<EnmCommand> enmCommandFromId(std::uint8_t id) {
    // Any byte can be cast to the enum. For example, 0x62 lands on the 0x63 row, whose command
    // differs, so the result is none.
    const auto command = static_cast<EnmCommand>(id);
    const auto* found =
        std::lower_bound(kCommandTable.begin(), kCommandTable.end(), command,
                         [](const CommandInfo& row, EnmCommand c) { return row.command < c; });
    if (found == kCommandTable.end() || found->command != command) return std::nullopt;
    return command;
}

QString enumText(EnmCommand command) {
    const auto name = commandInfo(command).name;
    // A string_view need not end in a null, so its size is passed explicitly.
    return QStringLiteral("EnmCommand.") +
           QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}
