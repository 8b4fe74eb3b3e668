// Making an online request from its endpoint and envelope.

#include "kestrin/online/tarv_soap_request.h"

namespace kestrin {

namespace {

int defaultPortForScheme(const QString& scheme) {
    if (scheme == QLatin1String("https")) {
        return 443;
    }
    if (scheme == QLatin1String("http")) {
        return 80;
    }
    return -1;
}

}  // namespace

TarvSOAPRequest TarvSOAPRequest::requestWithURL(const QUrl& url, const QString& envelope) {
    TarvSOAPRequest request;
    request.m_url = url;
    request.m_method = QStringLiteral("POST");
    request.m_body = envelope.toUtf8();
    request.m_headers = {
        {QByteArrayLiteral("Host"), hostHeaderForURL(url)},
        {QByteArrayLiteral("Content-Type"), QByteArray(kContentType)},
        {QByteArrayLiteral("Content-Length"), QByteArray::number(request.m_body.size())},
    };
    request.m_cachePolicy = CachePolicy::ReloadIgnoringLocalCacheData;
    return request;
}

QByteArray TarvSOAPRequest::hostHeaderForURL(const QUrl& url) {
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':')) {
        host = '[' + host + ']';
    }
    const int port = url.port();
    if (port >= 0 && port != defaultPortForScheme(url.scheme())) {
        host += ':' + QByteArray::number(port);
    }
    return host;
}

QByteArray TarvSOAPRequest::headerValue(QByteArrayView name) const {
    for (const Header& header : m_headers) {
        if (QByteArrayView(header.first).compare(name, Qt::CaseInsensitive) == 0) {
            return header.second;
        }
    }
    return {};
}

void TarvSOAPRequest::setCallerDevice(const QString& deviceID) {
    if (!deviceID.isEmpty()) {
        m_headers.append({QByteArray(kCallerDeviceHeader), deviceID.toUtf8()});
    }
}

}  // namespace kestrin
