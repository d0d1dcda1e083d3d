#include "view/common/text/app_fonts.h"

#include "core/logger.h"
#include "view/common/text/font_line_box.h"
#include "view/common/text/font_style_name.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>

namespace {

const QStringList kNotoFolders{QStringLiteral("/usr/share/fonts/opentype/noto"),
                               QStringLiteral("/usr/share/fonts/truetype/noto"),
                               QStringLiteral("/usr/local/share/fonts")};
// Each file with the family and style the theme reaches in it.
struct NotoFile {
    QString file;
    QString family;
    QString style;
};
const QList<NotoFile> kNotoFiles{
    {QStringLiteral("NotoSansCJK-Regular.ttc"), QStringLiteral("Noto Sans CJK JP"),
     QStringLiteral("Regular")},
    {QStringLiteral("NotoSansCJK-Bold.ttc"), QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Bold")},
    {QStringLiteral("NotoSerifCJK-Regular.ttc"), QStringLiteral("Noto Serif CJK JP"),
     QStringLiteral("Regular")},
    {QStringLiteral("NotoSerifCJK-Bold.ttc"), QStringLiteral("Noto Serif CJK JP"), QStringLiteral("Bold")}};
const QString kSpecialEliteFile = QStringLiteral("SpecialElite_400Regular.ttf");

// The build tree keeps fetched fonts in fonts/ at its top; programs live a level or two below it.
QStringList bundledFontFolders() {
    QStringList folders;
    const QString fromEnvironment = qEnvironmentVariable("TAVRION_FONT_DIR");
    if (!fromEnvironment.isEmpty()) folders << fromEnvironment;
    QDir dir(QCoreApplication::applicationDirPath());
    for (int up = 0; up < 4; ++up) {
        folders << dir.filePath(QStringLiteral("fonts"));
        if (!dir.cdUp()) break;
    }
    return folders;
}

// The path of `file` in the first of `folders` that holds it; empty when none does.
QString findIn(const QStringList& folders, const QString& file) {
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(file);
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

// The families of the font registered as `id` from the file at `path`.
QStringList familiesAdded(int id, const QString& path) {
    if (id < 0) {
        logger().warning(QStringLiteral("Could not load the font file ") + path);
        return {};
    }
    return QFontDatabase::applicationFontFamilies(id);
}

QStringList addFont(const QString& path) {
    return familiesAdded(QFontDatabase::addApplicationFont(path), path);
}

// The typewriter face has a regular face only; it is registered without its style name, so that the
// Japanese fallback beside it is chosen by weight (see withoutStyleName), and with a line box that
// holds the ink of all its glyphs (see withLineBoxOverInk). A file that cannot be read that way is
// registered as it is.
QStringList addTypewriterFont(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return addFont(path);
    const std::optional<QByteArray> unnamed = withoutStyleName(file.readAll());
    if (!unnamed) {
        logger().warning(QStringLiteral("No style name to clear in the font file ") + path);
        return addFont(path);
    }
    const std::optional<QByteArray> whole = withLineBoxOverInk(*unnamed);
    if (!whole) logger().warning(QStringLiteral("No line metrics to widen in the font file ") + path);
    return familiesAdded(QFontDatabase::addApplicationFontFromData(whole.value_or(*unnamed)), path);
}

}  // namespace

QStringList registerAppFonts() {
    QStringList added;
    for (const NotoFile& noto : kNotoFiles) {
        // The system's font folders are usually known to the font database already. Adding such a file
        // again would have every face of the collection opened and its character map read before the
        // first frame, and kept twice.
        if (QFontDatabase::styles(noto.family).contains(noto.style)) {
            added << noto.family;
            continue;
        }
        const QString path = findIn(kNotoFolders, noto.file);
        if (path.isEmpty())
            logger().warning(QStringLiteral("Font file not found: ") + noto.file);
        else
            added << addFont(path);
    }
    const QString specialElite = findIn(bundledFontFolders(), kSpecialEliteFile);
    if (specialElite.isEmpty())
        logger().warning(QStringLiteral("Special Elite is not installed; texts use Noto instead"));
    else
        added << addTypewriterFont(specialElite);

    // The theme names the Japanese faces by their short family names.
    QFont::insertSubstitution(QStringLiteral("Noto Sans JP"), QStringLiteral("Noto Sans CJK JP"));
    QFont::insertSubstitution(QStringLiteral("Noto Serif JP"), QStringLiteral("Noto Serif CJK JP"));
    added.removeDuplicates();
    return added;
}

bool isAppFontAvailable(const QString& family) {
    if (QFontDatabase::hasFamily(family)) return true;
    const QStringList substitutes = QFont::substitutes(family);
    for (const QString& substitute : substitutes) {
        if (QFontDatabase::hasFamily(substitute)) return true;
    }
    return false;
}
