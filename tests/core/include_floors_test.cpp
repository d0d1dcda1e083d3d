// The application's floors, top to bottom: view, view_model, services, then model, diagnostic and
// repositories, then platform and core (with localization and app_context.h). A file includes only
// its own floor and the floors below it; widgets and painting stay in view/. The composition root
// (app_main) stands above every floor but builds no widget itself; the host program may use anything.

#include "source_tree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

namespace {

// app_main is given a floor above view's 5, so it may include every floor. The system-header
// branch still treats it as outside view/, which is why app_main including QLabel is a fault.
constexpr int kTop = 6;

// The floor of a path below src/app/ ("services/x.h", "app_context.h"); none for a path outside them.
std::optional<int> floorOf(const QString& appPath) {
    // section(0, 0) is the text before the first slash: "services/x.h" gives "services", while a
    // file directly in src/app/ gives its whole name, so only the top-level files listed below get
    // a floor.
    const QString first = appPath.section(QLatin1Char('/'), 0, 0);
    if (first == QLatin1String("app_main.h") || first == QLatin1String("app_main.cpp")) return kTop;
    if (first == QLatin1String("view")) return 5;
    if (first == QLatin1String("view_model")) return 4;
    if (first == QLatin1String("services")) return 3;
    if (first == QLatin1String("model") || first == QLatin1String("diagnostic") ||
        first == QLatin1String("repositories"))
        return 2;
    if (first == QLatin1String("platform") || first == QLatin1String("core") ||
        first == QLatin1String("localization") || first == QLatin1String("app_context.h") ||
        first == QLatin1String("app_context.cpp"))
        return 1;
    // Any other first segment, and any other top-level file of src/app/, has no floor;
    // includeFault reports that as a fault whether it is the including file or the included one.
    return std::nullopt;
}

// Painting belongs to the pages as much as widgets do. A pixel buffer (QImage) may cross the floors.
const QSet<QString> kPaintingHeaders = {
    QStringLiteral("QPainter"),         QStringLiteral("QPainterPath"),    QStringLiteral("QPaintDevice"),
    QStringLiteral("QPaintEngine"),     QStringLiteral("QPaintEvent"),     QStringLiteral("QPixmap"),
    QStringLiteral("QPicture"),         QStringLiteral("QIcon"),           QStringLiteral("QPen"),
    QStringLiteral("QBrush"),           QStringLiteral("QFont"),           QStringLiteral("QFontMetrics"),
    QStringLiteral("QFontMetricsF"),    QStringLiteral("QLinearGradient"), QStringLiteral("QRadialGradient"),
    QStringLiteral("QConicalGradient"), QStringLiteral("QTextDocument"),   QStringLiteral("QTextLayout"),
    QStringLiteral("QStaticText"),      QStringLiteral("QtGui"),
};

// A header counts as a widgets header if it names the QtWidgets module, uses the QtWidgets/
// prefix, or is a bare name such as "QLabel" that exists as a file in Qt's installed QtWidgets
// header folder.
bool isWidgetsHeader(const QString& header) {
    if (header == QLatin1String("QtWidgets") || header.startsWith(QLatin1String("QtWidgets/"))) return true;
    // Built once from the Qt installation in use. NoSourceFileBreaksTheRule asserts that QWidget
    // is found there, because otherwise bare widget names would go unnoticed.
    static const QString folder =
        QLibraryInfo::path(QLibraryInfo::HeadersPath) + QStringLiteral("/QtWidgets/");
    // A name with a slash under another module, such as "QtGui/QPixmap", is never a widgets header
    // here; the painting list catches it by its last segment.
    return !header.contains(QLatin1Char('/')) && QFileInfo::exists(folder + header);
}

// What is wrong with `file` (a path below src/, "app/services/x.cpp" or "host/main.cpp") including
// `header`, written between quotes or, when `system`, between angle brackets. Empty when nothing is.
QString includeFault(const QString& file, const QString& header, bool system) {
    // host/ files return before any floor lookup, so no include of theirs, quoted or system, is
    // ever a fault.
    if (file.startsWith(QLatin1String("host/"))) return {};
    // Drops as many characters as "app/" has without checking the prefix, so every path not under
    // host/ is read as if it were under app/.
    const QString appPath = file.mid(QStringLiteral("app/").size());
    const std::optional<int> own = floorOf(appPath);
    // For example, "app/elsewhere/a.cpp" has no floor, so every include it makes is reported.
    if (!own) return QStringLiteral("is on no floor");
    // Angle-bracket includes are judged by library, not by floor: view/ may use any of them, and
    // every other floor may use any header that is neither a widgets nor a painting header.
    if (system) {
        // Floor 5 is view/.
        if (*own == 5) return {};
        if (isWidgetsHeader(header)) return QStringLiteral("uses widgets outside view/");
        // Only the last path segment is matched, so "QtGui/QPixmap" is checked as "QPixmap".
        // QImage, QString and network headers are not in the set and pass.
        const QString name = header.section(QLatin1Char('/'), -1);
        if (kPaintingHeaders.contains(name)) return QStringLiteral("paints outside view/");
        return {};
    }
    // Quoted headers are written relative to src/app/, so the same floorOf applies; "services/b.h"
    // is on floor 3.
    const std::optional<int> included = floorOf(header);
    if (!included) return QStringLiteral("includes a file on no floor");
    // The same floor and every lower one are allowed. For example, view_model (4) including
    // "view/common/b.h" (5) climbs, while services (3) including "model/state/b.h" (2) passes.
    if (*included > *own) return QStringLiteral("climbs a floor");
    return {};
}

// Fixed cases pin the rule before it is run over the real tree. The fault flag records only
// whether includeFault returned any message, not which message.
TEST(IncludeFloors, TheRuleItself) {
    struct Case {
        const char* file;
        const char* header;
        bool system;
        bool fault;
    };
    const Case cases[] = {
        {"app/view/a.cpp", "view_model/b.h", false, false},
        {"app/view/a.cpp", "QLabel", true, false},
        {"app/view_model/a.cpp", "view/common/b.h", false, true},
        {"app/view_model/a.cpp", "services/b.h", false, false},
        {"app/services/a.cpp", "view_model/b.h", false, true},
        {"app/services/a.cpp", "model/state/b.h", false, false},
        {"app/model/a/b.cpp", "repositories/c.h", false, false},
        {"app/repositories/a.cpp", "model/b.h", false, false},
        {"app/model/a.cpp", "services/b.h", false, true},
        {"app/platform/a.h", "app_context.h", false, false},
        {"app/core/a.cpp", "localization/b.h", false, false},
        {"app/core/a.cpp", "model/b.h", false, true},
        {"app/localization/a.cpp", "repositories/b.h", false, true},
        {"app/app_context.cpp", "platform/b.h", false, false},
        {"app/app_main.cpp", "view/app/b.h", false, false},
        {"app/services/a.cpp", "app_main.h", false, true},
        {"app/services/a.cpp", "somewhere/b.h", false, true},
        {"app/elsewhere/a.cpp", "core/b.h", false, true},
        {"host/a.cpp", "view/b.h", false, false},
        {"host/a.cpp", "QWidget", true, false},
        {"app/services/a.cpp", "QWidget", true, true},
        {"app/view_model/a.cpp", "QtWidgets/QLabel", true, true},
        {"app/platform/a.h", "QtWidgets", true, true},
        {"app/model/a.cpp", "QPainter", true, true},
        {"app/view_model/a.cpp", "QtGui/QPixmap", true, true},
        {"app/app_main.cpp", "QLabel", true, true},
        {"app/platform/a.h", "QImage", true, false},
        {"app/services/a.cpp", "QString", true, false},
        {"app/services/a.cpp", "QNetworkReply", true, false},
    };
    // SCOPED_TRACE names the including file and the header, so a failing expectation shows which
    // case broke.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " includes " + c.header);
        EXPECT_EQ(
            !includeFault(QString::fromLatin1(c.file), QString::fromLatin1(c.header), c.system).isEmpty(),
            c.fault);
    }
}

