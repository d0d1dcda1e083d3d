#pragma once

#include <QString>
#include <QStringList>

// Versions of the server and of the application compare as four dot-separated decimal parts: a part
// that is missing or not a number counts as 0, parts after the fourth are ignored.
class FourPartVersion {
public:
    // "1.3" → ["1", "3", "0", "0"]: split on ".", padded with "0" to four, the first four kept.
    [[nodiscard]] static QStringList normalize(const QString& version);
    // "1.2" with build "7" → ["1", "2", "0", "7"]: the version padded to three parts, then the build.
    [[nodiscard]] static QStringList withBuild(const QString& version, const QString& build);
    // Negative, zero or positive as `a` is below, equal to or above `b`, part by part from the first.
    [[nodiscard]] static int compare(const QStringList& a, const QStringList& b);
};
