// The hand-off of the account password and the device secret through the desktop's secret store
// (Secret Service through qtkeychain). Neither ever goes into a settings file: without a secret
// store they stay in memory for this run only.

#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace tarvo {

// Main thread only. Jobs run asynchronously; callbacks run later on the main thread.
class CredentialStore {
public:
    // The service name of the entries.
    static constexpr char kServiceName[] = "Tarvo";

    // Stores `password` under `key` ("tarvoSystemPassword"); `done` (optional) gets whether the
    // secret store took it. No insecure fallback is ever used.
    static void storePassword(const QString& key, const QString& password,
                              std::function<void(bool)> done = {});
    // Reads the secret of `key`; `done` gets it, or the empty text when there is none.
    static void readPassword(const QString& key, std::function<void(const QString&)> done);
    // Removes the secret of `key`.
    static void deletePassword(const QString& key);
};

}  // namespace tarvo
