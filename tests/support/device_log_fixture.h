#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// A device log of tests/support/device_logs, as a transmitter serves it.
inline QByteArray deviceLogFixture(const char* name) {
    QFile file(QStringLiteral(TAVRION_SOURCE_DIR "/tests/support/device_logs/%1").arg(QLatin1String(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}
