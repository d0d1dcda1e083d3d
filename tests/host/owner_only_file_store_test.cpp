/*
 * Checks a key-value store kept as one JSON file: each write leaves the file readable and writable
 * by its owner with no group or other bits, keeps entries already there, and moves content it
 * cannot parse aside into a sibling file ending in .unreadable. Reads separate a missing file,
 * which is fine and empty, from an unparsable one, which is an error, and removeAll deletes the
 * file without failing when it is already gone.
 */
#include "host/owner_only_file_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Every group and other permission bit; a written file must have none of them.
constexpr auto kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                         QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// Creates missing parent folders and sets the permissions only after closing, so a restrictive
// mode cannot block the write itself.
void putFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    ASSERT_TRUE(file.setPermissions(permissions));
}
}  // namespace

TEST(OwnerOnlyFileStore, AWriteLeavesAFileOnlyItsOwnerCanReadKeepingOtherEntriesAndUnreadableContent) {
    struct Case {
        const char* what;
        std::optional<QByteArray> before;  // none: no file yet
        QFileDevice::Permissions permissions;
        std::optional<QString> otherEntry;    // what "other" reads after the write
        std::optional<QByteArray> keptAside;  // the ".unreadable" file after the write
    };
    const auto readableByAll =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const Case cases[] = {
        {"no file yet, no folder yet", std::nullopt, {}, std::nullopt, std::nullopt},
        {"a file readable by everyone", QByteArray(R"({"other":"kept"})"), readableByAll,
         QStringLiteral("kept"), std::nullopt},
        {"an unreadable file", QByteArray("{\"other\":"), readableByAll, std::nullopt,
         QByteArray("{\"other\":")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("nested/secure_store.json"));
        // With no earlier content the nested folder is also left uncreated, so the write has to
        // make it.
        if (c.before) putFile(path, *c.before, c.permissions);
        const OwnerOnlyFileStore store(path);

        // An empty error string means the write succeeded.
        EXPECT_EQ(store.write(QStringLiteral("list"), QStringLiteral("[\"é\"]")), QString());
        const auto permissions = QFile::permissions(path);
        EXPECT_TRUE(permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        EXPECT_FALSE(permissions & kOthers) << std::hex << permissions.toInt();
        EXPECT_EQ(store.read(QStringLiteral("list")).value, QStringLiteral("[\"é\"]"));
        // Only the readable file keeps its other entry; the truncated one loses it, though its
        // bytes survive in the side file.
        EXPECT_EQ(store.read(QStringLiteral("other")).value, c.otherEntry);

        QFile aside(path + QStringLiteral(".unreadable"));
        EXPECT_EQ(aside.exists(), c.keptAside.has_value());
        if (c.keptAside && aside.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(aside.readAll(), *c.keptAside);
        }
    }
}

TEST(OwnerOnlyFileStore, ReadsTellAbsentFromUnreadable) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("secure_store.json"));
    const OwnerOnlyFileStore store(path);
    const auto absent = store.read(QStringLiteral("list"));
    EXPECT_TRUE(absent.ok);
    EXPECT_EQ(absent.value, std::nullopt);

    putFile(path, QByteArray("[1,2"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const auto unreadable = store.read(QStringLiteral("list"));
    EXPECT_FALSE(unreadable.ok);
    EXPECT_FALSE(unreadable.error.isEmpty());

    EXPECT_EQ(store.removeAll(), QString());
    EXPECT_FALSE(QFile::exists(path));
    // Removing again once the file is gone still reports no error.
    EXPECT_EQ(store.removeAll(), QString());
}
