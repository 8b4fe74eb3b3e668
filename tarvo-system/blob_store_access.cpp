// Requests to blob storage signed with the account key (Shared Key: HMAC-SHA256 of the request's
// canonical text), and service signatures of the same key. Only the container's creation goes
// out from here; clients put and get the blobs themselves with a signature.

#include "tarvo-system/blob_store_access.h"

#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QStringList>
#include <QThread>
#include <QUrlQuery>
#include <QXmlStreamReader>
#include <algorithm>
#include <memory>

#include "blob-client/blob_address.h"
#include "tarvo-system/system_logging.h"

namespace tarvo::system {

namespace {

// How far back a signature starts, for a storage clock behind the service's.
constexpr int kStartLeewaySeconds = 300;
// How long the service's own signature outlasts its transfer's time-out.
constexpr int kTransferLeewaySeconds = 60;

QString isoSeconds(const QDateTime& time) {
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

QString httpDate(const QDateTime& time) {
    return QLocale::c().toString(time.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")) +
           QStringLiteral(" GMT");
}

// Sends the request from a thread of its own while the calling thread waits without running its
// events: the service transfers under its lock, on the window's thread when it runs in-process,
// where an event loop of the transfer's would let another request reach that lock.
std::vector<blob::BlobReply> sendFromOwnThread(const std::vector<blob::BlobRequest>& requests,
                                               int timeoutMilliseconds) {
    std::vector<blob::BlobReply> replies;
    const std::unique_ptr<QThread> thread(QThread::create(
        [&] { replies = blob::BlobClient::sendAllAndWait(requests, timeoutMilliseconds); }));
    thread->start();
    thread->wait();
    return replies;
}

blob::BlobReply sendFromOwnThread(const blob::BlobRequest& request, int timeoutMilliseconds) {
    return std::move(sendFromOwnThread(std::vector{request}, timeoutMilliseconds).front());
}

// One page of a container's listing: each blob's name and Content-Length into `sizes`; the marker
// of the next page (empty after the last); nothing for a reply that is no listing.
std::optional<QString> readListingPage(const QByteArray& body, QHash<QString, qint64>& sizes) {
    QXmlStreamReader reader(body);
    QString name;
    QString nextMarker;
    bool listing = false;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QStringView element = reader.name();
        if (element == u"EnumerationResults") {
            listing = true;
        } else if (element == u"Name") {
            name = reader.readElementText();
        } else if (element == u"Content-Length") {
            bool ok = false;
            const qint64 size = reader.readElementText().toLongLong(&ok);
            if (!ok || name.isEmpty()) {
                return std::nullopt;
            }
            sizes.insert(name, size);
            name.clear();
        } else if (element == u"NextMarker") {
            nextMarker = reader.readElementText();
        }
    }
    if (reader.hasError() || !listing) {
        return std::nullopt;
    }
    return nextMarker;
}

}  // namespace

bool BlobStoreSettings::isComplete() const {
    return !accountName.isEmpty() && !accountKey.isEmpty() && endpoint.isValid() &&
           !endpoint.host().isEmpty();
}

bool BlobStoreSettings::endpointAllowed() const {
    return blob::endpointAllowed(endpoint);
}

BlobStoreAccess::BlobStoreAccess(BlobStoreSettings settings) : m_settings(std::move(settings)) {}

QUrl BlobStoreAccess::containerUrl(const QString& container) const {
    QUrl url = m_settings.endpoint;
    QString path = url.path();
    if (!path.endsWith(u'/')) {
        path += u'/';
    }
    url.setPath(path + container);
    url.setQuery(QString());
    return url;
}

QString BlobStoreAccess::sign(const QString& stringToSign) const {
    const QByteArray key = QByteArray::fromBase64(m_settings.accountKey);
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(stringToSign.toUtf8(), key, QCryptographicHash::Sha256)
            .toBase64());
}

QString BlobStoreAccess::containerSignature(const QString& container, const QString& permissions,
                                            const QDateTime& expiry) const {
    const QString resource = QStringLiteral("/blob/%1/%2").arg(m_settings.accountName, container);
    const QString from = isoSeconds(QDateTime::currentDateTimeUtc().addSecs(-kStartLeewaySeconds));
    const QString until = isoSeconds(expiry);
    // permissions, start, expiry, resource, identifier, IP, protocol, version, resource type,
    // snapshot time, then the five response headers.
    const QStringList fields{permissions,         from,      until,     resource,
                             QString(),           QString(), QString(), QLatin1String(kVersion),
                             QStringLiteral("c"), QString(), QString(), QString(),
                             QString(),           QString(), QString()};
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("sv"), QLatin1String(kVersion));
    query.addQueryItem(QStringLiteral("sr"), QStringLiteral("c"));
    query.addQueryItem(QStringLiteral("sp"), permissions);
    query.addQueryItem(QStringLiteral("st"), QString::fromLatin1(QUrl::toPercentEncoding(from)));
    query.addQueryItem(QStringLiteral("se"), QString::fromLatin1(QUrl::toPercentEncoding(until)));
    query.addQueryItem(QStringLiteral("sig"),
                       QString::fromLatin1(QUrl::toPercentEncoding(sign(fields.join(u'\n')))));
    return query.toString(QUrl::FullyEncoded);
}

