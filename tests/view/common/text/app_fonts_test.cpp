#include "view/common/text/app_fonts.h"

#include "app_context.h"
#include "model/state/tavrion_model.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/app_theme_data.h"
#include "view_model/app_theme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <string>

#include <gtest/gtest.h>

TEST(AppFonts, TheThemeFamiliesResolveAfterRegistration) {
    const QStringList added = registerAppFonts();
    EXPECT_TRUE(added.contains("Noto Sans CJK JP"));
    EXPECT_TRUE(added.contains("Noto Serif CJK JP"));
    for (const char* family : {"Noto Sans JP", "Noto Serif JP"}) {
        SCOPED_TRACE(family);
        EXPECT_TRUE(isAppFontAvailable(QString::fromLatin1(family)));
        QFont font(QString::fromLatin1(family));
        EXPECT_TRUE(QFontInfo(font).family().startsWith("Noto "));
    }
    // The typewriter face is fetched into the build tree by the set-up script; without it the
    // application still starts and the theme falls back to Noto.
    const bool fetched = QFileInfo::exists(
        QDir(QCoreApplication::applicationDirPath()).filePath("../fonts/SpecialElite_400Regular.ttf"));
    EXPECT_EQ(added.contains("Special Elite"), fetched);
    EXPECT_EQ(isAppFontAvailable("Special Elite"), fetched);
}

namespace {

// `text` drawn in white on black in `font`, on a canvas and at a baseline laid out for `measure`.
QImage pictureOfText(const QString& text, const QFont& font, const QFont& measure) {
    const QFontMetrics metrics(measure);
    QImage picture(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(4, 4 + metrics.ascent(), text);
    return picture;
}

// The glyph runs of `text` laid out on one line in `font`, one per face that draws part of it.
QList<QGlyphRun> glyphRunsOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

// How many pixels of `a` differ from `b`, or -1 when their sizes differ.
int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return count;
}

}  // namespace

// Every edition draws Japanese in the CJK face of its font mode at the face's own weight: the Cindral
// typewriter face has a regular face only, and the Japanese beside it must still come from the bold
// CJK face, not from the regular one thickened by the rasteriser (which hollows the left stroke of に).
TEST(AppFonts, JapaneseIsDrawnByTheCjkFaceOfItsWeightInEveryEdition) {
    registerAppFonts();
    struct Case {
        const char* name;
        TavrionModel record;
        int weight;
        const char* family;
        const char* face;
        const char* latinFamily;
    };
    const TavrionModel plain({.model = Model::xvq50, .region = Region::common});
    const TavrionModel morvith({.model = Model::xvq20s, .region = Region::morvith, .ledIndex = 1});
    const TavrionModel cindral({.model = Model::xvq20s, .region = Region::cindral});
    // Without the fetched typewriter face the Cindral theme falls back to its serif CJK face.
    const char* typewriter = isAppFontAvailable("Special Elite") ? "Special Elite" : "Noto Serif CJK JP";
    const Case cases[] = {
        {"plain, bold", plain, 700, "Noto Sans CJK JP", "Bold", "Noto Sans CJK JP"},
        {"plain, regular", plain, 400, "Noto Sans CJK JP", "Regular", "Noto Sans CJK JP"},
        {"Morvith, bold", morvith, 700, "Noto Sans CJK JP", "Bold", "Noto Sans CJK JP"},
        {"Cindral, bold", cindral, 700, "Noto Serif CJK JP", "Bold", typewriter},
        {"Cindral, regular", cindral, 400, "Noto Serif CJK JP", "Regular", typewriter},
    };
    for (const Case& c : cases) {
        AppContext context;
        AppThemeData::apply(buildLightTheme(QColor::fromRgba(0xFF2AD2C9), fontModeFor(c.record)));
        TextStyle style = MyTextStyles::displayLarge();
        style.weight = c.weight;
        const QFont font = style.font();
        QFont cjkFaceAlone(QString::fromLatin1(c.family));
        cjkFaceAlone.setPixelSize(font.pixelSize());
        cjkFaceAlone.setWeight(font.weight());
        cjkFaceAlone.setStyleStrategy(QFont::NoFontMerging);
        for (const QString& text : {QStringLiteral(u"同時に"), QStringLiteral(u"について")}) {
            SCOPED_TRACE(std::string(c.name) + ": " + text.toStdString());
            const QList<QGlyphRun> runs = glyphRunsOf(text, font);
            ASSERT_EQ(runs.size(), 1);
            EXPECT_EQ(runs.front().rawFont().familyName().toLower().toStdString(),
                      QString::fromLatin1(c.family).toLower().toStdString());
            EXPECT_EQ(runs.front().rawFont().styleName().toStdString(), c.face);
            EXPECT_EQ(differingPixels(pictureOfText(text, font, cjkFaceAlone),
                                      pictureOfText(text, cjkFaceAlone, cjkFaceAlone)),
                      0);
        }
        // The Latin letters keep the first family of the edition's font mode.
        const QList<QGlyphRun> latin = glyphRunsOf(QStringLiteral("EQ"), font);
        ASSERT_EQ(latin.size(), 1);
        EXPECT_EQ(latin.front().rawFont().familyName().toLower().toStdString(),
                  QString::fromLatin1(c.latinFamily).toLower().toStdString());
    }
}
