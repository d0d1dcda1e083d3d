#pragma once

#include "diagnostic/self_diagnostic_statuses.h"
#include "view_model/diagnosis/self_diagnostic_id.h"
#include "view_model/diagnosis/self_diagnostic_module.h"

#include <QList>
#include <QString>

// One line of the initial result page: a check with its raw three-state result and its label.
struct SelfDiagnosticItem {
    enum class Style {
        link,    // a connection: a link, a broken link or a question mark
        status,  // a check mark, a cross or a question mark
    };

    SelfDiagnosticId id;
    // The connection result (D01 and D02) or the status result (the others); unknown has no value.
    CheckResult result;
    Style style = Style::status;
    // "D01:" and the check's name in the active language; the success line has no code.
    QString label;
};

// The thirteen lines, D01 to D12 and then the success line, from one evaluation's findings.
[[nodiscard]] QList<SelfDiagnosticItem> selfDiagnosticItems(const SelfDiagnosticStatuses& statuses,
                                                            SelectorFlags flags);
// "Mode: TV Mode (Confirmed)" and its kin, in the active language; the mode's icon shows whether the
// mode is known.
[[nodiscard]] QString selfDiagnosticModeLine(const TvTheaterModeStatusResult& mode);
