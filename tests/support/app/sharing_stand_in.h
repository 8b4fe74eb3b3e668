// A stand-in for the Tarvo System's data-sharing answers, for tests of the application's side:
// the publish, upload and download requests are answered the way the service answers them, over
// real blob storage (the emulator the test command starts), and every other request goes to the
// in-process service. Uploaded change files become batches; a copy asking for updates gets the
// batches of the others after its last one, written as one server change file.

#pragma once

#include "app/service_client/in_process_transport.h"
#include "kestrin/sharing/change_record.h"
#include "tarvo-system/blob_store_access.h"

#include <QHash>
#include <QStringList>
#include <vector>

namespace tarvo::test {

class SharingStandIn : public InProcessTransport {
public:
    // `options` are the in-process service's, which answers everything else.
    explicit SharingStandIn(system::SystemServiceOptions options = {});

    // Whether the emulator's address was found (the test fails otherwise).
    bool isReady() const { return m_settings.endpoint.isValid(); }

    kestrin::ServiceConfiguration configuration() const override;
    // Also answers sendAsync, which sends through it.
    ServiceReply send(const kestrin::TarvSOAPRequest& request) override;

    // The element names of the sharing requests answered, in order.
    const QStringList& answered() const { return m_answered; }
    // The time-out in seconds the last request of the element named, 0 when none came.
    int timeoutOf(const QString& element) const { return m_timeouts.value(element); }
    // Upload grants that only read: every PUT is refused.
    void setGrantsReadOnly(bool value) { m_readOnlyGrants = value; }
    // The next download gets its file cut short.
    void setCutNextDownload(bool value) { m_cutNextDownload = value; }
    // The production file the next file requests get; none: "-60063". `stored` false names a
    // blob that is not there.
    void offerProjectFile(const QByteArray& bytes, bool stored = true) {
        m_projectFile = bytes;
        m_projectFileStored = stored;
    }
    // Answers the next request of this element with `failure` ("Failure|<reason>").
    void failNext(const QString& element,
                  const QString& failure = QStringLiteral("Failure|refused by the test")) {
        m_failNext = element;
        m_failure = failure;
    }

    struct Batch {
        qint64 number = 0;
        QString batchUUID;
        std::vector<kestrin::ChangeRecord> records;
        std::vector<kestrin::ChangeFileBlob> blobs;
    };
    const std::vector<Batch>& batches() const { return m_batches; }
    // The bytes of the last new copy of the file confirmed uploaded.
    const QByteArray& lastNewCopy() const { return m_lastNewCopy; }
    qint64 lastBatchNumber() const { return m_nextBatch - 1; }

private:
    QString answer(const QString& element, const QHash<QString, QString>& values);
    QString grantFor(const QString& container, const QString& permissions);
    QString parseUpdate(const QHash<QString, QString>& values);
    QString updatesFor(const QHash<QString, QString>& values);
    QByteArray fetch(const QString& container, const QString& blob) const;
    bool store(const QString& container, const QString& blob, const QByteArray& bytes) const;

    system::BlobStoreSettings m_settings;
    QStringList m_answered;
    QHash<QString, int> m_timeouts;
    bool m_readOnlyGrants = false;
    bool m_cutNextDownload = false;
    QString m_failNext;
    QString m_failure;
    QByteArray m_projectFile;
    QByteArray m_lastNewCopy;
    bool m_projectFileStored = true;
    std::vector<Batch> m_batches;
    qint64 m_nextBatch = 1;
};

}  // namespace tarvo::test
