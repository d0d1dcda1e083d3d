#include "host/qt_keychain_secure_store.h"

#include "core/logger.h"

#include <QStandardPaths>

#include <qt6keychain/keychain.h>
#include <memory>

QtKeychainSecureStore::QtKeychainSecureStore(QString service, QStringList knownKeys, QString fallbackFilePath)
    : service_(std::move(service)),
      keys_(knownKeys.begin(), knownKeys.end()),
      fallback_(std::move(fallbackFilePath)) {}

QString QtKeychainSecureStore::perUserFallbackPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/secure_store.json");
}

bool QtKeychainSecureStore::noKeyringAnswers(const QKeychain::Job& job) {
    switch (job.error()) {
        case QKeychain::NoBackendAvailable:
        case QKeychain::NotImplemented:
            return true;
        case QKeychain::OtherError:
            // Without a Secret Service on the session bus the keyring library can only say "other".
            return true;
        default:
            return false;
    }
}

void QtKeychainSecureStore::switchToFallback(const QKeychain::Job& job) {
    if (useFallback_) return;
    useFallback_ = true;
    logger().warning(
        QStringLiteral("Secure store: no keyring answers (%1); keeping entries in %2, readable only "
                       "by this user")
            .arg(job.errorString(), fallback_.filePath()));
}

void QtKeychainSecureStore::later(std::function<void()> step) {
    QMetaObject::invokeMethod(&owner_, std::move(step), Qt::QueuedConnection);
}

void QtKeychainSecureStore::read(const QString& key, ReadCallback done) {
    if (useFallback_) {
        later([this, key, done = std::move(done)] { readFallback(key, done); });
        return;
    }
    auto* job = new QKeychain::ReadPasswordJob(service_);
    job->setKey(key);
    QObject::connect(
        job, &QKeychain::Job::finished, &owner_,
        [this, key, done = std::move(done)](QKeychain::Job* finished) {
            const auto& reader = static_cast<const QKeychain::ReadPasswordJob&>(*finished);
            switch (reader.error()) {
                case QKeychain::NoError:
                    if (done) done(ReadResult{true, reader.textData(), QString()});
                    return;
                case QKeychain::EntryNotFound: {
                    // An entry that a run without keyring left in the file is still the user's; a
                    // file that cannot be read only means there is no such entry.
                    const OwnerOnlyFileStore::Read left = fallback_.read(key);
                    if (done) done(ReadResult{true, left.ok ? left.value : std::nullopt, QString()});
                    return;
                }
                default:
                    if (noKeyringAnswers(reader)) {
                        switchToFallback(reader);
                        const OwnerOnlyFileStore::Read left = fallback_.read(key);
                        if (reader.error() == QKeychain::OtherError && left.ok && !left.value) {
                            // "Other" may also be a running keyring that failed (a locked one, say):
                            // an absent entry would then let the next save replace the stored value
                            // with a shorter one, so the read counts as failed.
                            const QString error = QStringLiteral("the keyring did not answer: ") +
                                                  reader.errorString();
                            logger().warning(QStringLiteral("Secure store: reading %1 failed: %2")
                                                 .arg(key, error));
                            if (done) done(ReadResult{false, std::nullopt, error});
                            return;
                        }
                        if (!left.ok) logger().warning(QStringLiteral("Secure store: ") + left.error);
                        if (done) done(ReadResult{left.ok, left.value, left.error});
                        return;
                    }
                    logger().warning(
                        QStringLiteral("Secure store: reading %1 failed: %2").arg(key, reader.errorString()));
                    if (done) done(ReadResult{false, std::nullopt, reader.errorString()});
            }
        });
    job->start();
}

void QtKeychainSecureStore::write(const QString& key, const QString& value, StoreCallback done) {
    keys_.insert(key);
    if (useFallback_) {
        later([this, key, value, done = std::move(done)] { writeFallback(key, value, done); });
        return;
    }
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setKey(key);
    job->setTextData(value);
    QObject::connect(
        job, &QKeychain::Job::finished, &owner_,
        [this, key, value, done = std::move(done)](QKeychain::Job* finished) {
            if (finished->error() == QKeychain::NoError) {
                finishWith(done, StoreResult::success());
            } else if (noKeyringAnswers(*finished)) {
                switchToFallback(*finished);
                writeFallback(key, value, done, true);
            } else {
                logger().warning(
                    QStringLiteral("Secure store: writing %1 failed: %2").arg(key, finished->errorString()));
                finishWith(done, StoreResult::failure(finished->errorString()));
            }
        });
    job->start();
}

void QtKeychainSecureStore::deleteAll(StoreCallback done) {
    // The file goes too: it may hold entries of a run without keyring.
    const QString fileError = fallback_.removeAll();
    if (useFallback_ || keys_.isEmpty()) {
        later([fileError, done = std::move(done)] {
            finishWith(done, fileError.isEmpty() ? StoreResult::success() : StoreResult::failure(fileError));
        });
        return;
    }
    // One job per key; the last one to finish reports the first failure, if any.
    struct Pending {
        int jobs = 0;
        QString error;
        StoreCallback done;
    };
    auto pending =
        std::make_shared<Pending>(Pending{static_cast<int>(keys_.size()), fileError, std::move(done)});
    for (const QString& key : std::as_const(keys_)) {
        auto* job = new QKeychain::DeletePasswordJob(service_);
        job->setKey(key);
        QObject::connect(
            job, &QKeychain::Job::finished, &owner_, [key, pending](QKeychain::Job* finished) {
                const auto error = finished->error();
                if (error != QKeychain::NoError && error != QKeychain::EntryNotFound &&
                    !noKeyringAnswers(*finished) && pending->error.isEmpty()) {
                    pending->error = finished->errorString();
                    logger().warning(
                        QStringLiteral("Secure store: deleting %1 failed: %2").arg(key, pending->error));
                }
                if (--pending->jobs == 0)
                    finishWith(pending->done, pending->error.isEmpty()
                                                  ? StoreResult::success()
                                                  : StoreResult::failure(pending->error));
            });
        job->start();
    }
}

void QtKeychainSecureStore::readFallback(const QString& key, const ReadCallback& done) {
    const OwnerOnlyFileStore::Read result = fallback_.read(key);
    if (!result.ok) logger().warning(QStringLiteral("Secure store: ") + result.error);
    if (done) done(ReadResult{result.ok, result.value, result.error});
}

void QtKeychainSecureStore::writeFallback(const QString& key, const QString& value,
                                          const StoreCallback& done, bool keyringRefusedValue) {
    const QString error = fallback_.write(key, value);
    if (!error.isEmpty()) logger().warning(QStringLiteral("Secure store: ") + error);
    // Only a keyring that refused this very value is cleared: one that merely failed to answer a read
    // may still hold the user's entry and be back at the next start.
    if (error.isEmpty() && keyringRefusedValue && !clearedFromKeyring_.contains(key)) {
        // A keyring that refused this value may still hold an older one, which would otherwise win
        // over the file at the next start. Where no keyring answers this fails, harmlessly.
        clearedFromKeyring_.insert(key);
        auto* job = new QKeychain::DeletePasswordJob(service_);
        job->setKey(key);
        job->start();
    }
    finishWith(done, error.isEmpty() ? StoreResult::success() : StoreResult::failure(error));
}
