// One sharing job of an open production: a publish (the first one uploads a snapshot of the whole
// file; an update publish uploads the unsent changes with their blobs; either keeps its batch UUID
// until the service has answered it, so that a batch sent again is stored once), the download and
// apply of the other participants' changes that follows it, and the upload of a new copy of the
// file when one is due. Each step sends without blocking and goes on when its answer arrives on
// this object's thread (the main thread); only the apply of a downloaded file runs on a worker, on
// a connection of its own. The open production is written on the main thread only: the batch take,
// stamp or return, and the first publish's dates. Transfer files live in the job's owner-only
// folder and go when the job ends.

#pragma once

#include "app/online/sharing_answer.h"
#include "app/online/sharing_sign_in.h"
#include "app/service_client/cancellable_request.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/soap_operation.h"
#include "kestrin/online/tarv_soap_request.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QThread;

namespace kestrin {
class Production;
class TransferFolder;
struct ChangeFileBlob;
struct ChangeApplyResult;
struct ParsedChangeFile;
}  // namespace kestrin

namespace tarvo {

class ServiceTransport;

namespace blob {
class BlobClient;
}

// Where an alert of the job points: the production's title field or the Publish button.
enum class SharingAlertPlace { Title, Publish };

// What the job shows; the window that runs it supplies each part.
struct SharingJobUi {
    // Presents the progress sheet titled so (or keeps the one present).
    std::function<void(const QString& title)> showProgress;
    std::function<void(const QString& message)> setProgressMessage;
    std::function<void()> dismissProgress;
    std::function<void(const QString& title, const QString& message, SharingAlertPlace place,
                       const QString& alertName)>
        alert;
    // The application-modal alert of a refused update file.
    std::function<void(const QString& title, const QString& message)> modalAlert;
    std::function<void()> hideUploadIndicator;
    std::function<void()> hideDownloadIndicator;
    // An update publish starts: the update timer stops for the job (it starts again when the job
    // ends with `finished(true)`).
    std::function<void()> stopUpdateTimer;
    // The job ended: Publish is enabled again, and the update timer started when `restartTimer`.
    std::function<void(bool restartTimer)> finished;
    // Downloaded changes were applied to the file: every view must read it again.
    std::function<void()> reopen;
    // While the job's transfers to or from blob storage run: a function that stops them (the
    // sheet's Cancel runs it); an empty one once they have ended.
    std::function<void(std::function<void()> cancel)> offerCancel;
};

class SharingJob : public QObject {
    Q_OBJECT

public:
    // `transport` and `production` outlive the job; `productionPath` is the production's file.
    // `blobStorage`, when not empty, is the storage endpoint uploads go to; empty: the endpoint of
    // the address the service's reply gives for the container.
    SharingJob(ServiceTransport& transport, kestrin::Production& production, QString productionPath,
               QUrl blobStorage, SharingJobUi ui, QObject* parent = nullptr);
    ~SharingJob() override;

    // Starts a publish of the form the production needs (first, a first one whose answer never
    // came sent again, or update); false, doing nothing, while a job runs or when the production
    // was never registered.
    // `uploadCopyAfterDownload`: a new copy of the file goes up once the download is done.
    bool publish(const SharingSignIn& signIn, bool uploadCopyAfterDownload = false);
    bool isRunning() const { return m_running; }

    static QString supportAddress();
    // "<sentence> Please contact <support address>", the sentence alone when no address is set.
    static QString pleaseContactMessage(const QString& sentence);
    // pleaseContactMessage; the step that failed and what it was told go to the log.
    static QString failedStepMessage(const QString& sentence, const QString& step,
                                     const QString& told);

Q_SIGNALS:
    // The job ended, whichever way.
    void ended();

private:
    using Answer = SharingAnswer;

