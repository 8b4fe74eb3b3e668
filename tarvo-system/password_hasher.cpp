// libsodium password hashing for the stand-in's accounts.

#include "tarvo-system/password_hasher.h"

#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "tarvo-system/password_work.h"
#include "tarvo-system/system_logging.h"

namespace tarvo::system {

namespace {

std::atomic<quint64> g_memoryBytes{crypto_pwhash_MEMLIMIT_INTERACTIVE};
std::atomic<quint64> g_passes{crypto_pwhash_OPSLIMIT_INTERACTIVE};

}  // namespace

void PasswordHasher::setCost(quint64 memoryBytes, quint64 passes) {
    g_memoryBytes = std::max<quint64>(memoryBytes, crypto_pwhash_MEMLIMIT_MIN);
    g_passes = std::max<quint64>(passes, crypto_pwhash_OPSLIMIT_MIN);
}

quint64 PasswordHasher::memoryBytes() {
    return g_memoryBytes;
}

quint64 PasswordHasher::passes() {
    return g_passes;
}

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
    if (PasswordWork* work = PasswordWork::inUse()) {
        if (QByteArray made = work->takeHash(secret); !made.isEmpty()) {
            return made;
        }
    }
    const QByteArray bytes = secret.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          g_passes, static_cast<size_t>(g_memoryBytes.load())) != 0) {
        qCWarning(lcTarvoSystem) << "a secret could not be hashed";
        return {};
    }
    return QByteArray(out);
}

bool PasswordHasher::verify(const QByteArray& storedHash, const QString& secret) {
    if (!initialise() || storedHash.isEmpty() || storedHash.size() >= crypto_pwhash_STRBYTES) {
        return false;
    }
    if (const PasswordWork* work = PasswordWork::inUse()) {
        if (const std::optional<bool> known = work->matches(storedHash, secret)) {
            return *known;
        }
    }
    const QByteArray bytes = secret.toUtf8();
    // crypto_pwhash_str_verify reads a NUL-terminated text; QByteArray's data is terminated.
    return crypto_pwhash_str_verify(storedHash.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size())) == 0;
}

const QByteArray& PasswordHasher::standInHash() {
    // Made outside any work in use, so that it is a hash of its own.
    static const QByteArray standIn = [] {
        const PasswordWork::Use none(nullptr);
        return hash(QStringLiteral("no account has this secret"));
    }();
    return standIn;
}

void PasswordHasher::verifyAgainstNothing(const QString& secret) {
    if (const PasswordWork* work = PasswordWork::inUse();
        work != nullptr && work->checkedAgainstNothing(secret)) {
        return;
    }
    verify(standInHash(), secret);
}

void PasswordHasher::prepareStandIn() {
    standInHash();
}

}  // namespace tarvo::system
