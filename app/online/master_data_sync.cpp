/*
 * Brings the open master database up to date with the changes others have shared through the
 * service. A run is a chain of asynchronous steps, each started by the reply to the one before:
 * check, request of a change file, fetch of that file and then of its blobs, apply, clean-up on
 * the service. Nothing is written to the database before the file and its blobs have all arrived.
 * The steps share m_download, and m_running keeps a second check from starting meanwhile. Whether
 * a run succeeds, fails or is cancelled, it finishes in end(), which closes the progress window,
 * resets that state and emits finished.
 */
#include "app/online/master_data_sync.h"

#include "app/online/service_problem.h"
#include "app/online/tr.h"
#include "app/service_client/account_client.h"
#include "app/service_client/cancellable_request.h"
#include "app/service_client/service_transport.h"
#include "app/shell/application_defaults.h"
#include "app/shell/application_services.h"
#include "app/shell/command_registry.h"
#include "app/shell/device_secret.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/progress_view_controller.h"
#include "app/shell/dialogs/progress_window_controller.h"
#include "app/shell/main_menu.h"
#include "app/shell/subsystems.h"
#include "blob-client/blob_address.h"
#include "blob-client/blob_client.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/sharing/master_change_apply.h"
#include "kestrin/sharing/master_participant_check.h"
#include "tarvo-system/system_service.h"

#include <QLoggingCategory>
#include <memory>

