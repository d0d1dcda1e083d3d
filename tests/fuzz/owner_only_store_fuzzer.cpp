// Arbitrary bytes as the owner-only file that keeps the list of sets where no keyring answers.
// Reading never crashes; a write always succeeds (an unreadable file is set aside), reads back what
// was written, keeps the other entries that could be read, and leaves the file to its owner alone.
#include "fuzz_environment.h"
#include "host/owner_only_file_store.h"

#include <QFile>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = writeFuzzFile(QStringLiteral("store.json"), data, size);
    const OwnerOnlyFileStore store(path);
    const QString other = QStringLiteral("other");
    const OwnerOnlyFileStore::Read before = store.read(other);

    const QString value = QStringLiteral("[{\"uuid\":\"TX-1\"}]");
    FUZZ_CHECK(store.write(QStringLiteral("list"), value).isEmpty());
    const OwnerOnlyFileStore::Read list = store.read(QStringLiteral("list"));
    FUZZ_CHECK(list.ok && list.value == value);
    if (before.ok) {
        const OwnerOnlyFileStore::Read after = store.read(other);
        FUZZ_CHECK(after.ok && after.value == before.value);
    }
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    FUZZ_CHECK((QFile::permissions(path) & others) == 0);
    FUZZ_CHECK(store.removeAll().isEmpty());
    return 0;
}