    // The first publish, or a first publish sent again under its batch (m_firstSentBefore).
    void startFirstPublish();
    void firstPublishPrepared(const Answer& answer);
    // What the user is told when the service did not prepare the first publish.
    static QString firstPublishNotPrepared(const Answer& answer);
    void firstPublishParsed(const Answer& parsed);
    void firstPublishFailed(const QString& message);
    // The job ends with the alert. A first publish the service may hold stays published and in
    // flight; one it never got, or refused the first time it was sent, is unpublished again.
    void endFirstPublish(const QString& message);
    // Whether the change log holds rows to send.
    bool changesWaiting() const;
    void startUpdatePublish();
    // `step` names what failed, `answer` what it was told.
    void updatePublishPrepared(const QString& step, const Answer& answer);
    void updatePublishFailed();
    void updateParsed(const Answer& answer);

    void startDownload(qint64 lastUploadedBatch);
    void updatesAnswered(const Answer& answer, qint64 lastUploadedBatch, const QString& container,
                         const QString& blobName);
    void fetchBlobs(std::shared_ptr<kestrin::ParsedChangeFile> file, QUrl fileUrl,
                    qint64 batchNumber, QString container,
                    std::shared_ptr<std::vector<kestrin::ChangeFileBlob>> blobs, int next);
    void applyDownloaded(std::shared_ptr<kestrin::ParsedChangeFile> file, qint64 batchNumber,
                         QString container, std::vector<kestrin::ChangeFileBlob> blobs);
    // `recordsRead`: the records of the file, whether or not they changed a row.
    void downloadApplied(const kestrin::ChangeApplyResult& result, const QString& container,
                         qint64 batchNumber, qint64 recordsRead);
    void downloadFailed(const QString& message);

    void startCopyUpload();
    // The copy's upload ended: the notification with the last answer's text (none when nothing
    // was asked), then the job ends.
    void copyUploadEnded(const std::optional<QString>& resultText);
    // Tells the service who of the accepted now holds a copy and marks them sharing; `then` runs
    // once that is over, whichever way (nothing is sent when no one waits).
    void reportAcceptedParticipants(std::function<void()> then);

    // The request's values with the sign-in's login and password and the production added.
    kestrin::RequestDictionary signedValues(kestrin::RequestDictionary values) const;
    // Sends `request` (none: it could not be built, a failure); `then` runs with its answer on
    // this object's thread.
    void send(std::optional<kestrin::TarvSOAPRequest> request, kestrin::SoapOperationId operation,
              int timeoutSeconds, std::function<void(const Answer&)> then);
    // PUTs the files of the transfer folder together to `container`, waiting for every reply;
    // `then` runs with whether every one was stored (not at all when the job went meanwhile).
    // `prepared` is the answer that handed the container out, whose address names the endpoint
    // (unless the job was given one).
    void putFiles(const Answer& prepared, QString container, QString query, QStringList names,
                  std::function<void(bool)> then);
    // The sheet offers Cancel while the job's transfers run (SharingJobUi::offerCancel).
    void transfersRunning(bool running);
    // SharingJobUi::offerCancel, its Cancel marking the job cancelled; empty without one.
    CancelOffer cancelOffer();
    void finish(bool restartTimer);
    // The sheet goes, the alert shows, the job ends.
    void endWithAlert(const QString& title, const QString& message, SharingAlertPlace place,
                      bool restartTimer);

    ServiceTransport& m_transport;
    kestrin::Production& m_production;
    QString m_productionPath;
    QUrl m_blobStorage;
    SharingJobUi m_ui;
    SharingSignIn m_signIn;
    bool m_running = false;
    // The user cancelled the job: it ends without the alerts of its end (his own Cancel is no
    // failure to tell, nor one to write to the support address about).
    bool m_cancelled = false;
    bool m_uploadCopyAfterDownload = false;
    QString m_batchUUID;       // the batch in flight of an update publish; empty when none
    QString m_firstBatchUUID;  // the batch of a first publish
    // The first publish's batch went to the service before, unanswered: it may hold it.
    bool m_firstSentBefore = false;
    bool m_resending = false;  // the batch is one an earlier publish left unacknowledged
    QString m_container;
    QString m_blobName;  // the file that leaves: the snapshot, the change file, the new copy
    bool m_reopenAtEnd = false;
    QThread* m_worker = nullptr;
    std::unique_ptr<kestrin::TransferFolder> m_folder;
    blob::BlobClient* m_blobs = nullptr;
};

}  // namespace tarvo
