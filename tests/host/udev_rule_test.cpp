#include "model/utils/protocol_constants.h"

#include "source_tree.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

// The shipped udev rule must grant the vendor id the application looks for, or a user who is not root
// sees no set at all.
TEST(UdevRule, GrantsTheSeatUserOurVendorsHidrawDevices) {
    QFile rule(sourceTreePath(QStringLiteral("packaging/linux/70-tavrion.rules")));
    ASSERT_TRUE(rule.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(rule.readAll());
    const char* pattern = R"re(^SUBSYSTEM=="hidraw", ATTRS\{idVendor\}=="([0-9a-f]{4})", TAG\+="uaccess"$)re";
    const QRegularExpression line(QString::fromLatin1(pattern), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    EXPECT_EQ(match.captured(1).toUShort(nullptr, 16), kTavrionVendorId);
}