QUrl BlobStoreAccess::blobUrl(const QString& container, const QString& blob,
                              const QString& query) const {
    return blob::blobUrl(m_settings.endpoint, container, blob, query);
}

QString BlobStoreAccess::transferSignature(const QString& container, const QString& permissions,
                                           int timeoutMilliseconds) const {
    const QDateTime expiry = QDateTime::currentDateTimeUtc().addSecs(kTransferLeewaySeconds +
                                                                     timeoutMilliseconds / 1000);
    return containerSignature(container, permissions, expiry);
}

bool BlobStoreAccess::putBlob(const QString& container, const QString& blob,
                              const QByteArray& bytes, int timeoutMilliseconds) const {
    const QUrl url = blobUrl(
        container, blob, transferSignature(container, QStringLiteral("cw"), timeoutMilliseconds));
    const blob::BlobReply stored =
        noted(sendFromOwnThread(blob::BlobRequest::putBlob(url, bytes), timeoutMilliseconds));
    if (!stored.ok) {
        qCWarning(lcTarvoSystem) << "blob storage did not store a blob:" << stored.error;
    }
    return stored.ok;
}

std::optional<QByteArray> BlobStoreAccess::getBlob(const QString& container, const QString& blob,
                                                   int timeoutMilliseconds) const {
    const QUrl url = blobUrl(
        container, blob, transferSignature(container, QStringLiteral("r"), timeoutMilliseconds));
    blob::BlobReply read =
        noted(sendFromOwnThread(blob::BlobRequest::getBlob(url), timeoutMilliseconds));
    if (!read.ok) {
        qCInfo(lcTarvoSystem) << "a blob could not be read:" << read.error;
        return std::nullopt;
    }
    return std::move(read.body);
}

std::optional<std::vector<QByteArray>> BlobStoreAccess::getBlobs(const QString& container,
                                                                 const QStringList& blobs,
                                                                 int timeoutMilliseconds) const {
    // The service's own reading lasts as long as the transfers might, each after the other.
    const int transfers = static_cast<int>(std::max<qsizetype>(blobs.size(), 1));
    const QString signature =
        transferSignature(container, QStringLiteral("r"), timeoutMilliseconds * transfers);
    std::vector<blob::BlobRequest> requests;
    for (const QString& blob : blobs) {
        requests.push_back(blob::BlobRequest::getBlob(blobUrl(container, blob, signature)));
    }
    std::vector<QByteArray> bytes;
    for (blob::BlobReply& read : sendFromOwnThread(requests, timeoutMilliseconds)) {
        noted(read);
        if (!read.ok) {
            qCInfo(lcTarvoSystem) << "a blob could not be read:" << read.error;
            return std::nullopt;
        }
        bytes.push_back(std::move(read.body));
    }
    return bytes;
}

std::optional<QHash<QString, qint64>> BlobStoreAccess::blobSizes(const QString& container,
                                                                 int timeoutMilliseconds) const {
    QHash<QString, qint64> sizes;
    QString marker;
    do {
        QUrl list = containerUrl(container);
        QUrlQuery query{{QStringLiteral("restype"), QStringLiteral("container")},
                        {QStringLiteral("comp"), QStringLiteral("list")}};
        if (!marker.isEmpty()) {
            query.addQueryItem(QStringLiteral("marker"),
                               QString::fromLatin1(QUrl::toPercentEncoding(marker)));
        }
        list.setQuery(query);
        const blob::BlobReply listed = send("GET", list, {200}, timeoutMilliseconds);
        const std::optional<QString> next =
            listed.ok ? readListingPage(listed.body, sizes) : std::nullopt;
        if (!next) {
            qCInfo(lcTarvoSystem) << "a container's blobs could not be listed:" << listed.error;
            return std::nullopt;
        }
        marker = *next;
    } while (!marker.isEmpty());
    return sizes;
}

