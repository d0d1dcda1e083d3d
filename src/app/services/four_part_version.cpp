/*
 * Parses and compares dotted versions as four integer parts; normalize and withBuild build the
 * part lists, and compare reads them back as numbers, so lists of any length can be compared.
 */
#include "services/four_part_version.h"

namespace {
QStringList padded(QStringList parts, qsizetype count) {
    while (parts.size() < count) parts.append(QStringLiteral("0"));
    return parts;
}

qlonglong partValue(const QStringList& parts, qsizetype index) {
    if (index >= parts.size()) return 0;
    bool ok = false;
    // A part such as "2a" fails toLongLong and counts as 0, so "1.2a" equals "1.0".
    const qlonglong value = parts[index].toLongLong(&ok);
    return ok ? value : 0;
}
}  // namespace

QStringList FourPartVersion::normalize(const QString& version) {
    return padded(version.split(QLatin1Char('.')), 4).mid(0, 4);
}

QStringList FourPartVersion::withBuild(const QString& version, const QString& build) {
    QStringList parts = padded(version.split(QLatin1Char('.')), 3);
    parts.append(build);
    return parts.mid(0, 4);
}

int FourPartVersion::compare(const QStringList& a, const QStringList& b) {
    for (qsizetype i = 0; i < 4; ++i) {
        const qlonglong left = partValue(a, i), right = partValue(b, i);
        if (left != right) return left < right ? -1 : 1;
    }
    return 0;
}
