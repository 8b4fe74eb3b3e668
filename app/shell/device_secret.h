// The secret the Tarvo System gave this device at its log-in, which names the device in the header
// of every request without a password. Kept in the CredentialStore, never in the user defaults:
// whoever read that plain file could act as this device. The running application holds it in
// memory (without a secret store: for this run only). Main thread only.

#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace tarvo {

class DeviceSecret {
public:
    // The credential store's key of the secret.
    static constexpr char kCredentialKey[] = "tarvoSystemDeviceSecret";

    // The secret in memory; empty before its read (load) ended, and when there is none.
    static QString current();
    // Keeps the secret of a log-in, in memory at once and in the credential store.
    static void store(const QString& secret);
    // Forgets the secret, here and in the credential store.
    static void clear();

    // Reads the stored secret into memory (start-up), unless a log-in gave one meanwhile.
    static void load();
    // Runs `use` with the secret once its read has ended: at once when it has, else then, unless
    // `context` is gone first.
    static void withSecret(QObject* context, std::function<void(const QString&)> use);

    // Forgets the memory and the read (for tests, which start each from nothing).
    static void resetForTesting();
};

}  // namespace tarvo