// Walks every .h and .cpp file below src/, matches each line against an include pattern, and
// collects every include that includeFault rejects.
TEST(IncludeFloors, NoSourceFileBreaksTheRule) {
    const QDir source(sourceTreePath(QStringLiteral("src")));
    // Stops early when the source root is wrong rather than scanning some other tree.
    ASSERT_TRUE(source.exists(QStringLiteral("app/core"))) << source.path().toStdString();
    ASSERT_TRUE(isWidgetsHeader(QStringLiteral("QWidget"))) << "the widget headers were not found";
    // Capture 1 is the opening delimiter and capture 2 the header name. Blanks are allowed before
    // and after '#', and the closing delimiter is not required to match the opening one.
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    QStringList faults;
    int files = 0;
    QDirIterator it(source.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A path relative to src/, such as "app/services/x.cpp", which is the form includeFault
        // expects.
        const QString file = source.relativeFilePath(path);
        QFile text(path);
        ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        // Counted from 1 so the reported position matches an editor's line numbers.
        int line = 0;
        while (!text.atEnd()) {
            ++line;
            // readLine keeps the line end, but the pattern is anchored only at the start, so the
            // trailing newline does not affect the match.
            const QRegularExpressionMatch match = include.match(QString::fromUtf8(text.readLine()));
            if (!match.hasMatch()) continue;
            const QString fault =
                includeFault(file, match.captured(2), match.captured(1) == QLatin1String("<"));
            // Each fault is reported as file:line, the message, then the header.
            if (!fault.isEmpty())
                faults << QStringLiteral("%1:%2 %3: %4").arg(file).arg(line).arg(fault, match.captured(2));
        }
    }
    // Requires more than 100 files so that a scan that found almost nothing cannot pass as clean.
    EXPECT_GT(files, 100);
    // All faults are printed together, one per line, instead of stopping at the first.
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
