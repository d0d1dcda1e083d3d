/*
 * Compares firmware version texts against integer limits. isSupported passes only when both the
 * transmitter check and the receiver check pass.
 */
#include "model/state/feature_version.h"

#include <QList>
#include <QStringList>

#include <algorithm>

int FeatureVersion::compareVersion(const QString& version, int limit) {
    QList<long long> parts;
    if (version.isEmpty()) {
        parts.append(0);
    } else {
        for (const QString& part : version.split(QLatin1Char('.'))) {
            bool ok = false;
            const long long value = part.trimmed().toLongLong(&ok);
            parts.append(ok ? value : 0);
        }
    }
    // The limit is a single part, so only the version's first part is weighed against it, and each
    // later part is compared with 0. Against 3, "3.0" gives 0, "3.1" gives 1 and "2.9" gives -1.
    const QList<long long> limitParts{limit};
    const qsizetype count = std::max(parts.size(), limitParts.size());
    for (qsizetype i = 0; i < count; ++i) {
        const long long a = parts.value(i, 0);
        const long long b = limitParts.value(i, 0);
        if (a != b) return a < b ? -1 : 1;
    }
    return 0;
}

bool FeatureVersion::isTxSupported(const QString& txVersion) const {
    if (!minTxVersion_) return true;
    if (compareVersion(txVersion, *minTxVersion_) < 0) return false;
    // With a minimum of 3 and a maximum of 5, "5.2" is above 5, so the check fails.
    return !maxTxVersion_ || compareVersion(txVersion, *maxTxVersion_) <= 0;
}

bool FeatureVersion::isRxSupported(const QString& rxVersion) const {
    // The receiver side has no upper limit.
    return !minRxVersion_ || compareVersion(rxVersion, *minRxVersion_) >= 0;
}

bool FeatureVersion::isSupported(const QString& rxVersion, const QString& txVersion) const {
    return isTxSupported(txVersion) && isRxSupported(rxVersion);
}