bool BlobStoreAccess::deleteContainer(const QString& container, int timeoutMilliseconds) const {
    if (!m_settings.isComplete() || !m_settings.endpointAllowed()) {
        return false;
    }
    QUrl remove = containerUrl(container);
    remove.setQuery(QStringLiteral("restype=container"));
    const blob::BlobReply removed = send("DELETE", remove, {202}, timeoutMilliseconds);
    if (!removed.ok) {
        qCWarning(lcTarvoSystem) << "blob storage did not delete a container:" << removed.error;
    }
    return removed.ok;
}

bool BlobStoreAccess::keepContainer(const QString& container, int timeoutMilliseconds) const {
    if (!m_settings.isComplete() || !m_settings.endpointAllowed()) {
        qCWarning(lcTarvoSystem) << "blob storage is not set up, or its address is not secure";
        return false;
    }
    QUrl create = containerUrl(container);
    create.setQuery(QStringLiteral("restype=container"));
    // 409: it is there already.
    const blob::BlobReply created = send("PUT", create, {201, 409}, timeoutMilliseconds);
    if (!created.ok) {
        qCWarning(lcTarvoSystem) << "blob storage refused the container:" << created.error;
    }
    return created.ok;
}

bool BlobStoreAccess::deleteBlob(const QString& container, const QString& blob,
                                 int timeoutMilliseconds) const {
    // 404: it is gone already.
    const blob::BlobReply removed =
        send("DELETE", blobUrl(container, blob, QString()), {202, 404}, timeoutMilliseconds);
    if (!removed.ok) {
        qCWarning(lcTarvoSystem) << "blob storage did not delete a blob:" << removed.error;
    }
    return removed.ok;
}

bool BlobStoreAccess::createContainer(const QString& container, int timeoutMilliseconds) const {
    if (!m_settings.isComplete() || !m_settings.endpointAllowed()) {
        qCWarning(lcTarvoSystem) << "blob storage is not set up, or its address is not secure";
        return false;
    }
    QUrl create = containerUrl(container);
    create.setQuery(QStringLiteral("restype=container"));
    const blob::BlobReply created = send("PUT", create, {201}, timeoutMilliseconds);
    if (!created.ok) {
        qCWarning(lcTarvoSystem) << "blob storage refused the container:" << created.error;
        return false;
    }
    return true;
}

blob::BlobReply BlobStoreAccess::send(const QByteArray& verb, const QUrl& url,
                                      const QList<int>& expected, int timeoutMilliseconds) const {
    const QString date = httpDate(QDateTime::currentDateTimeUtc());
    // The canonical resource: "/account" and the path, then the query's names in order.
    QString resource = QLatin1Char('/') + m_settings.accountName + url.path(QUrl::FullyEncoded);
    QList<std::pair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    std::sort(items.begin(), items.end());
    for (const auto& [name, value] : items) {
        resource += u'\n' + name.toLower() + u':' + value;
    }
    // verb, then the standard headers (Content-Length empty for no body), then the x-ms ones.
    QStringList fields{QString::fromLatin1(verb)};
    for (int standard = 0; standard < 11; ++standard) {
        fields << QString();
    }
    fields << QStringLiteral("x-ms-date:") + date
           << QStringLiteral("x-ms-version:") + QLatin1String(kVersion);
    const QString stringToSign = fields.join(u'\n') + u'\n' + resource;

    // None of them reads a blob's bytes; a listing comes in chunks, its end in its text.
    blob::BlobRequest request{verb, url, {}, {}, expected, false};
    request.headers = {{"x-ms-date", date.toLatin1()},
                       {"x-ms-version", kVersion},
                       {"Authorization", (QStringLiteral("SharedKey ") + m_settings.accountName +
                                          u':' + sign(stringToSign))
                                             .toLatin1()}};
    return noted(sendFromOwnThread(request, timeoutMilliseconds));
}

blob::BlobReply BlobStoreAccess::noted(blob::BlobReply reply) const {
    if (!reply.ok && !reply.cancelled && reply.httpStatus == 0) {
        m_unanswered = true;
    }
    return reply;
}

}  // namespace tarvo::system
