// Arbitrary bytes as the stored list of sets. Loading never crashes; every set that loads is saved and
// loads back equal; a second save writes exactly what the first did, so an entry that could not be
// read is kept as it was.
#include "app_context.h"
#include "fuzz_environment.h"
#include "memory_secure_store.h"
#include "model/managers/tavrion_list_manager.h"

#include <cstddef>
#include <cstdint>

namespace {
const QString kListKey = QStringLiteral("list");

QList<TavrionModel> loaded(MemorySecureStore& store) {
    tavrionListManager().load();
    store.completeAll();
    return tavrionListManager().list();
}

QString saved(MemorySecureStore& store) {
    bool ok = false;
    tavrionListManager().save([&ok](const StoreResult& result) { ok = result.ok; });
    store.completeAll();
    FUZZ_CHECK(ok);
    return store.entry(kListKey).value_or(QString());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AppContext context;
    auto store = std::make_shared<MemorySecureStore>();
    context.provide<SecureStore>(store);
    store->setEntry(kListKey,
                    QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    const QList<TavrionModel> first = loaded(*store);
    const QString written = saved(*store);
    FUZZ_CHECK(loaded(*store) == first);
    FUZZ_CHECK(saved(*store) == written);
    return 0;
}
