/*
 * Sends service requests and turns each raw reply into text fields that callers can test. send()
 * builds a request and hands it to the transport; the reply passes through readReply() before the
 * caller's completion sees it. What comes out has either hasText set with text and fields filled,
 * or only a problem message.
 */
#include "app/crew_views/crew_service_client.h"

#include "app/crew_views/tr.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/online/soap_result_element.h"
#include "kestrin/online/tr_schedule_requests.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using crew_views::Tr;

}  // namespace

bool CrewServiceReply::isFailure() const {
    return hasText && fields.value(0).toUpper() == QLatin1String("FAILURE");
}

bool CrewServiceReply::isSuccess() const {
    return hasText && fields.value(0).toUpper() == QLatin1String("SUCCESS");
}

// Matches case, unlike the two tests above: "Failure|x" passes here and in isFailure(),
// "FAILURE|x" only in isFailure().
bool CrewServiceReply::containsFailure() const {
    return hasText && text.contains(QLatin1String("Failure"));
}

// A reply of a single field has no second one, so value(1) then gives an empty string.
QString CrewServiceReply::failureText() const {
    return hasText ? fields.value(1) : problem;
}

CrewServiceClient::CrewServiceClient(ServiceTransport& transport) : m_transport(transport) {}

QString CrewServiceClient::resultElement(kestrin::SoapOperationId operation) {
    return kestrin::soapResultElement(operation);
}

CrewServiceReply CrewServiceClient::readReply(const ServiceReply& reply,
                                              kestrin::SoapOperationId operation,
                                              QByteArrayView scramblerKey) {
    CrewServiceReply read;
    // A status of 0 means no HTTP answer came at all, which gets its own wording.
    if (!reply.ok) {
        read.problem = reply.httpStatus != 0 ? Tr::tr("The Tarvo System answered with an error.")
                                             : Tr::tr("The Tarvo System could not be reached.");
        return read;
    }
    const QString value =
        kestrin::valueForTag(QString::fromUtf8(reply.body), resultElement(operation)).trimmed();
    bool ok = false;
    const QString text =
        value.isEmpty() ? QString() : kestrin::stringWithDecryption(value, scramblerKey, &ok);
    // ok stays false when the element is missing or blank, so that case ends here too, as does a
    // result that descrambles to nothing. Past this point fields has at least one entry.
    if (!ok || text.isEmpty()) {
        read.problem = Tr::tr("The Tarvo System's answer could not be read.");
        return read;
    }
    read.hasText = true;
    read.text = text;
    read.fields = text.split(QLatin1Char('|'));
    return read;
}

bool CrewServiceClient::send(kestrin::SoapOperationId operation,
                             const kestrin::RequestDictionary& values, QObject* context,
                             Completion completion, const QString& callerDevice,
                             int timeoutSeconds) {
    const kestrin::ServiceConfiguration configuration = m_transport.configuration();
    const kestrin::TRScheduleRequests builders(configuration);
    std::optional<kestrin::TarvSOAPRequest> request = builders.request(operation, values);
    if (!request) {
        return false;
    }
    request->setTimeoutSeconds(timeoutSeconds);
    request->setCallerDevice(callerDevice);
    const QByteArray key = configuration.scramblerKey;
    // The callback holds copies of the operation and key and does not capture the client, so a
    // reply can be read after the client is gone.
    m_transport.sendAsync(
        *request, context,
        [operation, key, completion = std::move(completion)](const ServiceReply& reply) {
            completion(readReply(reply, operation, key));
        });
    return true;
}

}  // namespace tarvo
