#include "gallery_sheet.h"

#include "self_diagnostic_illustration_labels.h"
#include "view/common/pictures/localized_svg_asset.h"
#include "view_model/diagnosis/self_diagnostic_template.h"

#include <QLabel>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

constexpr int kBoxHeight = 200;

// One failure page's picture as the page holds it: a box of the full width and the picture's height,
// the picture as large as fits and centred, under a caption of the templates that use it.
QWidget* illustrationBox(const QString& caption, const QString& asset, bool japanese, int width, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 4, 0, 4);
    auto* label = new QLabel(caption, row);
    label->setStyleSheet(QStringLiteral("color: #80ffffff; font-size: 11px;"));
    column->addWidget(label);
    auto* box = new QWidget(row);
    box->setFixedSize(width, kBoxHeight);
    auto* picture = new LocalizedSvgAsset(asset, selfDiagnosticIllustrationLabels(japanese), std::nullopt, box);
    const QSize natural = picture->sizeHint();
    if (!natural.isEmpty()) {
        const double scale = std::min(static_cast<double>(width) / natural.width(),
                                      static_cast<double>(kBoxHeight) / natural.height());
        const QSize size(static_cast<int>(natural.width() * scale), static_cast<int>(natural.height() * scale));
        picture->setWidth(size.width());
        picture->setGeometry(QRect(QPoint((width - size.width()) / 2, (kBoxHeight - size.height()) / 2), size));
    }
    column->addWidget(box);
    return row;
}

// Every picture of the self-diagnosis' failure pages, in the order of the pages, each once.
void drawDiagnosisIllustrations(GallerySheet& sheet) {
    QList<QPair<QString, QStringList>> pictures;  // the asset and the codes of its pages
    for (const SelfDiagnosticTemplate& item : buildSelfDiagnosticTemplates(sheet.japanese())) {
        if (!item.illustrationAsset) continue;
        const QString code = item.title.left(3);
        auto found = std::find_if(pictures.begin(), pictures.end(),
                                  [&](const auto& entry) { return entry.first == *item.illustrationAsset; });
        if (found == pictures.end()) pictures.append({*item.illustrationAsset, {code}});
        else found->second.append(code);
    }
    const int width = sheet.view.width();
    std::unique_ptr<QWidget> frame(blankSheet(QSize(width, 0)));
    auto* column = new QVBoxLayout(frame.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const auto& [asset, codes] : pictures)
        column->addWidget(illustrationBox(codes.join(QStringLiteral(", ")) + QStringLiteral("  ") + asset, asset,
                                          sheet.japanese(), width, frame.get()));
    frame->resize(width, column->sizeHint().height());
    frame->show();
    sheet.app.advance(std::chrono::milliseconds(100));
    sheet.save(QStringLiteral("diagnosis_illustrations"), *frame);
}

const bool diagnosisIllustrationsSheetRegistered = registerGallerySheet("diagnosis_illustrations", drawDiagnosisIllustrations);

}  // namespace
