#pragma once

#include "view/common/pictures/localized_svg_asset.h"
#include "view_model/diagnosis/self_diagnostic_template.h"

#include <QWidget>

// The picture of a failure page: its drawing with the labels of the active language put in, fitted
// and centred in a box of the full width and the template's height. A drawing that cannot be read
// leaves no box at all, so the page simply starts with the finding.
class SelfDiagnosticIllustration : public QWidget {
    Q_OBJECT
public:
    explicit SelfDiagnosticIllustration(const SelfDiagnosticTemplate& item, QWidget* parent = nullptr);

    // Whether there is a drawing to show.
    [[nodiscard]] bool hasPicture() const;
    [[nodiscard]] LocalizedSvgAsset* picture() const { return picture_; }

    // The labels the drawings carry, in the active language (or the one asked for): this unit, the TV
    // and the game consoles.
    [[nodiscard]] static SvgReplacements replacements();
    [[nodiscard]] static SvgReplacements replacements(bool japanese);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    LocalizedSvgAsset* picture_ = nullptr;
};
