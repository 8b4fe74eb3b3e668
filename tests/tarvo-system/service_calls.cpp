#include "service_calls.h"

#include <gtest/gtest.h>

#include <QUrl>
#include <optional>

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

kestrin::RequestDictionary filledRequest(kestrin::SoapOperationId id,
                                         const kestrin::RequestDictionary& given) {
    kestrin::RequestDictionary values;
    for (const kestrin::SoapParameter& parameter : kestrin::soapOperation(id).parameters) {
        if (parameter.key != nullptr) {
            values.insert(QString::fromLatin1(parameter.key), QStringLiteral("x"));
        }
    }
    for (auto it = given.begin(); it != given.end(); ++it) {
        values.insert(it.key(), it.value());
    }
    return values;
}

QStringList answerFields(system::SystemService& service, kestrin::SoapOperationId id,
                         const kestrin::RequestDictionary& values, const QString& device) {
    kestrin::ServiceConfiguration configuration;
    configuration.serviceURL = QUrl(QStringLiteral("http://localhost"));
    configuration.utilitiesURL = configuration.serviceURL;
    std::optional<kestrin::TarvSOAPRequest> request =
        kestrin::TRScheduleRequests(configuration).request(id, values);
    EXPECT_TRUE(request.has_value());
    if (!request) {
        return {};
    }
    request->setCallerDevice(device);
    const system::SystemReply reply =
        service.handle(request->url().path(), request->body(), request->headers());
    bool ok = false;
    const QString text = kestrin::stringWithDecryption(
        kestrin::valueForTag(QString::fromUtf8(reply.body), kestrin::soapResultElement(id)), {},
        &ok);
    EXPECT_TRUE(ok);
    return ok ? text.split(u'|') : QStringList();
}

}  // namespace tarvo::test
