// The answer of the Tarvo System to one request of data sharing, read from its reply: the result
// restored, split on "|", and a failure when the result says "Failure" (the reason from its ninth
// character on), when no reply came, or when it cannot be read.

#pragma once

#include "kestrin/online/soap_operation.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace tarvo {

struct ServiceReply;

struct SharingAnswer {
    bool failed = true;
    QString text;        // the restored result
    QStringList fields;  // split on "|"
    QString reason;      // failed: for the user

    // The fields after a leading "Success" (which some answers carry before their values).
    QStringList values() const;
    // What a failure tells the user: the service's message with its code after it, or why no
    // reply could be read (the network's error).
    QString told() const;
    // What the user is shown of a failure: the result from its ninth character on (after
    // "Failure|"), or told() when the result is not a failure the service wrote; for a storage
    // service that did not answer, "the storage service is not answering".
    QString failureText() const;
};

SharingAnswer readSharingAnswer(const ServiceReply& reply, kestrin::SoapOperationId operation,
                                QByteArrayView scramblerKey);

}  // namespace tarvo
