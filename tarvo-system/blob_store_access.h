// The service's side of blob storage: its account (name, key, endpoint: settings, the key never
// logged), a container made for one upload with a stored write policy, and the shared access
// signature naming that policy that the service hands to a client (sv, sr, si and sig).

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <optional>

namespace tarvo::system {

struct BlobStoreSettings {
    QString accountName;
    QByteArray accountKey;  // base64, as the storage account gives it
    // "https://host" (the account is the host's first label), or on loopback an emulator's
    // "http://127.0.0.1:port/account" (path-style).
    QUrl endpoint;
    int grantMinutes = 60;

    bool isComplete() const;
    // HTTPS, or plain HTTP to this machine only.
    bool endpointAllowed() const;
};

// The settings the service uses; `setBlobStoreSettings` replaces them (empty until set).
BlobStoreSettings blobStoreSettings();
void setBlobStoreSettings(const BlobStoreSettings& settings);

class BlobStoreAccess {
public:
    explicit BlobStoreAccess(BlobStoreSettings settings);

    // Creates the container and gives it one stored policy allowing create and write until
    // `expiry`; false (and logged, without the key) when storage refuses or cannot be reached.
    // Blocks the calling thread for at most `timeoutMilliseconds`.
    bool prepareContainer(const QString& container, const QString& policy, const QDateTime& expiry,
                          int timeoutMilliseconds = 30000) const;

    // "sv=...&sr=c&si=<policy>&sig=..." for the container's stored policy.
    QString containerSignature(const QString& container, const QString& policy) const;

    // A signature with its own rights and expiry (no stored policy), e.g. read-only.
    QString containerSignature(const QString& container, const QString& permissions,
                               const QDateTime& expiry) const;

    // The container's address (no query).
    QUrl containerUrl(const QString& container) const;

    static constexpr char kVersion[] = "2019-12-12";

private:
    QString sign(const QString& stringToSign) const;
    std::optional<int> send(const QByteArray& verb, const QUrl& url, const QByteArray& body,
                            int timeoutMilliseconds) const;

    BlobStoreSettings m_settings;
};

}  // namespace tarvo::system
