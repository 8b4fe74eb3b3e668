// The publish forms of a sharing job and the steps every form shares: the requests, the transfers
// and the end of the job.

#include "app/online/sharing_job.h"

#include "app/online/production_registration.h"
#include "app/online/sharing_job_texts.h"
#include "app/online/tr.h"
#include "app/service_client/service_transport.h"
#include "app/shell/application_defaults.h"
#include "app/shell/device_secret.h"
#include "blob-client/blob_address.h"
#include "blob-client/blob_client.h"
#include "blob-client/blob_files.h"
#include "kestrin/core/production.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/online/data_sharing_withdrawal.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/participant.h"
#include "kestrin/sharing/change_file.h"
#include "kestrin/sharing/downloaded_batch.h"
#include "kestrin/sharing/first_publish.h"
#include "kestrin/sharing/publish_batch.h"
#include "kestrin/sharing/sharing_snapshot.h"
#include "kestrin/sharing/transfer_folder.h"
#include "kestrin/sharing/upload_changes.h"

#include <QDateTime>
#include <QFile>
#include <QMetaObject>
#include <QThread>

namespace tarvo {

using kestrin::SoapOperationId;
using online::Tr;
using sharing_job::key;
using sharing_job::newUUID;
using sharing_job::untilDone;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

SharingJob::SharingJob(ServiceTransport& transport, kestrin::Production& production,
                       QString productionPath, QUrl blobStorage, SharingJobUi ui, QObject* parent)
    : QObject(parent),
      m_transport(transport),
      m_production(production),
      m_productionPath(std::move(productionPath)),
      m_blobStorage(std::move(blobStorage)),
      m_ui(std::move(ui)),
      m_blobs(new blob::BlobClient(this)) {}

SharingJob::~SharingJob() {
    // The apply writes the file, not this object's state: it is let finish.
    if (m_worker) {
        m_worker->wait();
    }
    // A job that goes with its batch in flight (its production closes) leaves the rows to the
    // next publish.
    if (!m_batchUUID.isEmpty()) {
        kestrin::UnitOfWork unit(m_production);
        if (!kestrin::returnRowsUnsent(m_production, unit, m_batchUUID) || !unit.commit()) {
            unit.rollback();
        }
    }
}

QString SharingJob::supportAddress() {
    return kestrin::UserDefaults::standard().stringForKey(key(kSupportEmailAddressKey));
}

bool SharingJob::publish(const SharingSignIn& signIn, bool uploadCopyAfterDownload) {
    const bool published = !m_production.publishedDate().isEmpty();
    if (m_running || (!published && m_production.fileCreatorRegisteredFlag() == 0)) {
        return false;
    }
    m_running = true;
    m_signIn = signIn;
    m_uploadCopyAfterDownload = uploadCopyAfterDownload;
    m_reopenAtEnd = false;
    m_folder = std::make_unique<kestrin::TransferFolder>();
    if (published) {
        startUpdatePublish();
    } else {
        startFirstPublish();
    }
    return true;
}

// --- first publish -----------------------------------------------------------------------------

void SharingJob::startFirstPublish() {
    m_ui.showProgress(Tr::tr("Publish File"));
    m_ui.setProgressMessage(untilDone("Preparing data for uploading."));
    ProductionRegistration(m_transport, m_production).postLastScheduledDate(this);
    kestrin::UnitOfWork unit(m_production);
    const QString today = kestrin::dateStringForTransportingFromDate(QDateTime::currentDateTime());
    if (!m_folder->isValid() || !kestrin::prepareFirstPublish(m_production, unit, today) ||
        !unit.commit()) {
        unit.rollback();
        firstPublishPrepared(Answer{});
        return;
    }
    m_blobName = newUUID();
    m_container = newUUID();
    m_ui.setProgressMessage(untilDone("Server creating private, encrypted database..."));
    send(kestrin::TRScheduleRequests(m_transport.configuration())
             .prepareToPublish(signedValues({
                 {key(kestrin::TRSOAPContainerName), m_container},
                 {key(kestrin::TRSOAPUsingPrivateDatabase), QStringLiteral("Y")},
             })),
         SoapOperationId::prepareToPublish, 120,
         [this](const Answer& answer) { firstPublishPrepared(answer); });
}

void SharingJob::firstPublishPrepared(const Answer& answer) {
    const std::optional<QString> query =
        answer.failed ? std::nullopt : blob::accessQueryFromReply(answer.text);
    if (!query) {
        kestrin::UnitOfWork unit(m_production);
        if (!kestrin::resetForPublication(m_production, unit) || !unit.commit()) {
            unit.rollback();
        }
        endWithAlert(Tr::tr("Publish File"),
                     Tr::tr("Unable to prepare to upload the initial file. Please contact %1")
                         .arg(supportAddress()),
                     SharingAlertPlace::Title, false);
        return;
    }
    m_ui.setProgressMessage(untilDone("Uploading encrypted file to server."));
    QString error;
    if (!kestrin::writeSharingSnapshot(m_production, m_folder->filePath(m_blobName), &error)) {
        firstPublishFailed(error);
        return;
    }
    putFiles(m_container, *query, {m_blobName}, [this](bool stored) {
        if (!stored) {
            firstPublishFailed(Tr::tr("the file could not be uploaded"));
            return;
        }
        m_ui.setProgressMessage(untilDone("Notifying server to process uploaded data file."));
        const auto user = m_production.currentUser();
        send(kestrin::TRScheduleRequests(m_transport.configuration())
                 .parsePublishedFile({
                     {key(kestrin::TRSOAPProductionUUID), m_production.productionUUID()},
                     {key(kestrin::TRSOAPBatchUUID), newUUID()},
                     {key(kestrin::TRSOAPParticipantUUID),
                      user ? user->participantUUID() : QString()},
                     {key(kestrin::TRSOAPContainerName), m_container},
                     {key(kestrin::TRSOAPBlobName), m_blobName},
                     {key(kestrin::TRSOAPNumberOfFileParts), QStringLiteral("1")},
                 }),
             SoapOperationId::parsePublishedFile, 600, [this](const Answer& parsed) {
                 bool numbered = false;
                 const qint64 batch = parsed.fields.value(1).toLongLong(&numbered);
                 if (parsed.failed || !numbered) {
                     firstPublishFailed(parsed.failed ? parsed.reason : parsed.text);
                     return;
                 }
                 kestrin::UnitOfWork unit(m_production);
                 if (!kestrin::storeLastDownloadedBatch(m_production, unit, batch) ||
                     !unit.commit()) {
                     unit.rollback();
                     firstPublishFailed(Tr::tr("the batch number could not be stored"));
                     return;
                 }
                 m_ui.dismissProgress();
                 m_ui.alert(Tr::tr("Publish File"), Tr::tr("Publish completed successfully."),
                            SharingAlertPlace::Publish, QString());
                 m_ui.hideDownloadIndicator();
                 m_ui.hideUploadIndicator();
                 reportAcceptedParticipants([this] { finish(false); });
             });
    });
}

void SharingJob::firstPublishFailed(const QString& message) {
    kestrin::UnitOfWork unit(m_production);
    if (!kestrin::resetForPublication(m_production, unit) || !unit.commit()) {
        unit.rollback();
    }
    endWithAlert(Tr::tr("Publish File"),
                 Tr::tr("Unable to complete the publishing process due to: %1").arg(message),
                 SharingAlertPlace::Title, false);
}

void SharingJob::endWithAlert(const QString& title, const QString& message, SharingAlertPlace place,
                              bool restartTimer) {
    m_ui.dismissProgress();
    m_ui.alert(title, message, place, QString());
    finish(restartTimer);
}

// --- update publish ----------------------------------------------------------------------------

void SharingJob::startUpdatePublish() {
    m_ui.dismissProgress();
    m_ui.showProgress(Tr::tr("Publish Updates"));
    m_ui.setProgressMessage(untilDone("Preparing updates for uploading."));
    ProductionRegistration(m_transport, m_production).postLastScheduledDate(this);
    const QString batchUUID = newUUID();
    kestrin::UnitOfWork unit(m_production);
    const std::optional<std::vector<kestrin::ChangeLogRow>> rows =
        kestrin::takeRowsForBatch(m_production, unit, batchUUID);
    if (!m_folder->isValid() || !rows || !unit.commit()) {
        unit.rollback();
        updatePublishPrepared(Answer{});
        return;
    }
    if (rows->empty()) {
        startDownload(m_production.lastDataSharingBatchIDDownloaded());
        return;
    }
    m_batchUUID = batchUUID;
    const kestrin::UploadChanges changes = kestrin::uploadChangesForRows(m_production, *rows);
    const kestrin::WrittenChangeFile written =
        changes.ok() ? kestrin::writeChangeFile(kestrin::ChangeFileForm::Upload, changes.records)
                     : kestrin::WrittenChangeFile{};
    m_blobName = newUUID();
    bool stored = changes.ok() && written.ok() && !written.bytes.isEmpty() &&
                  writeFile(m_folder->filePath(m_blobName), written.bytes);
    for (const kestrin::ChangeFileBlob& blob : changes.blobs) {
        stored = stored && writeFile(m_folder->filePath(blob.name), blob.bytes);
    }
    if (!stored) {
        updatePublishPrepared(Answer{});
        return;
    }
    m_container = newUUID();
    QStringList names{m_blobName};
    for (const kestrin::ChangeFileBlob& blob : changes.blobs) {
        names.append(blob.name);
    }
    send(kestrin::TRScheduleRequests(m_transport.configuration())
             .prepareToSendUpdate(signedValues({{key(kestrin::TRSOAPContainerName), m_container}})),
         SoapOperationId::prepareToSendUpdate, 200, [this, names](const Answer& answer) {
             if (answer.failed) {
                 updatePublishPrepared(answer);
                 return;
             }
             const std::optional<QString> query = blob::accessQueryFromReply(answer.text);
             if (!query) {
                 updatePublishPrepared(Answer{});
                 return;
             }
             m_ui.setProgressMessage(untilDone("Uploading encrypted file to server."));
             putFiles(m_container, *query, names, [this](bool uploaded) {
                 if (!uploaded) {
                     Answer cut;
                     cut.reason = Tr::tr("The updates could not be uploaded.");
                     updateParsed(cut);
                     return;
                 }
                 m_ui.setProgressMessage(
                     untilDone("Notifying server to process uploaded data file."));
                 const auto user = m_production.currentUser();
                 send(kestrin::TRScheduleRequests(m_transport.configuration())
                          .parseUpdateFile({
                              {key(kestrin::TRSOAPProductionUUID), m_production.productionUUID()},
                              {key(kestrin::TRSOAPBatchUUID), m_batchUUID},
                              {key(kestrin::TRSOAPParticipantUUID),
                               user ? user->participantUUID() : QString()},
                              {key(kestrin::TRSOAPContainerName), m_container},
                              {key(kestrin::TRSOAPBlobName), m_blobName},
                          }),
                      SoapOperationId::parseUpdateFile, 600,
                      [this](const Answer& parsed) { updateParsed(parsed); });
             });
         });
}

void SharingJob::updatePublishPrepared(const Answer& answer) {
    Q_UNUSED(answer);
    m_ui.alert(Tr::tr("Send File Updates"),
               Tr::tr("Unable to prepare to upload the data updates. Please contact %1")
                   .arg(supportAddress()),
               SharingAlertPlace::Title, QString());
    updatePublishFailed();
}

void SharingJob::updatePublishFailed() {
    if (!m_batchUUID.isEmpty()) {
        kestrin::UnitOfWork unit(m_production);
        if (!kestrin::returnRowsUnsent(m_production, unit, m_batchUUID) || !unit.commit()) {
            unit.rollback();
        }
        m_batchUUID.clear();
    }
    m_ui.dismissProgress();
    finish(false);
}

void SharingJob::updateParsed(const Answer& answer) {
    bool numbered = false;
    const qint64 batch = answer.fields.value(1).toLongLong(&numbered);
    if (answer.failed || !numbered) {
        m_ui.modalAlert(Tr::tr("Parse Updates"),
                        Tr::tr("Server was unable to parse the updates. Please contact %1\n%2")
                            .arg(supportAddress(), answer.failed ? answer.reason : answer.text));
        updatePublishFailed();
        return;
    }
    kestrin::UnitOfWork unit(m_production);
    if (!kestrin::stampBatch(m_production, unit, m_batchUUID, batch) || !unit.commit()) {
        unit.rollback();
        Answer unstamped;
        unstamped.reason = Tr::tr("The sent changes could not be marked.");
        updateParsed(unstamped);
        return;
    }
    m_batchUUID.clear();
    if (!m_production.changesForUpload()) {
        m_ui.hideUploadIndicator();
    }
    startDownload(batch);
}

// --- shared steps ------------------------------------------------------------------------------

kestrin::RequestDictionary SharingJob::signedValues(kestrin::RequestDictionary values) const {
    values.insert(key(kestrin::TRSOAPLogin), m_signIn.login);
    values.insert(key(kestrin::TRSOAPPassword), m_signIn.password);
    values.insert(key(kestrin::TRSOAPProductionUUID), m_production.productionUUID());
    return values;
}

void SharingJob::send(std::optional<kestrin::TarvSOAPRequest> request, SoapOperationId operation,
                      int timeoutSeconds, std::function<void(const Answer&)> then) {
    if (!request) {
        Answer unbuilt;
        unbuilt.reason = Tr::tr("the request could not be built");
        QMetaObject::invokeMethod(
            this, [then = std::move(then), unbuilt] { then(unbuilt); }, Qt::QueuedConnection);
        return;
    }
    request->setTimeoutSeconds(timeoutSeconds);
    request->setCallerDevice(DeviceSecret::current());
    const QByteArray scramblerKey = m_transport.configuration().scramblerKey;
    m_transport.sendAsync(
        *request, this,
        [scramblerKey, operation, then = std::move(then)](const ServiceReply& reply) {
            then(readSharingAnswer(reply, operation, scramblerKey));
        });
}

void SharingJob::putFiles(QString container, QString query, QStringList names,
                          std::function<void(bool)> then) {
    // The replies come through the job's own client, which goes with the job.
    blob::putFiles(*m_blobs, m_blobStorage, container, query, m_folder->path(), names,
                   [this, names, then = std::move(then)](bool stored) {
                       if (stored) {
                           for (const QString& name : names) {
                               QFile::remove(m_folder->filePath(name));
                           }
                       }
                       then(stored);
                   });
}

void SharingJob::finish(bool restartTimer) {
    m_running = false;
    m_folder.reset();
    if (m_ui.finished) {
        m_ui.finished(restartTimer);
    }
    const bool reopen = m_reopenAtEnd;
    m_reopenAtEnd = false;
    Q_EMIT ended();
    if (reopen && m_ui.reopen) {
        m_ui.reopen();
    }
}

}  // namespace tarvo
