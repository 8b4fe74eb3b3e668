// The service's side of blob storage: its account (name, key, endpoint: read from the service's
// configuration, the key never logged), a container made for one transfer, and the shared access
// signature the service hands to a client: that container only, the step's rights, for minutes.

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <vector>

#include "blob-client/blob_client.h"

namespace tarvo::system {

struct BlobStoreSettings {
    QString accountName;
    QByteArray accountKey;  // base64, as the storage account gives it
    // "https://host" (the account is the host's first label), or on loopback an emulator's
    // "http://127.0.0.1:port/account" (path-style).
    QUrl endpoint;
    // How long a signature the service grants stays valid.
    int grantMinutes = 60;

    bool isComplete() const;
    // HTTPS, or plain HTTP to this machine only.
    bool endpointAllowed() const;
};

class BlobStoreAccess {
public:
    explicit BlobStoreAccess(BlobStoreSettings settings);

    // Creates the container, which must not exist yet: one container for each transfer. False
    // (and logged, without the key) when storage refuses or cannot be reached. Blocks the calling
    // thread for at most `timeoutMilliseconds`.
    bool createContainer(const QString& container, int timeoutMilliseconds = 30000) const;

    // "sv=..&sr=c&sp=<permissions>&st=..&se=<expiry>&sig=..": the container's blobs with those
    // rights only ("r" read; "cw" create and write), from five minutes back (clocks differ) until
    // `expiry`.
    QString containerSignature(const QString& container, const QString& permissions,
                               const QDateTime& expiry) const;

    // The container's address (no query).
    QUrl containerUrl(const QString& container) const;
    // The address of a blob of the container, with `query`.
    QUrl blobUrl(const QString& container, const QString& blob, const QString& query) const;

    // The service's own transfers of one blob, each under a signature of its step's rights alone
    // that lasts the transfer's time: storing (a success only once stored) and reading (nothing
    // for a blob that is missing or did not arrive whole).
    bool putBlob(const QString& container, const QString& blob, const QByteArray& bytes,
                 int timeoutMilliseconds = 30000) const;
    std::optional<QByteArray> getBlob(const QString& container, const QString& blob,
                                      int timeoutMilliseconds = 30000) const;
    // The same for several blobs of the container, read a few at a time: their bytes in the
    // names' order; nothing when any of them could not be read.
    std::optional<std::vector<QByteArray>> getBlobs(const QString& container,
                                                    const QStringList& blobs,
                                                    int timeoutMilliseconds = 30000) const;
    // The size in bytes of every blob the container holds, by name, from its listing (a few
    // requests at most, whatever the count); nothing when storage could not list it.
    std::optional<QHash<QString, qint64>> blobSizes(const QString& container,
                                                    int timeoutMilliseconds = 30000) const;
    // Creates the container unless it is there already (a production's copies live in one kept
    // for them); false (logged) when storage refuses or cannot be reached.
    bool keepContainer(const QString& container, int timeoutMilliseconds = 30000) const;
    // Deletes one blob of the container (one already gone counts as deleted); false (logged)
    // when storage refuses.
    bool deleteBlob(const QString& container, const QString& blob,
                    int timeoutMilliseconds = 30000) const;
    // Deletes the container with every blob in it; false (logged) when storage refuses.
    bool deleteContainer(const QString& container, int timeoutMilliseconds = 30000) const;

    static constexpr char kVersion[] = "2019-12-12";

    // False once a request of this access got no answer at all from storage (it stopped
    // answering, or could not be reached), as against one it answered with a refusal.
    bool answered() const { return !m_unanswered; }

private:
    // The reply, noted for answered().
    blob::BlobReply noted(blob::BlobReply reply) const;

    QString sign(const QString& stringToSign) const;
    // The service's own signature for one transfer of `timeoutMilliseconds`.
    QString transferSignature(const QString& container, const QString& permissions,
                              int timeoutMilliseconds) const;
    // A request signed with the account key, sent through the blob client; a success only with
    // the `expected` status.
    blob::BlobReply send(const QByteArray& verb, const QUrl& url, const QList<int>& expected,
                         int timeoutMilliseconds) const;

    BlobStoreSettings m_settings;
    mutable bool m_unanswered = false;
};

}  // namespace tarvo::system
