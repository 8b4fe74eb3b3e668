// qtkeychain jobs for the password hand-off.

#include "app/shell/credential_store.h"

#include "app/shell/application_defaults.h"

#include <qt6keychain/keychain.h>

namespace tarvo {

void CredentialStore::storePassword(const QString& key, const QString& password,
                                    std::function<void(bool)> done) {
    auto* job = new QKeychain::WritePasswordJob(QString::fromLatin1(kServiceName));
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(password);
    QObject::connect(job, &QKeychain::Job::finished, [done, key](QKeychain::Job* finished) {
        const bool stored = finished->error() == QKeychain::NoError;
        if (!stored) {
            qCInfo(lcTarvo) << "the secret store did not take" << key << ":"
                            << finished->errorString();
        }
        if (done) {
            done(stored);
        }
    });
    job->start();
}

void CredentialStore::readPassword(const QString& key, std::function<void(const QString&)> done) {
    auto* job = new QKeychain::ReadPasswordJob(QString::fromLatin1(kServiceName));
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, [done](QKeychain::Job* finished) {
        auto* read = static_cast<QKeychain::ReadPasswordJob*>(finished);
        done(read->error() == QKeychain::NoError ? read->textData() : QString());
    });
    job->start();
}

void CredentialStore::deletePassword(const QString& key) {
    auto* job = new QKeychain::DeletePasswordJob(QString::fromLatin1(kServiceName));
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->start();
}

}  // namespace tarvo
