#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "source_tree.h"

// A device log of tests/support/device_logs as the transmitter would send it; empty when missing.
inline QByteArray deviceLogFixture(const char* name) {
    QFile file(sourceTreePath(QStringLiteral("tests/support/device_logs/%1").arg(QLatin1String(name))));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
