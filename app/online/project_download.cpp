/*
 * Fetches one production into a partial file beside the target and puts it in the target's place
 * when all parts are in. Control runs through callbacks: start asks the service for the file,
 * fileAnswered reads the blob's address, fetchPart appends one part and calls itself for the next,
 * and finishDownload closes the container and moves the file. Each path ends in end, directly or
 * through fail, and that frees the object for another start. The steps share m_target, m_container
 * and m_cancelled, which start sets afresh, so one download runs at a time.
 */
#include "app/online/project_download.h"

#include "app/online/sharing_answer.h"
#include "app/online/sharing_job.h"
#include "app/online/sharing_job_texts.h"
#include "app/online/tr.h"
#include "app/service_client/cancellable_request.h"
#include "app/service_client/service_transport.h"
#include "app/shell/application_defaults.h"
#include "app/shell/device_secret.h"
#include "blob-client/blob_address.h"
#include "blob-client/blob_client.h"
#include "kestrin/core/database_file_check.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "kestrin/schema/foreign_schema_objects.h"

#include <QFile>

namespace tarvo {

using online::Tr;
using namespace sharing_job;

namespace {

// Whether the downloaded file is a sound database whose schema holds SQL of its own, which must
// never take the target's place; a file that is no sound database is placed as it came, and its
// open refuses it.
bool holdsForeignSchema(const QString& path) {
    // The soundness check comes first because the schema is read only from a file that passes it.
    if (kestrin::checkDatabaseFile(path) != kestrin::DatabaseFileState::Sound) {
        return false;
    }
    const QStringList foreign = kestrin::foreignSchemaObjectsOfFile(path);
    if (!foreign.isEmpty()) {
        qCWarning(lcTarvo).noquote() << QStringLiteral(
                                            "Error: the downloaded production holds SQL of its "
                                            "own: %1")
                                            .arg(foreign.join(QStringLiteral("; ")));
    }
    return !foreign.isEmpty();
}

// Appends `bytes` to the file (made empty by the first part).
bool appendTo(const QString& path, const QByteArray& bytes, bool first) {
    // Each part opens the file anew: part 1 truncates what an earlier download left, later parts
    // add to the end. A short write counts as failure, and the flush brings out write errors that
    // buffering would otherwise hide until the file closes.
    QFile file(path);
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | (first ? QIODevice::Truncate : QIODevice::Append);
    return file.open(mode) && file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

ProjectDownload::ProjectDownload(ServiceTransport& transport, Ui ui, QObject* parent)
    : QObject(parent),
      m_transport(transport),
      m_ui(std::move(ui)),
      m_blobs(new blob::BlobClient(this)) {}

ProjectDownload::~ProjectDownload() {
    // Destroyed in mid-download, no later step will remove the partial file, so it goes here. Once
    // end has run, m_running is false and nothing is touched.
    if (m_running) {
        QFile::remove(partialPath(m_target));
    }
}

QString ProjectDownload::partialPath(const QString& targetPath) {
    return targetPath + QStringLiteral(".download");
}

// The result says only whether this call took the download on. A request that can't be built still
// returns true, and ended is then emitted before start returns, so a listener has to be connected
// beforehand.
bool ProjectDownload::start(const QString& productionUUID, const QString& targetPath,
                            const QString& login, const QString& password) {
    if (m_running) {
        return false;
    }
    m_running = true;
    // A mark left by an earlier cancelled download would make fail end this one without a message.
    m_cancelled = false;
    m_target = targetPath;
    // The name is chosen on this side, fresh for each download. The closing request must send the
    // same one, so it is kept until then.
    m_container = newUUID();
    qCDebug(lcTarvo).noquote() << QStringLiteral("Container %1").arg(m_container);
    m_ui.setProgressMessage(untilDone("Requesting file from the server..."));
    std::optional<kestrin::TarvSOAPRequest> request =
        kestrin::TRScheduleRequests(m_transport.configuration())
            .requestProjectFile({
                {kestrin::keyText(kestrin::TRSOAPLogin), login},
                {kestrin::keyText(kestrin::TRSOAPPassword), password},
                {kestrin::keyText(kestrin::TRSOAPProductionUUID), productionUUID},
                {kestrin::keyText(kestrin::TRSOAPContainerName), m_container},
            });
    if (!request) {
        fail(Tr::tr("Unknown Error"));
        return true;
    }
    request->setTimeoutSeconds(1200);
    request->setCallerDevice(DeviceSecret::current());
    // The key is captured by value, so the reply is read with the key that was configured when the
    // request went out.
    const QByteArray scramblerKey = m_transport.configuration().scramblerKey;
    // Cancelled, the container the service may have made is left to its sweep.
    sendCancellable(m_transport, *request, this, cancelOffer(),
                    [this, scramblerKey](const std::optional<ServiceReply>& reply) {
                        // No reply means the wait was cancelled. If the cancel came through
                        // cancelOffer, m_cancelled is set and fail drops this text.
                        if (!reply) {
                            fail(Tr::tr("the transfer was cancelled"));
                            return;
                        }
                        fileAnswered(readSharingAnswer(
                            *reply, kestrin::SoapOperationId::requestProjectFile, scramblerKey));
                    });
    return true;
}

CancelOffer ProjectDownload::cancelOffer() {
    return noticingCancel(m_ui.offerCancel, [this] { m_cancelled = true; });
}

void ProjectDownload::fileAnswered(const SharingAnswer& answer) {
    if (answer.failed) {
        // The service's own words are told only when both text and reason are there; with either
        // one empty the general text stands in.
        fail(answer.text.isEmpty() || answer.reason.isEmpty() ? Tr::tr("Unknown Error")
                                                              : answer.told());
        return;
    }
    const QStringList values = answer.values();
    const QString address = values.value(0);
    const QString blobName = values.value(1);
    if (address == QLatin1String(kNothingToFetch) || blobName.isEmpty()) {
        // Nothing to fetch: the service is still told the container may go; the target stays as
        // it was and nothing is opened.
        m_ui.setProgressMessage(Tr::tr("Requesting server cleanup."));
        // The reason is told whether or not the closing request succeeds, so its result is
        // ignored.
        sendDoneDownloading(
            [this](bool) { fail(Tr::tr("the Tarvo System holds no file for this production.")); });
        return;
    }
    // The address comes from the reply, so nothing is fetched until its access query could be read
    // and its endpoint is on the allowed side. The part before the question mark becomes the URL:
    // "c/p?q=1" gives "c/p", and an address without one is taken whole.
    const std::optional<QString> query = blob::accessQueryFromReply(address);
    QUrl url(address.left(address.indexOf(QLatin1Char('?'))));
    if (!query || !url.isValid() || !blob::endpointAllowed(url)) {
        fail(Tr::tr("Unknown Error"));
        return;
    }
    // The address names the container, or the file in it.
    if (!url.path().endsWith(QLatin1Char('/') + blobName)) {
        url.setPath(url.path() + QLatin1Char('/') + blobName);
    }
    // Strict mode keeps QUrl from mending the query, which has to reach storage as the service
    // issued it.
    url.setQuery(*query, QUrl::StrictMode);
    // A missing or unreadable count converts to 0 and is raised to 1, which means one blob without
    // a number.
    const int parts = std::max(1, values.value(2).toInt());
    fetchPart(url, blobName, 1, parts);
}

// Parts are fetched strictly one after another, because appendTo relies on their order. Each reply
// starts the next part, and the call with part past parts ends the chain.
void ProjectDownload::fetchPart(QUrl address, QString blobName, int part, int parts) {
    if (part > parts) {
        finishDownload();
        return;
    }
    m_ui.setProgressMessage(untilDone("Downloading file from server."));
    QUrl url = address;
    // The number is added to a copy, so the address handed on stays bare. For blob "p" in 3 parts
    // the paths end in "p1", "p2" and "p3"; a single blob is fetched as plain "p".
    if (parts > 1) {
        QString path = url.path();
        url.setPath(path + QString::number(part));
    }
    const CancelOffer offer = cancelOffer();
    if (offer) {
        offer([this] { m_blobs->cancel(); });
    }
    m_blobs->send(blob::BlobRequest::getBlob(url), [this, address, blobName, part, parts,
                                                    offer](const blob::BlobReply& reply) {
        // The wait is over, so the cancel is withdrawn before anything else; the next part offers
        // its own.
        if (offer) {
            offer({});
        }
        // A failed reply is never written, since the test stops at reply.ok. One bad part drops
        // the whole partial file, and there is no resuming from the middle.
        if (!reply.ok || !appendTo(partialPath(m_target), reply.body, part == 1)) {
            QFile::remove(partialPath(m_target));
            const QString reason = reply.ok ? Tr::tr("the file could not be written") : reply.error;
            // After a cancel no closing request is sent, and fail ends without a message.
            if (m_cancelled) {
                fail(reason);
                return;
            }
            // The fetch's check keeps the steps' order: the container is closed.
            m_ui.setProgressMessage(Tr::tr("Requesting server cleanup."));
            sendDoneDownloading([this, reason](bool) { fail(reason); });
            return;
        }
        fetchPart(address, blobName, part + 1, parts);
    });
}

// Runs closed once on each path: false when the request can't be built or is cancelled, otherwise
// whether the service accepted it. Without a request it runs before this method returns.
void ProjectDownload::sendDoneDownloading(std::function<void(bool cleanedUp)> closed) {
    std::optional<kestrin::TarvSOAPRequest> request =
        kestrin::TRScheduleRequests(m_transport.configuration())
            .doneDownloadingUpdates(
                {{kestrin::keyText(kestrin::TRSOAPContainerName), m_container}});
    if (!request) {
        closed(false);
        return;
    }
    request->setTimeoutSeconds(1200);
    request->setCallerDevice(DeviceSecret::current());
    const QByteArray scramblerKey = m_transport.configuration().scramblerKey;
    sendCancellable(
        m_transport, *request, this, cancelOffer(),
        [closed = std::move(closed), scramblerKey](const std::optional<ServiceReply>& reply) {
            // Cancelled, the container is left to the service's sweep.
            if (!reply) {
                closed(false);
                return;
            }
            const SharingAnswer answer = readSharingAnswer(
                *reply, kestrin::SoapOperationId::doneDownloadingUpdates, scramblerKey);
            if (answer.failed) {
                // What the service said goes to the log.
                qCWarning(lcTarvo).noquote()
                    << QStringLiteral("Error: server cleanup: %1").arg(answer.told());
            }
            closed(!answer.failed);
        });
}

void ProjectDownload::finishDownload() {
    m_ui.setProgressMessage(Tr::tr("Requesting server cleanup."));
    // The service's refusal doesn't stop the file from being placed; cleanedUp only chooses the
    // message at the end.
    sendDoneDownloading([this](bool cleanedUp) {
        m_ui.dismissProgress();
        const QString partial = partialPath(m_target);
        // Checked while the download still has its partial name, so a refused file never touches
        // the target.
        if (holdsForeignSchema(partial)) {
            QFile::remove(partial);
            m_ui.alert(Tr::tr("Download File"),
                       Tr::tr("Unable to complete the downloading process due to: %1")
                           .arg(Tr::tr("the file holds database code that Tarvo doesn't write, "
                                       "such as a trigger or a view")));
            end();
            return;
        }
        // QFile::rename doesn't overwrite, so an existing target has to be removed first; if that
        // removal fails, the rename isn't tried.
        const bool placed = (!QFile::exists(m_target) || QFile::remove(m_target)) &&
                            QFile::rename(partial, m_target);
        if (!placed) {
            QFile::remove(partial);
            m_ui.alert(Tr::tr("Download File"),
                       Tr::tr("Unable to complete the downloading process due to: %1")
                           .arg(Tr::tr("the file could not be written")));
        } else if (!cleanedUp && !m_cancelled) {
            m_ui.alert(Tr::tr("Download File"),
                       SharingJob::pleaseContactMessage(
                           Tr::tr("Unable to finalize server cleanup but your file has been "
                                  "successfully downloaded.")));
        } else {
            m_ui.open(m_target);
            m_ui.alert(Tr::tr("Download File"),
                       Tr::tr("Your file has been successfully downloaded."));
        }
        end();
    });
}

void ProjectDownload::fail(const QString& reason) {
    // The progress goes first on both paths, so it never stays up behind the message or after a
    // silent cancel.
    m_ui.dismissProgress();
    if (m_cancelled) {
        end();
        return;
    }
    const auto& tell = m_ui.fileNotHad ? m_ui.fileNotHad : m_ui.alert;
    tell(Tr::tr("Download File"),
         Tr::tr("Unable to complete the downloading process due to: %1").arg(reason));
    end();
}

void ProjectDownload::end() {
    // Cleared before the signal, so a slot on ended can call start again at once.
    m_running = false;
    Q_EMIT ended();
}

}  // namespace tarvo
