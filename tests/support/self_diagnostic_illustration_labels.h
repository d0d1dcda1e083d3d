#pragma once

#include "view/common/localized_svg_asset.h"

// The words the failure pages of the self-diagnosis put in place of their illustrations' placeholders:
// this unit, the TV and the game consoles, in English or Japanese.
[[nodiscard]] inline SvgReplacements selfDiagnosticIllustrationLabels(bool japanese) {
    if (japanese) {
        return {{QStringLiteral("__THIS_UNIT__"), QStringLiteral("本機")},
                {QStringLiteral("__TV__"), QStringLiteral("テレビ")},
                {QStringLiteral("__GAME__"), QStringLiteral("ゲーム機等")}};
    }
    return {{QStringLiteral("__THIS_UNIT__"), QStringLiteral("This Unit")},
            {QStringLiteral("__TV__"), QStringLiteral("TV")},
            {QStringLiteral("__GAME__"), QStringLiteral("Game consoles")}};
}
