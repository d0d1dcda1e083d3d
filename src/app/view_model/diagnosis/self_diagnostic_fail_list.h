#pragma once

#include "view_model/diagnosis/self_diagnostic_id.h"

#include <QList>
#include <QSet>
#include <QString>

class SelfDiagnosticModule;

// The checks that skipping `skipped` takes off the fail list, in removal order: a check that cannot be
// judged once the user says its cause applies (a PC monitor has no HDMI linkage, no ARC; nothing on
// the AV IN terminal sends no audio). Empty for every other check.
[[nodiscard]] QList<SelfDiagnosticId> skipRemovalsFor(SelfDiagnosticId skipped);

// Takes each of `ids` off the fail list where it stands. The checks a skip removes always stand behind
// the skipped one, so the entries before the index keep their places.
void removeFailIds(SelfDiagnosticModule& module, const QList<SelfDiagnosticId>& ids);

// Moves past the failure on show: the checks that depend on it go, and the index steps to the entry
// that follows (the closing `success` once none is left).
void skipCurrentDiagnostic(SelfDiagnosticModule& module);

// The checks the fail-id editor offers, in declaration order: every check with a code (D01 to D12).
[[nodiscard]] const QList<SelfDiagnosticId>& failIdEditorIds();

// The editor's label of a check: its code and a short Japanese name, in both languages (the editor is
// a developer tool). Empty for a check without a code.
[[nodiscard]] QString selfDiagIdLabel(SelfDiagnosticId id);

// Makes the fail list the ticked checks in the editor's order followed by `success`, and brings the
// index back inside it: below 0 becomes the first entry, past the end the closing `success`.
void applyCheckedToFailList(SelfDiagnosticModule& module, const QSet<SelfDiagnosticId>& checked);
