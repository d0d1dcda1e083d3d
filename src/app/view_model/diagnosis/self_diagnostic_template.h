#pragma once

#include "view_model/diagnosis/self_diagnostic_id.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One common cause of a failure; a skippable one offers to skip the checks that depend on it.
struct CauseEntry {
    QString text;
    bool skippable = false;
    friend bool operator==(const CauseEntry&, const CauseEntry&) = default;
};

// The content of one failure page of the self-diagnosis, in one language.
struct SelfDiagnosticTemplate {
    static constexpr double kDefaultIllustrationHeight = 200;

    SelfDiagnosticId id = SelfDiagnosticId::success;
    QString title;    // begins with the check's code, D01 to D12
    QString message;  // the finding, one sentence
    QList<CauseEntry> causes;
    QStringList remedies;  // the page's checklist, in order
    // Running the diagnosis again goes through the transmitter restart, not straight to the capture.
    bool rerunNeedsSetup = false;
    std::optional<QString> illustrationAsset;  // an SVG picture with text placeholders
    std::optional<double> illustrationHeight;  // unscaled; none means kDefaultIllustrationHeight
};

// The twelve failure pages, D01 to D12 in that order, with the texts of the language active now (or
// of the one asked for). The success page and the checks without a code have no template.
[[nodiscard]] QList<SelfDiagnosticTemplate> buildSelfDiagnosticTemplates();
[[nodiscard]] QList<SelfDiagnosticTemplate> buildSelfDiagnosticTemplates(bool japanese);
