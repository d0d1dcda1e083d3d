/*
 * Checks the self-diagnosis illustrations against the templates that name them and the labels put
 * into them. The first test reads each English template's SVG resource directly. It requires a 400
 * by 200 default size, a text element holding each label placeholder, and ten distinct pictures in
 * all. The second test loads each distinct picture in English and Japanese through
 * LocalizedSvgAsset::loadAndReplace, the same path the failure page uses. It then renders the
 * picture centred on a double-size canvas, so paint outside the picture's own rectangle can be
 * counted. It also requires every label to change the image when it alone is blanked.
 */
#include "holder_test_context.h"
#include "self_diagnostic_illustration_labels.h"
#include "view/common/pictures/localized_svg_asset.h"
#include "view_model/diagnosis/self_diagnostic_template.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

// The picture drawn at its natural size in the middle of a canvas twice as large, so whatever it
// draws beyond its own bounds (a label too long for the picture) lands on the margin.
QImage renderWithMargin(const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    const QSize natural = renderer.defaultSize();
    // The canvas is twice the natural size in each direction. A 400 by 200 picture gives an 800 by
    // 400 canvas, with the picture drawn over x 200 to 599 and y 100 to 299, the rectangle the
    // second test calls its bounds.
    QImage canvas(natural * 2, QImage::Format_ARGB32_Premultiplied);
    // Starting fully transparent means any pixel with alpha above zero afterwards was painted by
    // the renderer, which is what paintedPixels counts.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    // The target rectangle is offset by half the natural size and keeps the natural size, so the
    // picture is drawn unscaled with an equal margin on every side.
    renderer.render(&painter, QRectF(QPointF(natural.width() / 2.0, natural.height() / 2.0), QSizeF(natural)));
    // The painter is ended before the canvas is returned, so no painter is still active on the
    // image when callers read its pixels.
    painter.end();
    return canvas;
}

// Counts pixels whose alpha is above zero. The loops include right() and bottom() because QRect
// treats those edges as inside the rectangle, so a 400 by 200 area visits exactly 80000 pixels.
int paintedPixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return count;
}

// Reads the raw file from the Qt resource root by prefixing ":/". An asset that cannot be opened
// yields an empty string, which the first test reports as a picture missing from the resources.
QString rawSource(const QString& asset) {
    QFile file(QStringLiteral(":/") + asset);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

TEST(SelfDiagnosticIllustrations, EveryTemplateNamesAnIllustrationOfTheApplication) {
    QSet<QString> assets;
    for (const SelfDiagnosticTemplate& item : buildSelfDiagnosticTemplates(false)) {
        SCOPED_TRACE(item.title.toStdString());
        // ASSERT stops the whole test at the first template without a picture, so later templates
        // are not checked until it is given one.
        ASSERT_TRUE(item.illustrationAsset.has_value());
        assets.insert(*item.illustrationAsset);
        const QString source = rawSource(*item.illustrationAsset);
        ASSERT_FALSE(source.isEmpty()) << "the picture is among the application's resources";
        QSvgRenderer renderer(source.toUtf8());
        ASSERT_TRUE(renderer.isValid());
        // The page's box is 200 high at full width: a 2:1 picture fills its height.
        EXPECT_EQ(renderer.defaultSize(), QSize(400, 200));
        for (const auto& [placeholder, label] : selfDiagnosticIllustrationLabels(false)) {
            // The placeholder must be the entire content of a text element. A placeholder sitting
            // in an attribute, or split across nested elements, does not match.
            const QRegularExpression asLabel(QStringLiteral("<text[^>]*>") + placeholder + QStringLiteral("</text>"));
            EXPECT_TRUE(asLabel.match(source).hasMatch()) << placeholder.toStdString() << " is the text of a label";
        }
    }
    // The set removes repeated asset names, so shared pictures count once.
    EXPECT_EQ(assets.size(), 10) << "D01, D05 and D12 share one picture; the others have their own";
}

TEST(SelfDiagnosticIllustrations, EachPictureDrawsAllItsLabelsInsideItsBoundsInBothLanguages) {
    HolderTestContext holders;
    for (const bool japanese : {false, true}) {
        QSet<QString> seen;
        for (const SelfDiagnosticTemplate& item : buildSelfDiagnosticTemplates(japanese)) {
            // Templates without a picture are skipped, and so are repeats, so each picture is
            // rendered once per language.
            if (!item.illustrationAsset || seen.contains(*item.illustrationAsset)) continue;
            seen.insert(*item.illustrationAsset);
            SCOPED_TRACE((*item.illustrationAsset + (japanese ? QStringLiteral(" ja") : QStringLiteral(" en"))).toStdString());
            const SvgReplacements labels = selfDiagnosticIllustrationLabels(japanese);
            // The application's own lookup of the asset name, as the failure page makes it.
            const auto svg = LocalizedSvgAsset::loadAndReplace(*item.illustrationAsset, labels);
            ASSERT_TRUE(svg.has_value());
            const QString text = QString::fromUtf8(*svg);
            // After replacement no placeholder may remain in the text, in either language.
            EXPECT_FALSE(text.contains(QStringLiteral("__THIS_UNIT__")) || text.contains(QStringLiteral("__TV__")) ||
                         text.contains(QStringLiteral("__GAME__")));
            ASSERT_TRUE(QSvgRenderer(*svg).isValid());

            const QImage full = renderWithMargin(*svg);
            // This rectangle must agree with where renderWithMargin places a 400 by 200 picture.
            // Changing the size checked in the first test means changing this too.
            const QRect bounds(QPoint(200, 100), QSize(400, 200));
            // More than a twentieth of the picture must be painted: 400 × 200 / 20 = 4000 pixels.
            EXPECT_GT(paintedPixels(full, bounds), bounds.width() * bounds.height() / 20) << "the picture is drawn";
            // Equal counts over the whole canvas and over the bounds mean the margin holds no
            // painted pixel at all.
            EXPECT_EQ(paintedPixels(full, full.rect()), paintedPixels(full, bounds)) << "nothing spills over the edge";

            // Each label is drawn text: blanking it changes the picture.
            for (const auto& [placeholder, label] : labels) {
                // A copy of all replacements in which only this placeholder's text is emptied, so
                // any change in the picture comes from this one label.
                SvgReplacements blanked = labels;
                for (auto& entry : blanked) {
                    if (entry.first == placeholder) entry.second.clear();
                }
                const auto without = LocalizedSvgAsset::loadAndReplace(*item.illustrationAsset, blanked);
                ASSERT_TRUE(without.has_value());
                // QImage equality compares pixel data, so a label drawn outside the visible area,
                // or hidden under other shapes, would leave the images equal and fail.
                EXPECT_NE(renderWithMargin(*without), full) << label.toStdString() << " shows in the picture";
            }
        }
        // Each language must yield the same ten distinct pictures that the first test counted.
        EXPECT_EQ(seen.size(), 10);
    }
}
