// Sending requests over the network with Qt Network. The total time-out is enforced by aborting
// the reply; the transfer time-out also ends a stalled connection earlier.

#include "app/service_client/https_transport.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace tarvo {

namespace {

constexpr char kTimedOutProperty[] = "tarvoTimedOut";

// Text without "://" gets the https scheme, so a bare "server:8443" is not parsed as having the
// scheme "server"; other text keeps its own. Blank or malformed text gives an empty URL, which
// start() refuses for want of a host.
QUrl baseURLForHost(const QString& host) {
    const QString text = host.trimmed();
    if (text.isEmpty()) {
        return {};
    }
    const QString withScheme =
        text.contains(QLatin1String("://")) ? text : QStringLiteral("https://") + text;
    const QUrl url(withScheme, QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

}  // namespace

HttpsTransport::HttpsTransport(kestrin::ServiceConfiguration configuration)
    : m_configuration(std::move(configuration)) {}

HttpsTransport::~HttpsTransport() = default;

kestrin::ServiceConfiguration HttpsTransport::configurationForHosts(const QString& serviceHost,
                                                                    const QString& utilitiesHost) {
    kestrin::ServiceConfiguration configuration;
    configuration.serviceURL = baseURLForHost(serviceHost);
    // Only a blank utilities host falls back to the service's URL; one that is filled in but
    // malformed stays an empty URL.
    configuration.utilitiesURL = utilitiesHost.trimmed().isEmpty() ? configuration.serviceURL
                                                                   : baseURLForHost(utilitiesHost);
    return configuration;
}

// Hands back a running reply that the caller must release with deleteLater(), or null for an
// address it will not send to; both senders turn null into a failed ServiceReply.
QNetworkReply* HttpsTransport::start(const kestrin::TarvSOAPRequest& request) {
    const QUrl& url = request.url();
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        return nullptr;
    }
    QNetworkRequest networkRequest(url);
    for (const kestrin::TarvSOAPRequest::Header& header : request.headers()) {
        // Qt writes Host and Content-Length itself, from the URL and the body.
        if (header.first.compare("Host", Qt::CaseInsensitive) == 0 ||
            header.first.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            continue;
        }
        networkRequest.setRawHeader(header.first, header.second);
    }
    networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                                QNetworkRequest::AlwaysNetwork);
    networkRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // A redirect could carry the credentials in the body somewhere else: never follow one.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::ManualRedirectPolicy);
    // At least one second: 0 or a negative value becomes 1000 ms, and 30 becomes 30000. A transfer
    // time-out of 0 would switch Qt's own limit off.
    const int timeoutMilliseconds = qMax(1, request.timeoutSeconds()) * 1000;
    networkRequest.setTransferTimeout(timeoutMilliseconds);

    QNetworkReply* reply =
        m_manager.sendCustomRequest(networkRequest, request.method().toLatin1(), request.body());
    // The reply is the timer's context, so deleting the reply also drops this call and the
    // captured pointer is not used afterwards.
    QTimer::singleShot(timeoutMilliseconds, reply, [reply] {
        if (!reply->isFinished()) {
            // Marked first, because abort() emits finished() at once and replyFrom() can run
            // inside that call.
            reply->setProperty(kTimedOutProperty, true);
            reply->abort();
        }
    });
    return reply;
}

// Sorts a finished reply in order: time-out or cancellation, other network error, status outside
// 200 to 299, success. The body is read up front, so the later failures can carry it, as for a
// SOAP fault sent with status 500. When no status was received the attribute is empty and status
// is 0.
ServiceReply HttpsTransport::replyFrom(QNetworkReply* reply) {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    if (reply->property(kTimedOutProperty).toBool() ||
        reply->error() == QNetworkReply::OperationCanceledError ||
        reply->error() == QNetworkReply::TimeoutError) {
        return ServiceReply::failure(QStringLiteral("the service did not answer in time"), status);
    }
    if (reply->error() != QNetworkReply::NoError) {
        return ServiceReply::failure(reply->errorString(), status, body);
    }
    // A redirect that is not followed ends without a network error, so a 302 is caught here.
    if (status < 200 || status >= 300) {
        return ServiceReply::failure(
            QStringLiteral("the service answered with status %1").arg(status), status, body);
    }
    return ServiceReply::success(body, status);
}

ServiceReply HttpsTransport::send(const kestrin::TarvSOAPRequest& request) {
    QNetworkReply* reply = start(request);
    if (reply == nullptr) {
        return ServiceReply::failure(QStringLiteral("the request's address cannot be used"));
    }
    // A reply that had already finished would not emit finished() again, and the loop would never
    // quit.
    if (!reply->isFinished()) {
        // Input stays blocked while waiting: the caller expects no other command to run meanwhile.
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const ServiceReply result = replyFrom(reply);
    reply->deleteLater();
    return result;
}

void HttpsTransport::sendAsync(const kestrin::TarvSOAPRequest& request, QObject* context,
                               Completion completion) {
    // Without a context or a completion nothing is sent and nobody is told.
    if (context == nullptr || !completion) {
        return;
    }
    QNetworkReply* reply = start(request);
    if (reply == nullptr) {
        const ServiceReply result =
            ServiceReply::failure(QStringLiteral("the request's address cannot be used"));
        // Queued, so that even an immediate refusal reaches the caller after sendAsync() has
        // returned.
        QMetaObject::invokeMethod(
            context, [result, completion = std::move(completion)] { completion(result); },
            Qt::QueuedConnection);
        return;
    }
    // Read on the transport's thread; deliver on the context's (dropped if it is gone by then).
    QPointer<QObject> guard(context);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, guard, completion = std::move(completion)] {
                         const ServiceReply result = replyFrom(reply);
                         reply->deleteLater();
                         // The guard covers a context that died during the request; Qt discards
                         // the queued call if it dies after this.
                         if (guard) {
                             QMetaObject::invokeMethod(
                                 guard.data(), [result, completion] { completion(result); },
                                 Qt::QueuedConnection);
                         }
                     });
}

}  // namespace tarvo
