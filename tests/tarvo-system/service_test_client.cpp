/*
 * Sends requests made by the application's own request builder to an in-process service and
 * returns the decoded reply as fields. Callers start from filled values, override those that
 * matter and post them, as addAccount does for one operation. Nothing goes over the network: the
 * URL's path, the body and the headers are handed straight to the service. A reply that cannot be
 * decoded gives an empty list.
 */
#include "service_test_client.h"

#include <gtest/gtest.h>

#include <QUuid>

#include "kestrin/core/string_utilities.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/online/soap_keys.h"

namespace tarvo::test {

using kestrin::RequestDictionary;
using kestrin::SoapOperationId;

QString keyText(const char* key) {
    return QString::fromLatin1(key);
}

QString newUUID() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

RequestDictionary ServiceTestClient::filled(SoapOperationId id) {
    RequestDictionary values;
    for (const kestrin::SoapParameter& parameter : kestrin::soapOperation(id).parameters) {
        if (parameter.key != nullptr) {
            values.insert(keyText(parameter.key), QStringLiteral("x"));
        }
    }
    return values;
}

QStringList ServiceTestClient::addAccount(const QString& login) const {
    RequestDictionary account = filled(SoapOperationId::addTarvoSystemAccount);
    account.insert(keyText(kestrin::TRSOAPLogin), login);
    account.insert(keyText(kestrin::TRSOAPPassword), QStringLiteral("secret-1"));
    account.insert(keyText(kestrin::TRSOAPEmailAddress), login + QStringLiteral("@b.fi"));
    const QStringList added = post(SoapOperationId::addTarvoSystemAccount, account);
    EXPECT_EQ(added.value(0), QStringLiteral("SUCCESS"));
    return added;
}

QStringList ServiceTestClient::post(SoapOperationId id, const RequestDictionary& values,
                                    const QString& device) const {
    kestrin::ServiceConfiguration configuration;
    configuration.serviceURL = QUrl(QStringLiteral("http://localhost"));
    configuration.utilitiesURL = configuration.serviceURL;
    std::optional<kestrin::TarvSOAPRequest> request =
        kestrin::TRScheduleRequests(configuration).request(id, values);
    EXPECT_TRUE(request.has_value());
    // EXPECT_TRUE records a failure but runs on, so this return keeps the empty optional from
    // being dereferenced below.
    if (!request) {
        return {};
    }
    request->setCallerDevice(device);
    const system::SystemReply reply =
        m_service.handle(request->url().path(), request->body(), request->headers());
    // The tag is the operation's element name plus "Result": element Foo is answered in FooResult.
    const QString tag =
        QString::fromLatin1(kestrin::soapOperation(id).element) + QStringLiteral("Result");
    bool ok = false;
    const QString text = kestrin::stringWithDecryption(
        kestrin::valueForTag(QString::fromUtf8(reply.body), tag), {}, &ok);
    // Empty fields are kept, so positions hold: "SUCCESS||d" gives three fields, the second empty.
    return ok ? text.split(u'|') : QStringList();
}

}  // namespace tarvo::test
