// The publish forms of a sharing job and the steps every form shares: the requests, the transfers
// and the end of the job.

#include "app/online/sharing_job.h"

#include "app/online/first_publish_in_flight.h"
#include "app/online/production_registration.h"
#include "app/online/sharing_job_texts.h"
#include "app/online/tr.h"
#include "app/service_client/service_transport.h"
#include "app/shell/application_defaults.h"
#include "app/shell/device_secret.h"
#include "blob-client/blob_address.h"
#include "blob-client/blob_client.h"
#include "blob-client/blob_files.h"
#include "kestrin/core/change_log.h"
#include "kestrin/core/production.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/online/data_sharing_withdrawal.h"
#include "kestrin/online/soap_keys.h"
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
#include "tarvo-system/system_service.h"

#include <QDateTime>
#include <QFile>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <memory>
#include <utility>

namespace tarvo {

using kestrin::keyText;
using kestrin::SoapOperationId;
using online::Tr;
using sharing_job::newUUID;
using sharing_job::untilDone;

namespace {

Q_LOGGING_CATEGORY(lcSharingJob, "tarvo.online.publish")

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // flush() counts towards the result because write() may only have filled the buffer: a disk
    // that is full can show its error here first.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// Whether the service answers the step only once blob storage answered it: the sheet offers
// Cancel while it waits.
bool waitsOnStorage(SoapOperationId operation) {
    return operation != SoapOperationId::updateAcceptedInvitations;
}

}  // namespace

// The alert callbacks are wrapped once, here, so the steps below can report a failure without
// asking whether the user cancelled. The wrappers look at m_cancelled when they are called, not
// when they are made, so a cancel in the middle of a run silences what follows, and the next
// publish() makes them speak again.
SharingJob::SharingJob(ServiceTransport& transport, kestrin::Production& production,
                       QString productionPath, QUrl blobStorage, SharingJobUi ui, QObject* parent)
    : QObject(parent),
      m_transport(transport),
      m_production(production),
      m_productionPath(std::move(productionPath)),
      m_blobStorage(std::move(blobStorage)),
      m_ui(std::move(ui)),
      m_blobs(new blob::BlobClient(this)) {
    // A job its user cancelled tells nothing of its end.
    if (m_ui.alert) {
        // The owner's callback is moved into the lambda before the member is assigned, so the
        // wrapper calls the original and not itself.
        m_ui.alert = [this, alert = std::move(m_ui.alert)](
                         const QString& title, const QString& message, SharingAlertPlace place,
                         const QString& name) {
            if (!m_cancelled) {
                alert(title, message, place, name);
            }
        };
    }
    if (m_ui.modalAlert) {
        m_ui.modalAlert = [this, alert = std::move(m_ui.modalAlert)](const QString& title,
                                                                     const QString& message) {
            if (!m_cancelled) {
                alert(title, message);
            }
        };
    }
}

SharingJob::~SharingJob() {
    // The apply writes the file, not this object's state: it is let finish.
    if (m_worker) {
        m_worker->wait();
    }
    // A job that goes with its batch in flight (its production closes) leaves it in flight: the
    // next publish sends it again under its own UUID, which the service may have stored already.
}

QString SharingJob::supportAddress() {
    return kestrin::UserDefaults::standard().stringForKey(keyText(kSupportEmailAddressKey));
}

// The sentence comes back unchanged when no support address is set or it is blank; otherwise the
// contact words follow it after a space.
QString SharingJob::pleaseContactMessage(const QString& sentence) {
    const QString support = supportAddress().trimmed();
    return support.isEmpty() ? sentence : sentence + Tr::tr(" Please contact %1").arg(support);
}

// The step and its cause go to the log, while the user reads only the sentence and, where one is
// set, the support address. A caller that wants the cause on screen has to append it, as
// firstPublishNotPrepared() does for a refusal.
QString SharingJob::failedStepMessage(const QString& sentence, const QString& step,
                                      const QString& told) {
    qCWarning(lcSharingJob).noquote() << step + QStringLiteral(": ") + told;
    // A storage service that does not answer is the user's to know of: nothing the support
    // address can mend, and the step may go through once it answers again.
    if (told.startsWith(QLatin1String(system::kStorageNotAnswering))) {
        return pleaseContactMessage(sentence + u' ' +
                                    Tr::tr("The storage service is not answering."));
    }
    return pleaseContactMessage(sentence);
}

// Returns whether a job was started, not whether it succeeded; the end is told through finish().
// False leaves the state untouched: a job is already running, or the production was never
// published and its file creator is not registered.
bool SharingJob::publish(const SharingSignIn& signIn, bool uploadCopyAfterDownload) {
    const bool published = !m_production.publishedDate().isEmpty();
    if (m_running || (!published && m_production.fileCreatorRegisteredFlag() == 0)) {
        return false;
    }
    m_running = true;
    m_cancelled = false;
    m_signIn = signIn;
    m_uploadCopyAfterDownload = uploadCopyAfterDownload;
    m_reopenAtEnd = false;
    m_resending = false;
    m_folder = std::make_unique<kestrin::TransferFolder>();
    // A first publish starts a batch of its own; one whose answer never came goes again under
    // its batch before anything else is sent.
    m_firstBatchUUID = published ? firstPublishInFlight(m_production.productionUUID()) : QString();
    m_firstSentBefore = !m_firstBatchUUID.isEmpty();
    // Three cases meet here. An unpublished production has no batch UUID and takes the first
    // publish; a published one with a first batch still unanswered takes it again; a published one
    // without such a batch sends its updates.
    if (published && !m_firstSentBefore) {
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
    bool prepared = m_folder->isValid();
    // Sent again, the production stays published as it has been since the first try: what changed
    // meanwhile is in its change log and follows the file once the service holds it. Nothing is
    // purged then, so that no delete logged since is lost.
    if (prepared && !m_firstSentBefore) {
        kestrin::UnitOfWork unit(m_production);
        const QString today =
            kestrin::dateStringForTransportingFromDate(QDateTime::currentDateTime());
        // Commit is reached only when the preparation succeeded, and a failure of either rolls
        // both back, so the production is not left half prepared.
        prepared = kestrin::prepareFirstPublish(m_production, unit, today) && unit.commit();
        if (!prepared) {
            unit.rollback();
        }
        m_firstBatchUUID = newUUID();
    }
    if (!prepared) {
        // A default Answer counts as failed, so this goes through the same ending as a refused
        // request and undoes what was prepared.
        firstPublishPrepared(Answer{});
        return;
    }
    // The container and the blob get new names on each try, also when the file goes again under
    // its old batch UUID. It is the batch UUID that ties the tries together.
    m_blobName = newUUID();
    m_container = newUUID();
    m_ui.setProgressMessage(untilDone("Server creating private, encrypted database..."));
    send(kestrin::TRScheduleRequests(m_transport.configuration())
             .prepareToPublish(signedValues({
                 {keyText(kestrin::TRSOAPContainerName), m_container},
                 {keyText(kestrin::TRSOAPUsingPrivateDatabase), QStringLiteral("Y")},
             })),
         SoapOperationId::prepareToPublish, 120,
         [this](const Answer& answer) { firstPublishPrepared(answer); });
}

void SharingJob::firstPublishPrepared(const Answer& answer) {
    const std::optional<QString> query =
        answer.failed ? std::nullopt : blob::accessQueryFromReply(answer.text);
    // Taken both for a failed answer and for a successful one from which no access query can be
    // read; firstPublishNotPrepared() tells the two apart.
    if (!query) {
        endFirstPublish(firstPublishNotPrepared(answer));
        return;
    }
    m_ui.setProgressMessage(untilDone("Uploading encrypted file to server."));
    QString error;
    // The snapshot is written to the transfer folder under its blob name, because putFiles() is
    // given the folder and the names and finds the file by them.
    if (!kestrin::writeSharingSnapshot(m_production, m_folder->filePath(m_blobName), &error)) {
        firstPublishFailed(error);
        return;
    }
    putFiles(answer, m_container, *query, {m_blobName}, [this](bool stored) {
        if (!stored) {
            firstPublishFailed(Tr::tr("the file could not be uploaded to blob storage"));
            return;
        }
        m_ui.setProgressMessage(untilDone("Notifying server to process uploaded data file."));
        // From here the service may store the batch whether or not its answer comes back.
        keepFirstPublishInFlight(m_production.productionUUID(), m_firstBatchUUID);
        // There may be no current user; the request then carries an empty participant UUID.
        const auto user = m_production.currentUser();
        send(kestrin::TRScheduleRequests(m_transport.configuration())
                 .parsePublishedFile({
                     {keyText(kestrin::TRSOAPProductionUUID), m_production.productionUUID()},
                     {keyText(kestrin::TRSOAPBatchUUID), m_firstBatchUUID},
                     {keyText(kestrin::TRSOAPParticipantUUID),
                      user ? user->participantUUID() : QString()},
                     {keyText(kestrin::TRSOAPContainerName), m_container},
                     {keyText(kestrin::TRSOAPBlobName), m_blobName},
                     {keyText(kestrin::TRSOAPNumberOfFileParts), QStringLiteral("1")},
                 }),
             SoapOperationId::parsePublishedFile, 600,
             [this](const Answer& parsed) { firstPublishParsed(parsed); });
    });
}

// Words the three ways the preparation can fail: a reply without a container, a failure without a
// service code, and a refusal whose second field starts with a minus sign. Only a refusal shows
// the user a cause, because the others name nothing the user could act on beyond the general
// sentence.
QString SharingJob::firstPublishNotPrepared(const Answer& answer) {
    const QString sentence = Tr::tr("Unable to prepare to upload the initial file.");
    const QString step = Tr::tr("Prepare to publish");
    if (!answer.failed) {
        return failedStepMessage(sentence, step, Tr::tr("the reply names no container"));
    }
    const bool refused = answer.fields.value(0) == QLatin1String("Failure") &&
                         answer.fields.value(1).startsWith(u'-');
    if (!refused) {
        return failedStepMessage(sentence, step, answer.told());
    }
    // A refusal says why: "Please contact" alone hid that the file is not shared, or that it is
    // a participant's file of a production whose copy only its owner publishes, both of which
    // the user can mend.
    if (answer.fields.value(1) == QLatin1String(kAlreadySharing)) {
        // This branch does not pass through failedStepMessage(), so it writes the log line itself.
        qCWarning(lcSharingJob).noquote() << step + QStringLiteral(": ") + answer.told();
        return sentence + QStringLiteral("\n") +
               Tr::tr(
                   "The Tarvo System holds this production's copy, which only its owner "
                   "publishes. Download the shared copy (Tarvo System menu, My "
                   "Productions…) and make your changes in it; this file keeps what you "
                   "changed here.");
    }
    return failedStepMessage(sentence, step, answer.told()) + QStringLiteral("\n") + answer.told();
}

// Sorts the service's last answer into three: none that could be read, a failure, and success with
// a batch number. The first must be tested before the others, since an empty text also counts as
// failed and would otherwise be told as a refusal.
void SharingJob::firstPublishParsed(const Answer& parsed) {
    if (parsed.failed && parsed.text.isEmpty()) {
        // No answer: the service may have stored the file. It goes again under its batch.
        m_firstSentBefore = true;
        endFirstPublish(failedStepMessage(
            Tr::tr("The file was sent, but the service's answer did not arrive. It is sent "
                   "again, and stored once, with the next publish."),
            Tr::tr("Parse published file"), parsed.told()));
        return;
    }
    bool numbered = false;
    // The number is the second field: "Success|41" gives 41. A result with no second field, or one
    // that is not a number, leaves numbered false and is treated as a failure.
    const qint64 batch = parsed.fields.value(1).toLongLong(&numbered);
    if (parsed.failed || !numbered) {
        firstPublishFailed(parsed.failureText());
        return;
    }
    kestrin::UnitOfWork unit(m_production);
    if (!kestrin::storeLastDownloadedBatch(m_production, unit, batch) || !unit.commit()) {
        unit.rollback();
        // The service holds the file: the next publish asks for its number again.
        m_firstSentBefore = true;
        firstPublishFailed(Tr::tr("the batch number could not be stored"));
        return;
    }
    // Forgotten only once the batch number is committed. Done earlier, a failed commit would send
    // the next publish() down the update path without the number of the first batch.
    forgetFirstPublishInFlight(m_production.productionUUID());
    m_ui.dismissProgress();
    m_ui.alert(Tr::tr("Publish File"), Tr::tr("Publish completed successfully."),
               SharingAlertPlace::Publish, QString());
    m_ui.hideDownloadIndicator();
    m_ui.hideUploadIndicator();
    // Worked out before the accepted participants are reported and carried into the callback by
    // value. On a first try it is false, and the job ends after the report; on a repeated one, the
    // changes logged since then go out as an update in the same job.
    const bool changedMeanwhile = m_firstSentBefore && changesWaiting();
    reportAcceptedParticipants([this, changedMeanwhile] {
        if (changedMeanwhile) {
            startUpdatePublish();
            return;
        }
        finish(false);
    });
}

bool SharingJob::changesWaiting() const {
    // Either sign is enough: the production's own mark that it has changes, or rows in the change
    // log not yet sent. A missing row list counts as no rows.
    const auto unsent = kestrin::unsentChangeLogRows(m_production.database());
    return m_production.changesForUpload() || (unsent && !unsent->empty());
}

void SharingJob::firstPublishFailed(const QString& message) {
    endFirstPublish(Tr::tr("Unable to complete the publishing process due to: %1").arg(message));
}

// The shared ending of a first publish that failed. Whether the production stays published hangs
// on m_firstSentBefore, so a caller that knows the service may hold the file has to set it first.
void SharingJob::endFirstPublish(const QString& message) {
    if (m_firstSentBefore) {
        endWithAlert(Tr::tr("Publish File"),
                     message + QStringLiteral("\n\n") +
                         Tr::tr("The production stays published, and its file is sent again "
                                "with the next publish."),
                     SharingAlertPlace::Title, false);
        return;
    }
    // Never sent to the service, or refused by it: the production is unpublished again.
    forgetFirstPublishInFlight(m_production.productionUUID());
    kestrin::UnitOfWork unit(m_production);
    if (!kestrin::resetForPublication(m_production, unit) || !unit.commit()) {
        unit.rollback();
    }
    endWithAlert(Tr::tr("Publish File"), message, SharingAlertPlace::Title, false);
}

// The progress sheet goes before the alert is shown, and finish() comes last, since it drops the
// transfer folder and tells the owner that the job is over.
void SharingJob::endWithAlert(const QString& title, const QString& message, SharingAlertPlace place,
                              bool restartTimer) {
    m_ui.dismissProgress();
    m_ui.alert(title, message, place, QString());
    finish(restartTimer);
}

// --- update publish ----------------------------------------------------------------------------

void SharingJob::startUpdatePublish() {
    if (m_ui.stopUpdateTimer) {
        m_ui.stopUpdateTimer();
    }
    // When updateParsed() starts a second round, the sheet of the batch before is still up; it is
    // closed before a new one is shown.
    m_ui.dismissProgress();
    m_ui.showProgress(Tr::tr("Publish Updates"));
    m_ui.setProgressMessage(untilDone("Preparing updates for uploading."));
    ProductionRegistration(m_transport, m_production).postLastScheduledDate(this);
    kestrin::UnitOfWork unit(m_production);
    // The new UUID is only an offer: the batch that comes back carries the UUID to use, which is
    // an older one when it is sent again. The unit is committed before anything leaves, so the
    // file knows of the batch before the service does.
    const std::optional<kestrin::BatchToSend> batch =
        kestrin::takeBatchToSend(m_production, unit, newUUID());
    if (!m_folder->isValid() || !batch || !unit.commit()) {
        unit.rollback();
        Answer unread;
        unread.reason = Tr::tr("the changes could not be read from the file");
        updatePublishPrepared(Tr::tr("Preparing updates"), unread);
        return;
    }
    // With nothing to send the job still goes on to the download, from the last batch this file
    // has taken in.
    if (batch->rows.empty()) {
        startDownload(m_production.lastDataSharingBatchIDDownloaded());
        return;
    }
    // A batch whose acknowledgement never came keeps its UUID: the service answers it as it
    // answered the first time, without storing it again.
    m_batchUUID = batch->batchUUID;
    m_resending = batch->resent;
    const kestrin::UploadChanges changes = kestrin::uploadChangesForRows(m_production, batch->rows);
    // Nothing is written when the rows could not be turned into changes, and an empty change file
    // counts as a failure below, so no empty upload is sent.
    const kestrin::WrittenChangeFile written =
        changes.ok() ? kestrin::writeChangeFile(kestrin::ChangeFileForm::Upload, changes.records)
                     : kestrin::WrittenChangeFile{};
    m_blobName = newUUID();
    bool stored = changes.ok() && written.ok() && !written.bytes.isEmpty() &&
                  writeFile(m_folder->filePath(m_blobName), written.bytes);
    for (const kestrin::ChangeFileBlob& blob : changes.blobs) {
        // After one failed write the rest are skipped, because stored is tested first.
        stored = stored && writeFile(m_folder->filePath(blob.name), blob.bytes);
    }
    if (!stored) {
        Answer unwritten;
        unwritten.reason =
            changes.ok() ? Tr::tr("the change file could not be written") : changes.error;
        updatePublishPrepared(Tr::tr("Preparing updates"), unwritten);
        return;
    }
    m_container = newUUID();
    // The change file and the blobs it goes with are uploaded together, each under the name it has
    // in the transfer folder.
    QStringList names{m_blobName};
    for (const kestrin::ChangeFileBlob& blob : changes.blobs) {
        names.append(blob.name);
    }
    send(
        kestrin::TRScheduleRequests(m_transport.configuration())
            .prepareToSendUpdate(
                signedValues({{keyText(kestrin::TRSOAPContainerName), m_container}})),
        SoapOperationId::prepareToSendUpdate, 200, [this, names](const Answer& answer) {
            const std::optional<QString> query =
                answer.failed ? std::nullopt : blob::accessQueryFromReply(answer.text);
            if (!query) {
                // A copy, because the answer is const. A failed answer keeps its own reason; a
                // successful one without a usable container has none, so told() would otherwise
                // give the raw result text.
                Answer unnamed = answer;
                if (!answer.failed) {
                    unnamed.reason = Tr::tr("the reply names no container");
                }
                updatePublishPrepared(Tr::tr("Prepare to send updates"), unnamed);
                return;
            }
            m_ui.setProgressMessage(untilDone("Uploading encrypted file to server."));
            putFiles(answer, m_container, *query, names, [this](bool uploaded) {
                if (!uploaded) {
                    m_ui.modalAlert(
                        Tr::tr("Send File Updates"),
                        failedStepMessage(
                            Tr::tr("The updates could not be uploaded. They are sent again with "
                                   "the next publish."),
                            Tr::tr("Upload to blob storage"),
                            Tr::tr("the transfer was cut or refused")));
                    updatePublishFailed();
                    return;
                }
                m_ui.setProgressMessage(
                    untilDone("Notifying server to process uploaded data file."));
                const auto user = m_production.currentUser();
                send(
                    kestrin::TRScheduleRequests(m_transport.configuration())
                        .parseUpdateFile({
                            {keyText(kestrin::TRSOAPProductionUUID), m_production.productionUUID()},
                            {keyText(kestrin::TRSOAPBatchUUID), m_batchUUID},
                            {keyText(kestrin::TRSOAPParticipantUUID),
                             user ? user->participantUUID() : QString()},
                            {keyText(kestrin::TRSOAPContainerName), m_container},
                            {keyText(kestrin::TRSOAPBlobName), m_blobName},
                        }),
                    SoapOperationId::parseUpdateFile, 600,
                    [this](const Answer& parsed) { updateParsed(parsed); });
            });
        });
}

// Serves failures on this side, such as an unreadable file, as well as those of the service; the
// step name in the log tells them apart.
void SharingJob::updatePublishPrepared(const QString& step, const Answer& answer) {
    m_ui.alert(Tr::tr("Send File Updates"),
               failedStepMessage(Tr::tr("Unable to prepare to upload the data updates."), step,
                                 answer.told()),
               SharingAlertPlace::Title, QString());
    updatePublishFailed();
}

void SharingJob::updatePublishFailed() {
    // The UUID is empty when the job failed before it took a batch, and then there is nothing to
    // keep. Otherwise the batch is kept in flight, also after a refusal, so that the next publish
    // sends it again under the same UUID.
    if (!m_batchUUID.isEmpty()) {
        kestrin::keepBatchInFlight(m_production);
        m_batchUUID.clear();
    }
    m_ui.dismissProgress();
    finish(false);
}

// Tests for a missing answer before a refusal, as firstPublishParsed() does, because both count as
// failed and only the empty text separates them. The batch UUID is held until the changes are
// marked as sent: each failing path needs it in updatePublishFailed().
void SharingJob::updateParsed(const Answer& answer) {
    bool numbered = false;
    const qint64 batch = answer.fields.value(1).toLongLong(&numbered);
    if (answer.failed && answer.text.isEmpty()) {
        // No answer: the service may have stored the batch. It goes again under its UUID.
        m_ui.modalAlert(
            Tr::tr("Parse Updates"),
            failedStepMessage(Tr::tr("The updates were sent, but the service's answer did not "
                                     "arrive. They are sent again, and stored once, with the "
                                     "next publish."),
                              Tr::tr("Parse updates"), answer.told()));
        updatePublishFailed();
        return;
    }
    if (answer.failed || !numbered) {
        m_ui.modalAlert(Tr::tr("Parse Updates"),
                        failedStepMessage(Tr::tr("Server was unable to parse the updates."),
                                          Tr::tr("Parse updates"), answer.told()) +
                            QStringLiteral("\n") + answer.fields.value(1));
        updatePublishFailed();
        return;
    }
    // Marks the rows of this batch with the number the service gave it. If that can't be committed
    // the rows stay unsent in the file although the service has them, which is why the batch is
    // kept and repeated rather than dropped.
    kestrin::UnitOfWork unit(m_production);
    if (!kestrin::stampBatch(m_production, unit, m_batchUUID, batch) || !unit.commit()) {
        unit.rollback();
        m_ui.modalAlert(Tr::tr("Parse Updates"),
                        failedStepMessage(Tr::tr("The service stored the updates, but the file "
                                                 "could not mark them sent. They are sent again, "
                                                 "and stored once, with the next publish."),
                                          Tr::tr("Marking the changes sent"),
                                          Tr::tr("the file could not be written")));
        updatePublishFailed();
        return;
    }
    m_batchUUID.clear();
    // The changes made since an unacknowledged batch go in a batch of their own, at once.
    if (std::exchange(m_resending, false) && m_production.changesForUpload()) {
        startUpdatePublish();
        return;
    }
    // Changes made while the batch was on its way keep the upload indicator showing.
    if (!m_production.changesForUpload()) {
        m_ui.hideUploadIndicator();
    }
    startDownload(batch);
}

// --- shared steps ------------------------------------------------------------------------------

kestrin::RequestDictionary SharingJob::signedValues(kestrin::RequestDictionary values) const {
    values.insert(keyText(kestrin::TRSOAPLogin), m_signIn.login);
    values.insert(keyText(kestrin::TRSOAPPassword), m_signIn.password);
    values.insert(keyText(kestrin::TRSOAPProductionUUID), m_production.productionUUID());
    return values;
}

// Each request of the publish steps goes through here, and `then` gets an Answer in every case: an
// unbuilt request and a cancelled one arrive as failed answers with only a reason. The steps
// therefore need no error path beyond the one for an unanswered request.
void SharingJob::send(std::optional<kestrin::TarvSOAPRequest> request, SoapOperationId operation,
                      int timeoutSeconds, std::function<void(const Answer&)> then) {
    if (!request) {
        Answer unbuilt;
        unbuilt.reason = Tr::tr("the request could not be built");
        // Queued, so that `then` runs after send() has returned. With the job as its context, the
        // call is dropped if the job is destroyed first.
        QMetaObject::invokeMethod(
            this, [then = std::move(then), unbuilt] { then(unbuilt); }, Qt::QueuedConnection);
        return;
    }
    request->setTimeoutSeconds(timeoutSeconds);
    request->setCallerDevice(DeviceSecret::current());
    // Copied into the callback, so the reply is read with the key that was in force when the
    // request went out, even if the configuration changes meanwhile.
    const QByteArray scramblerKey = m_transport.configuration().scramblerKey;
    // Cancelled, the step goes on as for an answer that never came, and ends the job.
    sendCancellable(m_transport, *request, this,
                    waitsOnStorage(operation) ? cancelOffer() : CancelOffer(),
                    [then = std::move(then), scramblerKey,
                     operation](const std::optional<ServiceReply>& reply) {
                        if (!reply) {
                            Answer cancelled;
                            cancelled.reason = Tr::tr("the transfer was cancelled");
                            then(cancelled);
                            return;
                        }
                        then(readSharingAnswer(*reply, operation, scramblerKey));
                    });
}

// Both requests and transfers take their Cancel offer from here, so either kind of cancel raises
// m_cancelled and silences the alerts wrapped in the constructor.
CancelOffer SharingJob::cancelOffer() {
    return noticingCancel(m_ui.offerCancel, [this] { m_cancelled = true; });
}

void SharingJob::putFiles(const Answer& prepared, QString container, QString query,
                          QStringList names, std::function<void(bool)> then) {
    QUrl storage = m_blobStorage;
    // Without a storage setting the reply's own endpoint is taken: the log-in window sets the
    // service alone, so a client given no storage address would reach no storage, and every
    // transfer would fail.
    if (storage.isEmpty()) {
        // values() drops a leading "Success", so the endpoint is the first value whether or not
        // the answer carries that word.
        storage = blob::endpointFromReply(prepared.values().value(0), container).value_or(QUrl());
    }
    // The replies come through the job's own client, which goes with the job.
    transfersRunning(true);
    blob::putFiles(
        *m_blobs, storage, container, query, m_folder->path(), names,
        [this, then = std::move(then)](bool stored) {
            // The offer is withdrawn before `then` runs, because `then` may send the next request
            // with a Cancel offer of its own, which a later withdrawal would take away.
            transfersRunning(false);
            then(stored);
        },
        blob::AfterPut::Remove);
}

void SharingJob::transfersRunning(bool running) {
    if (const CancelOffer offer = cancelOffer()) {
        // An empty function withdraws the offer; without a Cancel offer from the owner nothing is
        // done.
        offer(running ? std::function<void()>([this] { m_blobs->cancel(); })
                      : std::function<void()>());
    }
}

// Each ending shown here comes through this method. m_running is cleared before the callbacks, so
// a handler may start the next publish() from them.
void SharingJob::finish(bool restartTimer) {
    m_running = false;
    m_folder.reset();
    if (m_ui.finished) {
        m_ui.finished(restartTimer);
    }
    // Read and cleared before ended() is emitted, since a handler that starts a new run resets the
    // member. m_ui is still used after the signal, so a handler must not delete the job on the
    // spot.
    const bool reopen = m_reopenAtEnd;
    m_reopenAtEnd = false;
    Q_EMIT ended();
    if (reopen && m_ui.reopen) {
        m_ui.reopen();
    }
}

}  // namespace tarvo
