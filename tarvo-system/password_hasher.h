// Salted slow hashes of the account secrets (passwords and secret answers): libsodium's
// crypto_pwhash_str with the interactive limits. Only the hash text is ever stored. Safe on any
// thread once libsodium is initialised (the first call does it).

#pragma once

#include <QByteArray>
#include <QString>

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
    // costs no more than the others.
    static void prepareStandIn();

private:
    static bool initialise();
    static const QByteArray& standInHash();
};

}  // namespace tarvo::system
