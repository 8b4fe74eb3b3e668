/*
 * Turns an operation and its values into a request through the application's own builder, sends it
 * by one of several ways and takes the reply apart. Each way starts from the same built request,
 * so the in-process call, the HTTP call and the raw bytes differ only in transport. The built URL
 * lends just its path, since the host is a placeholder that the caller's server replaces. Replies
 * go through one decoder, which restores the result element's text and splits it at "|". Most
 * callers need a complete set of values, which filledRequest supplies before any of the senders is
 * called.
 */
#include "service_calls.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <optional>

#include "kestrin/core/string_utilities.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/online/service_configuration.h"
#include "kestrin/online/soap_result_element.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "support/blob_emulator.h"
#include "tarvo-system/system_service.h"

namespace tarvo::test {

system::BlobStoreSettings emulatorStorage() {
    system::BlobStoreSettings settings;
    settings.accountName = BlobEmulator::accountName();
    settings.accountKey = BlobEmulator::accountKey();
    settings.endpoint = BlobEmulator::endpoint();
    return settings;
}

// Defaults go in first and `given` second, so a given value replaces its "x". A given key the
// operation doesn't list is put in as well.
kestrin::RequestDictionary filledRequest(kestrin::SoapOperationId id,
                                         const kestrin::RequestDictionary& given) {
    kestrin::RequestDictionary values;
    for (const kestrin::SoapParameter& parameter : kestrin::soapOperation(id).parameters) {
        // A parameter without a key has no name to file a value under; a null key would turn into
        // an empty name.
        if (parameter.key != nullptr) {
            values.insert(QString::fromLatin1(parameter.key), QStringLiteral("x"));
        }
    }
    for (auto it = given.begin(); it != given.end(); ++it) {
        values.insert(it.key(), it.value());
    }
    return values;
}

namespace {

// A request that can't be built fails the test here but still returns, because a fatal assertion
// can't be used in a function that returns a value. Callers therefore test the optional before
// they use it.
std::optional<kestrin::TarvSOAPRequest> requestOf(kestrin::SoapOperationId id,
                                                  const kestrin::RequestDictionary& values,
                                                  const QString& device) {
    kestrin::ServiceConfiguration configuration;
    configuration.serviceURL = QUrl(QStringLiteral("http://localhost"));
    configuration.utilitiesURL = configuration.serviceURL;
    std::optional<kestrin::TarvSOAPRequest> request =
        kestrin::TRScheduleRequests(configuration).request(id, values);
    EXPECT_TRUE(request.has_value());
    if (request) {
        request->setCallerDevice(device);
    }
    return request;
}

// Adds a test failure to an empty decoding; a test that expects an undecodable reply calls
// replyFields itself.
QStringList fieldsOf(const QByteArray& body, kestrin::SoapOperationId id) {
    const QStringList fields = replyFields(body, id);
    EXPECT_FALSE(fields.isEmpty()) << body.toStdString();
    return fields;
}

}  // namespace

// A restored text "SUCCESS|u1|d1" gives three fields. An empty text that was restored properly
// gives one empty field, so an empty list means only that restoring failed.
QStringList replyFields(const QByteArray& body, kestrin::SoapOperationId id) {
    bool ok = false;
    const QString text = kestrin::stringWithDecryption(
        kestrin::valueForTag(QString::fromUtf8(body), kestrin::soapResultElement(id)), {}, &ok);
    return ok ? text.split(u'|') : QStringList();
}

QByteArray httpRequestBytes(kestrin::SoapOperationId id, const kestrin::RequestDictionary& values,
                            const QString& device) {
    const std::optional<kestrin::TarvSOAPRequest> request = requestOf(id, values, device);
    if (!request) {
        return {};
    }
    QByteArray bytes =
        "POST " + request->url().path().toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (const kestrin::TarvSOAPRequest::Header& header : request->headers()) {
        // These two are written by this function itself, from the local address and the body's
        // real size. Header names don't depend on case, so neither does the comparison.
        if (header.first.compare("Host", Qt::CaseInsensitive) != 0 &&
            header.first.compare("Content-Length", Qt::CaseInsensitive) != 0) {
            bytes += header.first + ": " + header.second + "\r\n";
        }
    }
    // The size counts bytes, not characters, and the second line break makes the empty line that
    // ends the headers. A body of 12 bytes gives "Content-Length: 12".
    bytes += "Content-Length: " + QByteArray::number(request->body().size()) + "\r\n\r\n";
    return bytes + request->body();
}

QByteArray answerBody(system::SystemService& service, kestrin::SoapOperationId id,
                      const kestrin::RequestDictionary& values, const QString& device) {
    const std::optional<kestrin::TarvSOAPRequest> request = requestOf(id, values, device);
    if (!request) {
        return {};
    }
    return service.handle(request->url().path(), request->body(), request->headers()).body;
}

QStringList answerFields(system::SystemService& service, kestrin::SoapOperationId id,
                         const kestrin::RequestDictionary& values, const QString& device) {
    const QByteArray body = answerBody(service, id, values, device);
    return body.isEmpty() ? QStringList() : fieldsOf(body, id);
}

// The reply's fields are read by position: outcome, user UUID, device ID. A refusal is recorded
// without ending the test, and value() gives empty text for a field that isn't there.
ServiceAccount signUp(system::SystemService& service, const QString& login) {
    ServiceAccount account{login, QStringLiteral("secret-") + login, {}, {}};
    const kestrin::SoapOperationId id = kestrin::SoapOperationId::addTarvoSystemAccount;
    const QStringList added = answerFields(
        service, id,
        filledRequest(id, {{QString::fromLatin1(kestrin::TRSOAPLogin), login},
                           {QString::fromLatin1(kestrin::TRSOAPPassword), account.password},
                           {QString::fromLatin1(kestrin::TRSOAPEmailAddress),
                            login + QStringLiteral("@example.com")},
                           {QString::fromLatin1(kestrin::TRSOAPSecretHintResponse), QString()}}));
    EXPECT_EQ(added.value(0), QStringLiteral("SUCCESS")) << added.join(u'|').toStdString();
    account.userUUID = added.value(1);
    account.deviceID = added.value(2);
    return account;
}

QStringList answerFieldsFrom(const QString& serverAddress, kestrin::SoapOperationId id,
                             const kestrin::RequestDictionary& values, const QString& device) {
    const std::optional<kestrin::TarvSOAPRequest> request = requestOf(id, values, device);
    if (!request) {
        return {};
    }
    // The path brings its own leading slash, so the address must end without one.
    QNetworkRequest post(QUrl(serverAddress + request->url().path()));
    for (const kestrin::TarvSOAPRequest::Header& header : request->headers()) {
        if (header.first.compare("Host", Qt::CaseInsensitive) != 0 &&
            header.first.compare("Content-Length", Qt::CaseInsensitive) != 0) {
            post.setRawHeader(header.first, header.second);
        }
    }
    QNetworkAccessManager network;
    QNetworkReply* reply = network.post(post, request->body());
    // The post only starts the exchange, so a local event loop makes this call wait. Either the
    // finished reply or the 20-second timer ends it; after a timeout the body is whatever has
    // arrived, and if that can't be decoded fieldsOf fails the test.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray body = reply->readAll();
    // The body has been copied out by now. The reply belongs to `network`, which is destroyed on
    // return and takes it along at the latest.
    reply->deleteLater();
    return fieldsOf(body, id);
}

}  // namespace tarvo::test
