// The reply's query is taken as it stands (its parameters are percent-encoded already), so the
// signature reaches storage byte for byte as the service signed it.

#include "blob-client/blob_address.h"

#include <QStringList>

#include "kestrin/online/service_configuration.h"

namespace tarvo::blob {

// Every parameter is kept, not only the first four: a grant carries six (version, resource,
// permissions, start, expiry, signature), and cut to four it would leave the expiry and the
// signature off, so that storage refused every transfer.
std::optional<QString> accessQueryFromReply(const QString& addressText) {
    const qsizetype question = addressText.indexOf(u'?');
    if (question < 0) {
        return std::nullopt;
    }
    const QStringList parameters =
        addressText.mid(question + 1).split(QStringLiteral("&amp;"), Qt::SkipEmptyParts);
    if (parameters.isEmpty()) {
        return std::nullopt;
    }
    return parameters.join(u'&');
}

bool endpointAllowed(const QUrl& endpoint) {
    // The query is a credential: it never travels in clear beyond this machine.
    return kestrin::isTransportAllowed(endpoint, true);
}

std::optional<QUrl> endpointFromReply(const QString& addressText, const QString& container) {
    const qsizetype query = addressText.indexOf(u'?');
    QUrl address(addressText.left(query < 0 ? addressText.size() : query).trimmed(),
                 QUrl::StrictMode);
    const QString ending = u'/' + container;
    QString path = address.path();
    if (!address.isValid() || container.isEmpty() || !path.endsWith(ending)) {
        return std::nullopt;
    }
    path.chop(ending.size());
    address.setPath(path);
    if (!endpointAllowed(address)) {
        return std::nullopt;
    }
    return address;
}

QUrl blobUrl(const QUrl& endpoint, const QString& container, const QString& blob,
             const QString& query) {
    if (!endpointAllowed(endpoint)) {
        return {};
    }
    QUrl url = endpoint;
    QString path = url.path();
    if (!path.endsWith(u'/')) {
        path += u'/';
    }
    url.setPath(path + container + u'/' + blob);
    url.setQuery(QString());
    return QUrl(url.toString(QUrl::FullyEncoded) + u'?' + query);
}

}  // namespace tarvo::blob
