// The device secret's memory and its hand-off to the credential store.

#include "app/shell/device_secret.h"

#include <QPointer>
#include <vector>

#include "app/shell/credential_store.h"

namespace tarvo {

namespace {

struct Held {
    QString secret;
    bool read = false;
    bool reading = false;
    // Bumped by every store, clear and reset, so that a read that ends after them changes nothing.
    int generation = 0;
    std::vector<std::pair<QPointer<QObject>, std::function<void(const QString&)>>> waiting;
};

Held& held() {
    static Held instance;
    return instance;
}

void settle(const QString& secret) {
    Held& h = held();
    h.secret = secret;
    h.read = true;
    h.reading = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void(const QString&)>>> waiting;
    waiting.swap(h.waiting);
    for (const auto& [context, use] : waiting) {
        if (context) {
            use(h.secret);
        }
    }
}

}  // namespace

QString DeviceSecret::current() {
    return held().secret;
}

void DeviceSecret::store(const QString& secret) {
    ++held().generation;
    settle(secret);
    CredentialStore::storePassword(QString::fromLatin1(kCredentialKey), secret);
}

void DeviceSecret::clear() {
    ++held().generation;
    settle(QString());
    CredentialStore::deletePassword(QString::fromLatin1(kCredentialKey));
}

void DeviceSecret::load() {
    Held& h = held();
    if (h.read || h.reading) {
        return;
    }
    h.reading = true;
    const int generation = h.generation;
    CredentialStore::readPassword(QString::fromLatin1(kCredentialKey),
                                  [generation](const QString& secret) {
                                      if (held().generation == generation) {
                                          settle(secret);
                                      }
                                  });
}

void DeviceSecret::withSecret(QObject* context, std::function<void(const QString&)> use) {
    Held& h = held();
    if (h.read || !h.reading) {
        use(h.secret);
        return;
    }
    h.waiting.emplace_back(context, std::move(use));
}

void DeviceSecret::resetForTesting() {
    Held& h = held();
    ++h.generation;
    h.secret.clear();
    h.read = false;
    h.reading = false;
    h.waiting.clear();
}

}  // namespace tarvo
