/*
 * Builds the self-diagnosis step header from four bilingual labels, passing the base header a
 * function that returns them, a count of four, a starting step and fixed circle, bar and padding
 * sizes.
 */
#include "view/diagnosis/self_diagnostic_progress.h"

#include "core/bilingual_text.h"

namespace {

const BilingualText kOverview{"Overview", "概要"};
const BilingualText kDiagnosis{"Diagnosis", "診断"};
const BilingualText kResult{"Result", "診断結果"};
const BilingualText kDone{"Done", "完了"};

}  // namespace

SelfDiagnosticProgress::SelfDiagnosticProgress(int step, QWidget* parent)
    : StepProgressHeader(
          [] { return QStringList{kOverview.text(), kDiagnosis.text(), kResult.text(), kDone.text()}; }, 4, step,
          {.circle = 20, .reachedBar = 3, .sidePadding = 40}, parent) {
    setObjectName(QStringLiteral("_Progress"));
}
