// The crew views' exchanges with the Tarvo System: invitations, accepted invitations, changed
// contacts, account information, removal from data sharing and the name update. Each request is
// built with the kestrin builders, sent without waiting, and its reply read into fields: the body
// as UTF-8, the operation's result element, descrambled, split at "|".

#pragma once

#include "app/service_client/service_transport.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/soap_operation.h"

#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace tarvo {

// What came back for one request.
struct CrewServiceReply {
    // The reply carried result text. Without it (no connection, a time-out, an error status, an
    // unreadable body) the request counts as failed and `problem` says why.
    bool hasText = false;
    QString text;        // the descrambled result
    QStringList fields;  // `text` split at "|"
    QString problem;

    // Field 0, upper-cased, is "FAILURE" / "SUCCESS".
    bool isFailure() const;
    bool isSuccess() const;
    // The result text holds the word "Failure" anywhere, in that case.
    bool containsFailure() const;
    // The service's words of a FAILURE reply (field 1), else the problem.
    QString failureText() const;
};

// Main thread only; the transport outlives the client.
class CrewServiceClient {
public:
    using Completion = std::function<void(const CrewServiceReply&)>;

    // Request and resource time-out of an exchange that names none, in seconds.
    static constexpr int kTimeoutSeconds = 120;

    explicit CrewServiceClient(ServiceTransport& transport);

    // Builds the request of the operation from the values and sends it; `completion` runs later on
    // `context`'s thread, never when the context is gone. False, with nothing sent and no
    // completion, when the request could not be built (a required value is missing).
    // `callerDevice`, when given, names the logged-in device of a request whose values do not.
    // The request gives up after `timeoutSeconds`.
    bool send(kestrin::SoapOperationId operation, const kestrin::RequestDictionary& values,
              QObject* context, Completion completion, const QString& callerDevice = {},
              int timeoutSeconds = kTimeoutSeconds);

    // The element that carries an operation's result in the reply.
    static QString resultElement(kestrin::SoapOperationId operation);
    // Reads a transport reply of the operation.
    static CrewServiceReply readReply(const ServiceReply& reply, kestrin::SoapOperationId operation,
                                      QByteArrayView scramblerKey);

private:
    ServiceTransport& m_transport;
};

}  // namespace tarvo
