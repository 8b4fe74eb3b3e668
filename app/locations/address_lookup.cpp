// The address lookup's request, its reply and the asynchronous fetch between them.

#include "app/locations/address_lookup.h"

#include "app/locations/tr.h"
#include "app/shell/application_defaults.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrlQuery>
#include <memory>

namespace tarvo {

namespace {

using locations::Tr;

// A degree given as text (Nominatim's form) or as a number; NaN when it is neither.
double degreeOf(const QJsonValue& value) {
    if (value.isDouble()) {
        return value.toDouble();
    }
    bool read = false;
    const double degree = value.toString().toDouble(&read);
    return read ? degree : qQNaN();
}

// The coordinates stay at 0.0, which is a real place, so callers must look at the outcome before
// using them.
AddressLookupResult failed(const QString& why) {
    AddressLookupResult result;
    result.outcome = AddressLookupResult::Outcome::Failed;
    result.failure = why;
    return result;
}

QNetworkAccessManager& lookupConnection() {
    static QPointer<QNetworkAccessManager> connection;
    if (!connection) {
        // The application object owns the manager and deletes it at its own end. The QPointer then
        // reads null instead of dangling, and a later call would make a new one.
        connection = new QNetworkAccessManager(QCoreApplication::instance());
    }
    return *connection;
}

}  // namespace

QString AddressLookupResult::coordinateText() const {
    // Fixed notation keeps values near zero out of exponent form: 48.2 and 0.00001 give
    // "48.2000000,0.0000100".
    return QString::number(latitude, 'f', 7) + QLatin1Char(',') +
           QString::number(longitude, 'f', 7);
}

QUrl addressLookupRequest(const QString& serviceAddress, const QString& addressText) {
    QUrl url(serviceAddress.trimmed(), QUrl::StrictMode);
    // Strict parsing leaves a malformed address invalid instead of repairing it, and the host test
    // turns away an address that is only a scheme. QUrl gives the scheme in lower case, so "HTTPS"
    // passes too.
    const bool web =
        url.isValid() && !url.host().isEmpty() &&
        (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
    if (!web || addressText.trimmed().isEmpty()) {
        return QUrl();
    }
    QUrlQuery query(url);
    // Encoded here, so "%", "+" and "&" of the text reach the service as themselves.
    query.addQueryItem(QStringLiteral("q"),
                       QString::fromLatin1(QUrl::toPercentEncoding(addressText)));
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("jsonv2"));
    query.addQueryItem(QStringLiteral("limit"), QStringLiteral("1"));
    url.setQuery(query);
    // A fragment is not part of what HTTP sends, so one in the configured address is dropped.
    url.setFragment(QString());
    return url;
}

AddressLookupResult readAddressLookupReply(const QByteArray& body) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // A service may answer with an object that carries an error text. For a list or an unparsed
    // body object() is empty, so the general message is used.
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        // The service's own word, when it gave one.
        const QString said = document.object().value(QStringLiteral("error")).toString();
        return failed(said.isEmpty() ? Tr::tr("The answer of the address lookup could not be read.")
                                     : said);
    }
    const QJsonArray places = document.array();
    if (places.isEmpty()) {
        AddressLookupResult result;
        result.outcome = AddressLookupResult::Outcome::NotFound;
        return result;
    }
    // An entry that is no object becomes an empty one, whose missing degrees turn into NaN and
    // fail the range test below.
    const QJsonObject place = places.last().toObject();
    const double latitude = degreeOf(place.value(QStringLiteral("lat")));
    const double longitude = degreeOf(place.value(QStringLiteral("lon")));
    // NaN fails both tests.
    if (!(latitude >= -90.0 && latitude <= 90.0) || !(longitude >= -180.0 && longitude <= 180.0)) {
        return failed(Tr::tr("The answer of the address lookup could not be read."));
    }
    AddressLookupResult result;
    result.outcome = AddressLookupResult::Outcome::Found;
    result.latitude = latitude;
    result.longitude = longitude;
    return result;
}

void lookUpAddress(const QUrl& request, std::function<void(const AddressLookupResult&)> done) {
    QNetworkRequest asked(request);
    // Running out of time aborts the reply, which still emits finished, so `done` is called with
    // the error's text.
    asked.setTransferTimeout(kAddressLookupTimeoutMilliseconds);
    asked.setHeader(
        QNetworkRequest::UserAgentHeader,
        QStringLiteral("Tarvo/%1 (location maps)").arg(QLatin1String(kApplicationVersion)));
    asked.setRawHeader("Accept", "application/json");
    QNetworkReply* reply = lookupConnection().get(asked);
    // Both handlers run after this function has returned, so the flag they share lives on the heap
    // and goes with the last of them.
    auto tooLarge = std::make_shared<bool>(false);
    QObject::connect(
        reply, &QNetworkReply::downloadProgress, reply,
        [reply, tooLarge](qint64 received, qint64 total) {
            // The total is -1 while the length is unknown, so the bytes received are tested as
            // well. A reply of exactly 1048576 bytes passes; one byte more is stopped.
            if (received > kMostAddressLookupReplyBytes || total > kMostAddressLookupReplyBytes) {
                *tooLarge = true;
                // abort() emits finished itself, so the flag must already be set when it is
                // called.
                reply->abort();
            }
        });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, tooLarge, done] {
        // The reply is still emitting its own signal here, so it is deleted later and stays
        // readable for the rest of this handler.
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Tested first, because an aborted reply also carries an error, whose text would only
        // speak of a cancelled operation.
        if (*tooLarge) {
            done(failed(Tr::tr("The answer of the address lookup was too large.")));
        } else if (reply->error() != QNetworkReply::NoError) {
            done(failed(reply->errorString()));
        } else if (status.isValid() && status.toInt() != 200) {
            // Qt already reports 4xx and 5xx statuses as errors above, so this branch is for
            // others, such as 204, which brings no list to read.
            done(failed(Tr::tr("The address lookup answered %1.").arg(status.toInt())));
        } else {
            done(readAddressLookupReply(reply->readAll()));
        }
    });
}

}  // namespace tarvo