namespace tarvo {

namespace {

using kestrin::SoapOperationId;
using online::Tr;

// Qt filter rules can switch this category's output on or off by the quoted name.
Q_LOGGING_CATEGORY(lcMasterDataSync, "tarvo.online.masterdata")

// What a refusal gives as its reason: the text behind "Failure|"; a storage service that gave no
// answer is named, not quoted with its code.
QString refusalReason(const ServiceResult& result) {
    // value() gives an empty string when the list is shorter, so a brief refusal needs no length
    // check. The fields "Failure", "7", "no access" come back as "7|no access": only the first one
    // is dropped.
    if (result.fields.value(2) == QLatin1String(system::kStorageNotAnswering)) {
        return Tr::tr("the storage service is not answering");
    }
    return result.fields.mid(1).join(u'|');
}

// The in-process service's grants are signed for its own account's endpoint.
QUrl masterStorage(ServiceTransport& transport) {
    // The transport's own address wins; the stored setting is read only when there is none. The
    // result can still be empty, which fetchChangeFile tells the user.
    const QUrl own = transport.configuration().blobStorageURL;
    return own.isEmpty() ? QUrl(kestrin::UserDefaults::standard().stringForKey(
                               kestrin::keyText(TRMasterDataStorageSetting)))
                         : own;
}

// A function and not a constant, so that the text is translated at the time of use.
QString downloadTitle() {
    return Tr::tr("Download Master Data Changes");
}

}  // namespace

MasterDataSync::MasterDataSync(ApplicationServices& services, QObject* parent)
    : QObject(parent), m_services(services) {}

// Takes down the progress window if the object goes while a download is still under way. end()
// makes the same call, also for runs that stopped at the check and opened no window.
MasterDataSync::~MasterDataSync() {
    ProgressWindowController::closeAndDelete(m_progressWindow, m_progress);
}

ServiceTransport& MasterDataSync::transport() {
    return m_services.accountClient().transport();
}

// Starts a run. It returns silently, without emitting finished, when a run is already going,
// nobody is logged in, no master database is open or the request cannot be built; a caller must
// not wait for the signal in those cases.
void MasterDataSync::anyMasterDataUpdates() {
    const QString user = m_services.currentUserTarvoSystemUserUUID();
    kestrin::MasterData* master = m_services.masterData();
    if (m_running || user.isEmpty() || !master) {
        return;
    }
    const kestrin::ServiceConfiguration configuration = transport().configuration();
    std::optional<kestrin::TarvSOAPRequest> request =
        kestrin::TRScheduleRequests(configuration)
            .checkForMasterDataUpdates(
                {{kestrin::keyText(kestrin::TRSOAPTarvoSystemUserUUID), user},
                 {kestrin::keyText(kestrin::TRSOAPLastDownloadedBatchID),
                  QString::number(master->lastDataSharingBatchIDDownloaded())}});
    if (!request) {
        return;
    }
    // Set only once there is a request to send: end() is what clears it, so setting it above the
    // early returns would block later checks.
    m_running = true;
    request->setTimeoutSeconds(kCheckTimeoutSeconds);
    request->setCallerDevice(DeviceSecret::current());
    // The lambda keeps its own copy, so the reply is read with the key of the configuration the
    // request was built from, even if the transport's configuration changes before the answer
    // comes.
    const QByteArray key = configuration.scramblerKey;
    transport().sendAsync(*request, this, [this, key](const ServiceReply& reply) {
        const ServiceResult result =
            AccountClient::readSharingReply(reply, SoapOperationId::checkForMasterDataUpdates, key);
        switch (result.outcome) {
            case ServiceOutcome::Success:
                break;
            // A refused check is only logged, with no alert; the other unsuccessful outcomes are
            // told to the user.
            case ServiceOutcome::Failure:
                logServiceProblem("master-data check", result);
                end();
                return;
            default:
                endTelling(Tr::tr("Check for Master Updates"),
                           Tr::tr("An error occured checking for master data updates:\n%1")
                               .arg(serviceProblemText(result)),
                           Tr::tr("OK"));
                return;
        }
        // A missing or non-numeric field converts to 0 and counts as no updates. With "3" the
        // download starts and m_running stays set for it; with "0" only the participant check
        // remains before the run ends.
        if (result.fields.value(1).toLongLong() > 0) {
            downloadMasterDataUpdates();
            return;
        }
        verifyUserIsInMasterDatabase();
        end();
    });
}

// Second stage of the run, entered with m_running already set. The database is asked for again
// because it may have been closed while the check was under way.
void MasterDataSync::downloadMasterDataUpdates() {
    kestrin::MasterData* master = m_services.masterData();
    if (!master) {
        end();
        return;
    }
    m_download = Download();
    m_cancelled = false;
    m_progress =
        new ProgressViewController(AlertViewController::kMessageOnly, downloadTitle(), QString());
    m_progressWindow = new ProgressWindowController();
    m_progressWindow->setWindowTitle(downloadTitle());
    m_progressWindow->showProgressView(m_progress);
    showProgress(
        Tr::tr("Requesting updates from server.\nThis process could take several minutes."));

    // The names are chosen on this side and sent with the request, telling the service where to
    // put the change file. The same names later build the fetch address and tell the service which
    // container is done with, so they must stay unchanged until end().
    m_download.containerName = kestrin::stringWithUUID().toLower();
    m_download.fileName = kestrin::stringWithUUID().toLower();
    const kestrin::ServiceConfiguration configuration = transport().configuration();
    std::optional<kestrin::TarvSOAPRequest> request =
        kestrin::TRScheduleRequests(configuration)
            .requestMasterUpdates(
                {{kestrin::keyText(kestrin::TRSOAPTarvoSystemUserUUID),
                  m_services.currentUserTarvoSystemUserUUID()},
                 {kestrin::keyText(kestrin::TRSOAPLastUploadedBatchID), QStringLiteral("0")},
                 {kestrin::keyText(kestrin::TRSOAPLastDownloadedBatchID),
                  QString::number(master->lastDataSharingBatchIDDownloaded())},
                 {kestrin::keyText(kestrin::TRSOAPContainerName), m_download.containerName},
                 {kestrin::keyText(kestrin::TRSOAPBlobName), m_download.fileName}});
    if (!request) {
        // The progress window is already open, so a plain return would leave it on screen and
        // m_running set.
        end();
        return;
    }
    request->setTimeoutSeconds(kRequestTimeoutSeconds);
    request->setCallerDevice(DeviceSecret::current());
    const QByteArray key = configuration.scramblerKey;
    // The service answers once storage holds the file: the window offers Cancel meanwhile. The
    // container it may have made then is left to its sweep.
    sendCancellable(
        transport(), *request, this, cancelOffer(),
        [this, key](const std::optional<ServiceReply>& reply) {
            // No reply means the request was cancelled. containerHandedOut is still false here, so
            // end() sends no clean-up request.
            if (!reply) {
                end();
                return;
            }
            const ServiceResult result =
                AccountClient::readSharingReply(*reply, SoapOperationId::requestMasterUpdates, key);
            if (!result.succeeded()) {
                logServiceProblem("master-data request", result);
                // A refusal gives the service's own reason; for the other outcomes there is none
                // to quote, and the general problem text is shown.
                endTelling(Tr::tr("Download Mata Changes File"),
                           Tr::tr("Unable to complete the downloading process due to: %1")
                               .arg(result.outcome == ServiceOutcome::Failure
                                        ? refusalReason(result)
                                        : serviceProblemText(result)),
                           Tr::tr("Ok"));
                return;
            }
            processMasterUpdates(result.fields);
        });
}

// Returns the function through which a step says what the Cancel button should do at present;
// passing it an empty function withdraws the offer. Using Cancel also sets m_cancelled, which
// makes endTelling skip its alert when the interrupted step then reports a failure.
CancelOffer MasterDataSync::cancelOffer() {
    return noticingCancel(
        [this](std::function<void()> cancel) {
            if (m_progress) {
                m_progress->setCancel(std::move(cancel));
            }
        },
        [this] { m_cancelled = true; });
}

// Fetches one blob with Cancel offered meanwhile. fetchChangeFile creates m_blobs and makes the
// first call; a call before that would use a null client.
void MasterDataSync::fetch(const QUrl& address,
                           std::function<void(const blob::BlobReply& reply)> fetched) {
    const CancelOffer offer = cancelOffer();
    offer([this] { m_blobs->cancel(); });
    m_blobs->send(blob::BlobRequest::getBlob(address),
                  [offer, fetched = std::move(fetched)](const blob::BlobReply& reply) {
                      // Withdrawn before the reply is passed on: fetched may start the next blob's
                      // fetch, which makes its own offer, and withdrawing afterwards would wipe
                      // that one out.
                      offer({});
                      fetched(reply);
                  });
}

// Reads the service's answer: field 1 is the address, or the marker for nothing to fetch, and
// field 3 is the batch number that is passed on to the apply.
void MasterDataSync::processMasterUpdates(const QStringList& fields) {
    const QString address = fields.value(1);
    if (address == QLatin1String(kNothingToFetch)) {
        // Nothing is fetched and the stored number stays; the service is still told that the
        // download of the container it was asked for is done.
        sendDoneDownloading(false);
        return;
    }
    // Set before the answer is checked, so that an unusable answer, like each later failure, still
    // has end() release the container.
    m_download.containerHandedOut = true;
    bool numbered = false;
    m_download.batchNumber = fields.value(3).toLongLong(&numbered);
    // Only the access query is taken from the address. The storage comes from masterStorage and
    // the container and file names from m_download, so the rest of the address has no effect on
    // what is fetched.
    const std::optional<QString> query = blob::accessQueryFromReply(address);
    if (!query || !numbered) {
        endTelling(downloadTitle(),
                   Tr::tr("The service's answer names no master-data file to download. Nothing "
                          "was changed."),
                   Tr::tr("Ok"));
        // An unreadable batch number stops the run as surely as a missing query: toLongLong would
        // give 0, and the apply would be handed a number the service never sent.
        return;
    }
    m_download.query = *query;
    fetchChangeFile();
}

void MasterDataSync::fetchChangeFile() {
    showProgress(Tr::tr("Downloading data from server.\nThis process could take several minutes."));
    const QUrl storage = masterStorage(transport());
    // Made at the first download and kept for later ones; being a child of this object, it is
    // deleted with it.
    if (!m_blobs) {
        m_blobs = new blob::BlobClient(this);
    }
    const QUrl address =
        blob::blobUrl(storage, m_download.containerName, m_download.fileName, m_download.query);
    if (address.isEmpty()) {
        endTelling(downloadTitle(),
                   Tr::tr("No master-data storage is set up. Nothing was changed."), Tr::tr("Ok"));
        return;
    }
    fetch(address, [this](const blob::BlobReply& reply) { changeFileArrived(reply); });
}

// Takes the reply for the change file, and also any failed reply for a blob, which fetchNextBlob
// passes here to share the message and the ending. A blob that arrived well must not come here, as
// it would be parsed as a change file.
void MasterDataSync::changeFileArrived(const blob::BlobReply& reply) {
    if (!reply.ok) {
        endTelling(downloadTitle(),
                   Tr::tr("The master-data changes could not be downloaded (%1). Nothing was "
                          "changed.")
                       .arg(reply.error),
                   Tr::tr("Ok"));
        return;
    }
    // The whole file is parsed before any blob is fetched, so an unreadable one ends the run with
    // the database untouched.
    m_download.file = kestrin::readChangeFile(kestrin::ChangeFileForm::MasterData, reply.body);
    if (!m_download.file.ok()) {
        endTelling(downloadTitle(), m_download.file.error, Tr::tr("Ok"));
        return;
    }
    fetchNextBlob();
}

// The blobs the file's updates name, one after the other from the same container.
void MasterDataSync::fetchNextBlob() {
    // The number of blobs already stored is the index of the next name, so no counter is kept.
    // With two names, sizes 0 and 1 fetch names[0] and names[1], and size 2 goes on to the apply;
    // a file that names none is applied at once. This needs blobNames() to give the same order on
    // each call.
    const QStringList names = m_download.file.blobNames();
    const qsizetype next = static_cast<qsizetype>(m_download.blobs.size());
    if (next >= names.size()) {
        applyDownload();
        return;
    }
    const QUrl storage = masterStorage(transport());
    const QString name = names[next];
    fetch(blob::blobUrl(storage, m_download.containerName, name, m_download.query),
          [this, name](const blob::BlobReply& reply) {
              // A blob that did not come whole ends the download, nothing changed and the batch
              // kept for the next check: applied without it, its update would write nothing over
              // the attachment's file, and skipped, the stored batch number would never bring it
              // again (data lost either way).
              if (!reply.ok) {
                  changeFileArrived(reply);
                  return;
              }
              m_download.blobs.push_back({name, reply.body});
              fetchNextBlob();
          });
}

// Writes the downloaded changes, then refreshes the open database. The database is looked up once
// more since it may have been closed during the downloads. Both failure exits pass through
// endTelling to end(), which still releases the container.
void MasterDataSync::applyDownload() {
    kestrin::MasterData* master = m_services.masterData();
    if (!master) {
        endTelling(downloadTitle(),
                   Tr::tr("The master preferences file is not open. Nothing was changed."),
                   Tr::tr("Ok"));
        return;
    }
    // The apply holds this thread: each record's count is drawn at once.
    const qsizetype count = m_download.file.records.size();
    const kestrin::MasterChangeApplyResult result = kestrin::applyMasterChangeFile(
        *master, m_download.file, m_download.batchNumber, m_download.blobs,
        [this, count](qint64 number) {
            if (m_progress) {
                m_progress->showMessageNow(
                    Tr::tr("Processing %1 of %2 records.\nThis process could take several "
                           "minutes.")
                        .arg(number)
                        .arg(count));
            }
        });
    if (!result.ok()) {
        endTelling(downloadTitle(), result.error, Tr::tr("Ok"));
        return;
    }
    // These lines are only logged: an apply that returns them without an error counts as
    // successful.
    for (const QString& line : result.logged) {
        qCWarning(lcMasterDataSync).noquote() << line;
    }
    // The file changed on a connection of its own: what the open database caches is stale.
    master->removeAllObjects();
    // Comes after the cache is emptied, so that the row is read from the changed file and not from
    // the old objects.
    master->loadMasterDataRow();
    // Set before the clean-up, because the changes are in the database by now: finished reports
    // true even if the clean-up is refused or cancelled.
    m_download.applied = true;
    sendDoneDownloading(true);
}

// Builds the message that the container is no longer needed, for both the visible clean-up and the
// silent release.
std::optional<kestrin::TarvSOAPRequest> MasterDataSync::doneDownloadingRequest() {
    std::optional<kestrin::TarvSOAPRequest> request =
        kestrin::TRScheduleRequests(transport().configuration())
            .doneDownloadingUpdates(
                {{kestrin::keyText(kestrin::TRSOAPContainerName), m_download.containerName}});
    if (request) {
        request->setTimeoutSeconds(kRequestTimeoutSeconds);
        request->setCallerDevice(DeviceSecret::current());
    }
    // Cleared even when no request could be built. Otherwise end(), which follows a failed
    // clean-up too, would try to release the same container a second time.
    m_download.containerHandedOut = false;
    return request;
}

// The silent clean-up for runs that stop after a container was handed out: no progress, no Cancel,
// and a refusal is only logged. The reply handler captures just the key, since end() resets
// m_download and may let a new run begin before the answer arrives.
void MasterDataSync::releaseContainer() {
    const QByteArray key = transport().configuration().scramblerKey;
    if (std::optional<kestrin::TarvSOAPRequest> request = doneDownloadingRequest()) {
        transport().sendAsync(*request, this, [key](const ServiceReply& reply) {
            const ServiceResult result = AccountClient::readSharingReply(
                reply, SoapOperationId::doneDownloadingUpdates, key);
            if (!result.succeeded()) {
                logServiceProblem("master-data clean-up", result);
            }
        });
    }
}

// The visible clean-up that closes a run. The flag tells whether changes were applied, and so
// whether a failure is worth an alert.
void MasterDataSync::sendDoneDownloading(bool downloaded) {
    showProgress(Tr::tr("Requesting server cleanup."));
    std::optional<kestrin::TarvSOAPRequest> request = doneDownloadingRequest();
    const auto cleanupFailed = [this, downloaded] {
        // With nothing downloaded the message would claim a download that never happened: it is
        // not shown. As after every refused clean-up, the participant check does not run.
        if (!downloaded) {
            end();
            return;
        }
        const QString support = storedDefault(kSupportEmailAddressKey);
        endTelling(Tr::tr("Download Master Updates"),
                   Tr::tr("Unable to finalize server cleanup but your file has been successfully "
                          "downloaded. Please contact ") +
                       support,
                   Tr::tr("Ok"));
    };
    // A request that could not be built is handled like a refused one.
    if (!request) {
        cleanupFailed();
        return;
    }
    const QByteArray key = transport().configuration().scramblerKey;
    // Cancelled, the container is left to the service's sweep.
    sendCancellable(transport(), *request, this, cancelOffer(),
                    [this, key, cleanupFailed](const std::optional<ServiceReply>& reply) {
                        // A cancelled clean-up ends without a message and without the participant
                        // check; changes already applied stay applied.
                        if (!reply) {
                            end();
                            return;
                        }
                        const ServiceResult result = AccountClient::readSharingReply(
                            *reply, SoapOperationId::doneDownloadingUpdates, key);
                        if (!result.succeeded()) {
                            logServiceProblem("master-data clean-up", result);
                            cleanupFailed();
                            return;
                        }
                        verifyUserIsInMasterDatabase();
                        end();
                    });
}

// Runs after a check that found no updates and after an accepted clean-up. It shows no alert, and
// its outcome does not change how the run ends.
void MasterDataSync::verifyUserIsInMasterDatabase() {
    kestrin::MasterData* master = m_services.masterData();
    const QString user = m_services.currentUserTarvoSystemUserUUID();
    if (!master || user.isEmpty()) {
        return;
    }
    // "N" asks for the lower-casing. Once the check reports it done, "Y" is stored and later runs
    // pass false; after another outcome the setting stays "N" and the next run asks again.
    const bool lowerCase = storedDefault(kSetTarvoSystemUUIDsToLowerCase) == QLatin1String("N");
    const kestrin::MasterParticipantCheck check =
        kestrin::verifyUserIsInMasterDatabase(*master, user, lowerCase);
    if (check == kestrin::MasterParticipantCheck::LowerCased) {
        storeDefault(kSetTarvoSystemUUIDsToLowerCase, QStringLiteral("Y"));
    } else if (check == kestrin::MasterParticipantCheck::Failed) {
        qCWarning(lcMasterDataSync) << "The user's master participant could not be written.";
    }
}

// Stands apart from a run: it neither looks at m_running nor touches m_download, and it does not
// emit finished.
void MasterDataSync::cleanContainers() {
    const kestrin::ServiceConfiguration configuration = transport().configuration();
    std::optional<kestrin::TarvSOAPRequest> request =
        kestrin::TRScheduleRequests(configuration).cleanoutContainers();
    if (!request) {
        return;
    }
    const QByteArray key = configuration.scramblerKey;
    transport().sendAsync(*request, this, [key](const ServiceReply& reply) {
        AccountClient::readSharingReply(reply, SoapOperationId::cleanoutContainers, key);
        qCInfo(lcMasterDataSync) << "here";
    });
}

void MasterDataSync::showProgress(const QString& message) {
    if (m_progress) {
        m_progress->updateMessage(message);
    }
}

// Tells a problem and then ends the run, so callers must return right after it. The alert lives on
// this stack frame and is shown before end(), so m_running still holds off a new check while the
// user reads it.
void MasterDataSync::endTelling(const QString& title, const QString& message,
                                const QString& button) {
    // The user's own Cancel is no failure to tell.
    if (m_cancelled) {
        end();
        return;
    }
    AlertViewController alert(AlertViewController::kMessageOnly, title, message, button, QString(),
                              QString(), 1, 1);
    m_services.showModalAlert(&alert);
    end();
}

// The common finish of a run. The order matters: releaseContainer needs the container name, and
// the applied flag must be copied, before m_download is reset. m_running is cleared before the
// signal, so that a slot connected to finished can start another check at once.
void MasterDataSync::end() {
    ProgressWindowController::closeAndDelete(m_progressWindow, m_progress);
    if (m_download.containerHandedOut) {
        releaseContainer();
    }
    const bool applied = m_download.applied;
    m_download = Download();
    m_running = false;
    Q_EMIT finished(applied);
}

namespace {

// The Tarvo System menu's two items: the synchronisation and the service's clean-out. The one
// job object lives as long as the commands.
void registerMasterDataSync(ShellRegistrar& shell) {
    ApplicationServices& services = shell.services;
    // Both command handlers hold a copy of this pointer, which keeps the object alive while
    // requests are pending. It refers to services without owning it, so services must outlive the
    // commands.
    const auto sync = std::make_shared<MasterDataSync>(services);
    // Evaluated when the command's state is asked for, not once at registration, so it follows
    // log-in and log-out. The clean-out command below is registered without such a condition.
    const auto whileLoggedIn = [&services](QAction*) {
        return !services.currentUserTarvoSystemUserUUID().isEmpty();
    };
    shell.commands.addApplicationCommand(
        QStringLiteral("anyMasterDataUpdates"),
        [sync](const QString&) { sync->anyMasterDataUpdates(); }, whileLoggedIn);
    shell.commands.addApplicationCommand(QStringLiteral("cleanContainers"),
                                         [sync](const QString&) { sync->cleanContainers(); });
    using G = MenuGroup;
    // The fourth entry of each item is the name of a command registered above; the two spellings
    // must match for the item to reach its handler.
    shell.menu.declareAll({
        {G::TarvoSystemAccount, 30, "menuTSMasterDataUpdates", "anyMasterDataUpdates",
         Tr::tr("Check for Master Data Updates")},
        {G::TarvoSystemAccount, 40, "menuTSCleanContainers", "cleanContainers",
         Tr::tr("Clean Out Service Containers")},
    });
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(27, "master data", tarvo::registerMasterDataSync)
