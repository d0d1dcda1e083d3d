/*
 * Builds the picture box of a failure page from its template. The box has a fixed height, taken
 * from the template or from the default and rounded to whole pixels. It holds a localized SVG
 * whose placeholders are replaced by the three labels in the active language. A picture that
 * cannot be loaded collapses the widget to zero height and hides it. On every resize the drawing
 * is scaled to fit the box, keeping its proportions, and centred in it.
 */
#include "view/diagnosis/self_diagnostic_illustration.h"

#include "core/bilingual_text.h"

#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace {

const BilingualText kThisUnit{"This Unit", "本機"};
const BilingualText kTv{"TV", "テレビ"};
const BilingualText kGame{"Game consoles", "ゲーム機等"};

}  // namespace

SelfDiagnosticIllustration::SelfDiagnosticIllustration(const SelfDiagnosticTemplate& item, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("SelfDiagnosticIllustration"));
    const int height = static_cast<int>(
        std::lround(item.illustrationHeight.value_or(SelfDiagnosticTemplate::kDefaultIllustrationHeight)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(height);
    // Only a template with an asset gets a picture, and hasPicture also requires that the asset
    // yields bytes.
    if (item.illustrationAsset) picture_ = new LocalizedSvgAsset(*item.illustrationAsset, replacements(), {}, this);
    if (!hasPicture()) {
        setFixedHeight(0);
        hide();
    }
}

SvgReplacements SelfDiagnosticIllustration::replacements() {
    return replacements(activeLanguageIsJapanese());
}

SvgReplacements SelfDiagnosticIllustration::replacements(bool japanese) {
    return {{QStringLiteral("__THIS_UNIT__"), kThisUnit.text(japanese)},
            {QStringLiteral("__TV__"), kTv.text(japanese)},
            {QStringLiteral("__GAME__"), kGame.text(japanese)}};
}

bool SelfDiagnosticIllustration::hasPicture() const {
    return picture_ != nullptr && picture_->currentBytes().has_value();
}

void SelfDiagnosticIllustration::resizeEvent(QResizeEvent*) {
    place();
}

void SelfDiagnosticIllustration::place() {
    if (!hasPicture()) return;
    const QSizeF natural = QSvgRenderer(*picture_->currentBytes()).defaultSize();
    // A drawing without a size cannot be scaled, so it keeps its previous geometry.
    if (natural.isEmpty()) return;
    // As large as fits the box, keeping the drawing's proportions.
    const double scale = std::min(width() / natural.width(), height() / natural.height());
    const double w = natural.width() * scale;
    picture_->setWidth(w);
    const QSize size(static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(natural.height() * scale)));
    picture_->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}
