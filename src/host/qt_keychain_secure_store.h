#pragma once

#include "host/owner_only_file_store.h"
#include "platform/secure_store.h"

#include <QObject>
#include <QSet>
#include <QStringList>

namespace QKeychain {
class Job;
}

// The secure store on the desktop's keyring (the Secret Service on Linux, the credential store on
// Windows). Where no keyring answers, the entries go to a file that only the user may read, with a
// warning in the log, and stay there for the rest of the run: the application keeps working.
class QtKeychainSecureStore final : public SecureStore {
public:
    // `service` names the application's entries in the keyring. A keyring cannot list what an
    // application stored, so `knownKeys` names the keys that deleteAll removes besides those written
    // in this run.
    QtKeychainSecureStore(QString service, QStringList knownKeys, QString fallbackFilePath);

    void read(const QString& key, ReadCallback done) override;
    void write(const QString& key, const QString& value, StoreCallback done) override;
    void deleteAll(StoreCallback done) override;

    // True once no keyring has answered and the file took over.
    [[nodiscard]] bool usesFallbackFile() const { return useFallback_; }
    // Where the file of the user running the application lives.
    [[nodiscard]] static QString perUserFallbackPath();

private:
    // Whether a job's error means that no keyring answers at all (as opposed to a missing entry).
    [[nodiscard]] static bool noKeyringAnswers(const QKeychain::Job& job);
    void switchToFallback(const QKeychain::Job& job);
    // Runs `step` on the next turn of the event loop, so that no callback runs inside its call.
    void later(std::function<void()> step);

    void readFallback(const QString& key, const ReadCallback& done);
    void writeFallback(const QString& key, const QString& value, const StoreCallback& done,
                       bool keyringRefusedValue = false);

    QString service_;
    QSet<QString> keys_;
    OwnerOnlyFileStore fallback_;
    bool useFallback_ = false;
    QSet<QString> clearedFromKeyring_;  // keys whose keyring entry was removed after a file write
    // Context of every job's answer. Jobs have no parent and delete themselves once finished: the
    // keyring library still calls a job back after the store is gone, so a job must outlive it, and its
    // answer then reaches nobody.
    QObject owner_;
};
