#pragma once

#include "view_model/diagnosis/self_diagnostic_id.h"

#include <QList>
#include <QString>

#include <map>

// The ticks of the failure pages' remedy checklists, kept for the rest of the run and never stored, so
// that a failure found again after "Run diagnostic again" shows what the user already tried. Each
// failure of a named route has its own entry: every routed failure page has the same route name, and
// one failure's ticks must never appear on another's remedies. A page without a route name (opened
// from the detailed results) remembers nothing.
class RemediesChecklistMemory {
public:
    static RemediesChecklistMemory& instance();

    // The key of a page: its route name and failure; empty (remember nothing) without a route name.
    [[nodiscard]] static QString screenKey(const QString& routeName, SelfDiagnosticId id);

    // The ticks a checklist of `count` remedies starts with: those remembered under `key` when they
    // are as many, else all clear, which are then remembered in their place.
    [[nodiscard]] QList<bool> restore(const QString& key, int count);
    // Keeps the ticks after a change; nothing for an empty key.
    void remember(const QString& key, const QList<bool>& checked);

private:
    std::map<QString, QList<bool>> _rememberedByScreen;
};
