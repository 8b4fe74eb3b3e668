// The master-data synchronisation of the user's master preferences database: the check whether
// the Tarvo System holds master-data changes for the user, the request that has it place them in
// a master-data change file, the download and apply of that file, the closing request, and the
// check that the user has a master participant. Also the maintenance request that has the service
// clean out its storage containers.
//
// The download shows a progress window from its request until the closing request is answered or
// a failure is told. While a step waits on blob storage (the request, which the service answers
// once storage holds the file, the fetches, the closing request) the window offers Cancel, which
// ends the download at once without a word. Requests and blob transfers never block the interface:
// their replies arrive through the main thread's event loop. The apply is one kestrin operation on
// a connection of its own (master_change_apply.h): a file that fails to arrive whole, does not read
// or holds a bad record changes nothing, keeps the stored batch number, and the user is told why.
// The records windows hold stay valid; the master database's caches are emptied, so later reads see
// the new rows.

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

#include "app/service_client/cancellable_request.h"
#include "app/shell/dialogs/progress_view_controller.h"  // before the window: its header needs it
#include "app/shell/dialogs/progress_window_controller.h"
#include "kestrin/online/tarv_soap_request.h"
#include "kestrin/sharing/change_file.h"

namespace tarvo {

class ApplicationServices;
class ServiceTransport;

namespace blob {
class BlobClient;
struct BlobReply;
}  // namespace blob

// User-defaults key of the master-data storage endpoint ("https://host", or an emulator's
// "http://127.0.0.1:port/account"); the in-process service's own account takes its place.
inline constexpr char TRMasterDataStorageSetting[] = "tarvoMasterDataStorageAddress";

// Main thread only. One job at a time.
class MasterDataSync : public QObject {
    Q_OBJECT

public:
    static constexpr int kCheckTimeoutSeconds = 60;
    // The request for updates and its closing request give up after this long in all.
    static constexpr int kRequestTimeoutSeconds = 240;

    explicit MasterDataSync(ApplicationServices& services, QObject* parent = nullptr);
    ~MasterDataSync() override;

    // Asks whether master-data changes wait for the logged-in user; with none logged in, sends
    // nothing. Waiting changes start the download, none the participant check.
    void anyMasterDataUpdates();
    // Asks the service to clean out its storage containers; the answer is only logged.
    void cleanContainers();
    // Makes sure the user has a master participant, and lower-cases the stored account UUIDs of
    // master participants once. The master database stays open.
    void verifyUserIsInMasterDatabase();

    bool isRunning() const { return m_running; }
    // The progress window of a running download, or null.
    ProgressWindowController* progressWindow() const { return m_progressWindow; }

Q_SIGNALS:
    // A job ended (its progress window closed, its alert dismissed); `applied` when master-data
    // changes were written.
    void finished(bool applied);

private:
    struct Download {
        QString containerName;
        QString fileName;
        QString query;
        qint64 batchNumber = 0;
        kestrin::ParsedChangeFile file;
        std::vector<kestrin::ChangeFileBlob> blobs;
        bool containerHandedOut = false;  // the service made the container for this download
        bool applied = false;
    };

    ServiceTransport& transport();
    void downloadMasterDataUpdates();
    void processMasterUpdates(const QStringList& fields);
    // The window's Cancel while a step waits, marking the download cancelled.
    CancelOffer cancelOffer();
    // Fetches the blob at `address`, cancellable meanwhile.
    void fetch(const QUrl& address, std::function<void(const blob::BlobReply& reply)> fetched);
    void fetchChangeFile();
    void changeFileArrived(const blob::BlobReply& reply);
    void fetchNextBlob();
    void applyDownload();
    // The closing request; `downloaded` when a file was applied, whose clean-up failure is told.
    void sendDoneDownloading(bool downloaded);
    // The closing request of the download's container, sent without waiting for it: a download
    // that failed leaves nothing behind at the service.
    void releaseContainer();
    std::optional<kestrin::TarvSOAPRequest> doneDownloadingRequest();
    void showProgress(const QString& message);
    // Tells the user (an application-modal alert with one button), then ends the job.
    void endTelling(const QString& title, const QString& message, const QString& button);
    void end();

    ApplicationServices& m_services;
    bool m_running = false;
    // The user cancelled the download.
    bool m_cancelled = false;
    Download m_download;
    blob::BlobClient* m_blobs = nullptr;
    ProgressViewController* m_progress = nullptr;
    QPointer<ProgressWindowController> m_progressWindow;
};

}  // namespace tarvo
