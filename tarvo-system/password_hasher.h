// Salted slow hashes of the account secrets (passwords and secret answers): libsodium's
// crypto_pwhash_str (Argon2id), by default with the interactive limits (64 MiB, 2 passes); a
// server's configuration may set others, which new hashes take and the stand-in follows. Only
// the hash text is ever stored. Safe on any thread once libsodium is initialised (the first call
// does it). On a thread with PasswordWork in use, what that work holds is answered from it.

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace tarvo::system {

class PasswordHasher {
public:
    // The self-describing hash text of `secret` (UTF-8), with a fresh random salt; empty when
    // libsodium cannot work (out of memory).
    static QByteArray hash(const QString& secret);

    // Whether `secret` matches `storedHash`. An empty or malformed hash matches nothing.
    static bool verify(const QByteArray& storedHash, const QString& secret);

    // Spends about the time of one verification without a stored hash, so that an unknown login
    // takes as long as a wrong password.
    static void verifyAgainstNothing(const QString& secret);
    // Makes the stand-in hash that verifyAgainstNothing checks against, so that its first call
    // costs no more than the others (a server at its start, on a thread of its own).
    static void prepareStandIn();

    // The cost of new hashes: memory in bytes and passes (each at least libsodium's minimum).
    // Set once at a server's start, before any hash.
    static void setCost(quint64 memoryBytes, quint64 passes);
    static quint64 memoryBytes();
    static quint64 passes();

private:
    static bool initialise();
    static const QByteArray& standInHash();
};

}  // namespace tarvo::system
