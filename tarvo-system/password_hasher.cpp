// libsodium password hashing for the stand-in's accounts.

#include "tarvo-system/password_hasher.h"

#include <sodium.h>

#include <mutex>

#include "tarvo-system/system_logging.h"

namespace tarvo::system {

bool PasswordHasher::initialise() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] {
        ready = sodium_init() >= 0;
        if (!ready) {
            qCCritical(lcTarvoSystem) << "libsodium could not be initialised";
        }
    });
    return ready;
}

QByteArray PasswordHasher::hash(const QString& secret) {
    if (!initialise()) {
        return {};
    }
    const QByteArray bytes = secret.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        qCWarning(lcTarvoSystem) << "a secret could not be hashed";
        return {};
    }
    return QByteArray(out);
}

bool PasswordHasher::verify(const QByteArray& storedHash, const QString& secret) {
    if (!initialise() || storedHash.isEmpty() || storedHash.size() >= crypto_pwhash_STRBYTES) {
        return false;
    }
    const QByteArray bytes = secret.toUtf8();
    // crypto_pwhash_str_verify reads a NUL-terminated text; QByteArray's data is terminated.
    return crypto_pwhash_str_verify(storedHash.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size())) == 0;
}

const QByteArray& PasswordHasher::standInHash() {
    static const QByteArray standIn = hash(QStringLiteral("no account has this secret"));
    return standIn;
}

void PasswordHasher::verifyAgainstNothing(const QString& secret) {
    verify(standInHash(), secret);
}

void PasswordHasher::prepareStandIn() {
    standInHash();
}

}  // namespace tarvo::system
