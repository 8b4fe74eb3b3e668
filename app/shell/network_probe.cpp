// Two asynchronous fetches with a time-out each.

#include "app/shell/network_probe.h"

#include "app/shell/tr.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace tarvo {

QString noInternetConnectionText() {
    return shell::Tr::tr("There is no connection to the Tarvo System.");
}

NetworkProbe::NetworkProbe(QObject* parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this)) {}

NetworkProbe::~NetworkProbe() = default;

void NetworkProbe::fetch(const QUrl& url, std::function<void(bool)> done) {
    if (!url.isValid() || url.scheme().isEmpty()) {
        // An unusable address is still answered through the event loop, so `done` never runs
        // inside the caller's own call.
        QTimer::singleShot(0, this, [done] { done(false); });
        return;
    }
    QNetworkRequest request(url);
    // A stalled transfer is aborted, which still ends in `finished`, so `done` runs in that case
    // too.
    request.setTransferTimeout(kTimeoutMilliseconds);
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [reply, done] {
        // Any HTTP answer shows the network works, also an error page of the service's host.
        const bool answered =
            reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() ||
            (reply->error() == QNetworkReply::NoError && reply->bytesAvailable() > 0);
        // The reply is emitting its own signal here, so it can't be deleted directly.
        reply->deleteLater();
        done(answered);
    });
}

void NetworkProbe::start(const QUrl& first, const QUrl& second, std::function<void(bool)> done) {
    // The second address is tried only after the first has failed, so two silent ones take about 2
    // x 15 s = 30 s.
    fetch(first, [this, second, done](bool ok) {
        if (ok) {
            done(true);
            return;
        }
        fetch(second, done);
    });
}

}  // namespace tarvo
