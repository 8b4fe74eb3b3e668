// Requests to blob storage signed with the account key (Shared Key: HMAC-SHA256 of the request's
// canonical text), and service signatures of the same key. Only the container's creation and its
// stored policy go out from here; clients put the blobs themselves with the signature.

#include "tarvo-system/blob_store_access.h"

#include <QEventLoop>
#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

#include "kestrin/online/service_configuration.h"
#include "tarvo-system/system_logging.h"

namespace tarvo::system {

namespace {

QMutex& settingsMutex() {
    static QMutex mutex;
    return mutex;
}

BlobStoreSettings& storedSettings() {
    static BlobStoreSettings settings;
    return settings;
}

QString isoSeconds(const QDateTime& time) {
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

QString httpDate(const QDateTime& time) {
    return QLocale::c().toString(time.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")) +
           QStringLiteral(" GMT");
}

}  // namespace

bool BlobStoreSettings::isComplete() const {
    return !accountName.isEmpty() && !accountKey.isEmpty() && endpoint.isValid() &&
           !endpoint.host().isEmpty();
}

bool BlobStoreSettings::endpointAllowed() const {
    const QString scheme = endpoint.scheme().toLower();
    return scheme == QLatin1String("https") ||
           (scheme == QLatin1String("http") && kestrin::isLoopbackHost(endpoint.host()));
}

BlobStoreSettings blobStoreSettings() {
    QMutexLocker locker(&settingsMutex());
    return storedSettings();
}

void setBlobStoreSettings(const BlobStoreSettings& settings) {
    QMutexLocker locker(&settingsMutex());
    storedSettings() = settings;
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

QString BlobStoreAccess::containerSignature(const QString& container, const QString& policy) const {
    const QString resource = QStringLiteral("/blob/%1/%2").arg(m_settings.accountName, container);
    // permissions, start, expiry, resource, identifier, IP, protocol, version, resource type,
    // snapshot time, then the five response headers.
    const QStringList fields{QString(),
                             QString(),
                             QString(),
                             resource,
                             policy,
                             QString(),
                             QString(),
                             QLatin1String(kVersion),
                             QStringLiteral("c"),
                             QString(),
                             QString(),
                             QString(),
                             QString(),
                             QString(),
                             QString()};
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("sv"), QLatin1String(kVersion));
    query.addQueryItem(QStringLiteral("sr"), QStringLiteral("c"));
    query.addQueryItem(QStringLiteral("si"), policy);
    query.addQueryItem(QStringLiteral("sig"),
                       QString::fromLatin1(QUrl::toPercentEncoding(sign(fields.join(u'\n')))));
    return query.toString(QUrl::FullyEncoded);
}

QString BlobStoreAccess::containerSignature(const QString& container, const QString& permissions,
                                            const QDateTime& expiry) const {
    const QString resource = QStringLiteral("/blob/%1/%2").arg(m_settings.accountName, container);
    const QString until = isoSeconds(expiry);
    const QStringList fields{permissions,         QString(), until,     resource,
                             QString(),           QString(), QString(), QLatin1String(kVersion),
                             QStringLiteral("c"), QString(), QString(), QString(),
                             QString(),           QString(), QString()};
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("sv"), QLatin1String(kVersion));
    query.addQueryItem(QStringLiteral("sr"), QStringLiteral("c"));
    query.addQueryItem(QStringLiteral("sp"), permissions);
    query.addQueryItem(QStringLiteral("se"), QString::fromLatin1(QUrl::toPercentEncoding(until)));
    query.addQueryItem(QStringLiteral("sig"),
                       QString::fromLatin1(QUrl::toPercentEncoding(sign(fields.join(u'\n')))));
    return query.toString(QUrl::FullyEncoded);
}

bool BlobStoreAccess::prepareContainer(const QString& container, const QString& policy,
                                       const QDateTime& expiry, int timeoutMilliseconds) const {
    if (!m_settings.isComplete() || !m_settings.endpointAllowed()) {
        qCWarning(lcTarvoSystem) << "blob storage is not set up, or its address is not secure";
        return false;
    }
    QUrl create = containerUrl(container);
    create.setQuery(QStringLiteral("restype=container"));
    const std::optional<int> created = send("PUT", create, {}, timeoutMilliseconds);
    if (!created || *created != 201) {
        qCWarning(lcTarvoSystem) << "blob storage refused the container:" << created.value_or(0);
        return false;
    }
    const QByteArray acl =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><SignedIdentifiers>"
            "<SignedIdentifier><Id>%1</Id><AccessPolicy><Start>%2</Start>"
            "<Expiry>%3</Expiry><Permission>cw</Permission></AccessPolicy>"
            "</SignedIdentifier></SignedIdentifiers>")
            .arg(policy, isoSeconds(QDateTime::currentDateTimeUtc().addSecs(-300)),
                 isoSeconds(expiry))
            .toUtf8();
    QUrl policyUrl = containerUrl(container);
    policyUrl.setQuery(QStringLiteral("restype=container&comp=acl"));
    const std::optional<int> stored = send("PUT", policyUrl, acl, timeoutMilliseconds);
    if (!stored || *stored != 200) {
        qCWarning(lcTarvoSystem) << "blob storage refused the access policy:" << stored.value_or(0);
        return false;
    }
    return true;
}

std::optional<int> BlobStoreAccess::send(const QByteArray& verb, const QUrl& url,
                                         const QByteArray& body, int timeoutMilliseconds) const {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    const QString date = httpDate(QDateTime::currentDateTimeUtc());
    const QString contentType =
        body.isEmpty() ? QString() : QStringLiteral("application/xml; charset=utf-8");
    request.setRawHeader("x-ms-date", date.toLatin1());
    request.setRawHeader("x-ms-version", kVersion);
    if (!contentType.isEmpty()) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    }
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());

    // The canonical resource: "/account" and the path, then the query's names in order.
    QString resource = QLatin1Char('/') + m_settings.accountName + url.path(QUrl::FullyEncoded);
    QList<std::pair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    std::sort(items.begin(), items.end());
    for (const auto& [name, value] : items) {
        resource += u'\n' + name.toLower() + u':' + value;
    }
    const QStringList fields{QString::fromLatin1(verb),
                             QString(),
                             QString(),
                             body.isEmpty() ? QString() : QString::number(body.size()),
                             QString(),
                             contentType,
                             QString(),
                             QString(),
                             QString(),
                             QString(),
                             QString(),
                             QString(),
                             QStringLiteral("x-ms-date:") + date,
                             QStringLiteral("x-ms-version:") + QLatin1String(kVersion)};
    const QString stringToSign = fields.join(u'\n') + u'\n' + resource;
    request.setRawHeader("Authorization", (QStringLiteral("SharedKey ") + m_settings.accountName +
                                           u':' + sign(stringToSign))
                                              .toLatin1());

    QNetworkAccessManager network;
    QNetworkReply* reply = network.sendCustomRequest(request, verb, body);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMilliseconds);
    if (!reply->isFinished()) {
        loop.exec();
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    reply->deleteLater();
    if (!status.isValid()) {
        return std::nullopt;
    }
    return status.toInt();
}

}  // namespace tarvo::system
