// The data-sharing status check of an open production and what the owner's withdrawal of its
// sharing does to this copy: "6" keeps the file unshared, "7" removes it, keeping its unsent
// changes beside it.

#include "app/shell/document.h"

#include "app/service_client/account_client.h"
#include "app/shell/application_defaults.h"
#include "app/shell/application_services.h"
#include "app/shell/device_secret.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/document_controller.h"
#include "app/shell/production_window.h"
#include "kestrin/core/database_file_moves.h"
#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/online/data_sharing_withdrawal.h"
#include "kestrin/records/participant.h"
#include "kestrin/sharing/kept_unsent_changes.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace tarvo {

// The check asks the account service for the sharing status of the open production and its current
// user, and hands an answer of "6" or "7" to sharingWithdrawn(). That method holds the status in
// m_withdrawnStatus while the file is being checked or written by a job, and otherwise tells the
// user and changes the file. Two flags hold off repeated questions: m_sharingStatusAsking covers a
// request under way, and m_mayAskSharingStatusAgain limits the checks that a refusal starts.
// Unsent changes are counted, or copied out, before the step that would lose them.
void Document::startDataSharingStatusCheck() {
    if (m_sharingStatusAsking || !m_production || !m_production->currentUser()) {
        return;
    }
    m_sharingStatusAsking = true;
    // At start-up the secret may still be on its way from the credential store.
    DeviceSecret::withSecret(this, [this](const QString& deviceSecret) {
        // The secret can arrive later, when the production may be closed or its user gone, so both
        // are tested again before they are dereferenced. This exit has to clear the flag as well,
        // or later checks would be turned away as already running.
        if (!m_production || !m_production->currentUser()) {
            m_sharingStatusAsking = false;
            return;
        }
        m_services.accountClient().sharingStatusAsync(
            this, m_production->productionUUID(), m_production->currentUser()->participantUUID(),
            deviceSecret, [this](const SharingStatusResult& result) {
                // A failed request or another status changes nothing in the file, and a later
                // check may ask again. A withdrawal also takes back the permission that
                // dataSharingRefused() needs, so refusals that follow start no further check.
                if (result.succeeded() &&
                    (result.status == QLatin1String("6") || result.status == QLatin1String("7"))) {
                    m_mayAskSharingStatusAgain = false;
                    sharingWithdrawn(result.status);
                }
                // Cleared after sharingWithdrawn() has returned, so a check asked for during that
                // call is still turned away.
                m_sharingStatusAsking = false;
            });
    });
}

// A refusal does not end the sharing by itself; it only prompts the status question, and the
// answer decides. It is asked only for a published production whose current user is not marked as
// the file's creator.
void Document::dataSharingRefused() {
    if (!m_mayAskSharingStatusAgain || m_sharingStatusAsking || m_closed || !m_production ||
        !m_production->currentUser() || m_production->currentUser()->fileCreatorFlag() != 0 ||
        m_production->publishedDate().isEmpty()) {
        return;
    }
    // Spent before the check starts: a run of refusals asks once, and the second stops at the test
    // above until the flag is set again.
    m_mayAskSharingStatusAgain = false;
    startDataSharingStatusCheck();
}

// Returns the folder of the kept unsent changes, which is empty unless a file was given up and had
// such changes. Without an open production or a main window the status is neither carried out nor
// held for later.
QString Document::sharingWithdrawn(const QString& status) {
    if (m_closed || !m_production || !mainWindow()) {
        return {};
    }
    const ReadOnlyReason reason = readOnlyReason();
    if (reason == ReadOnlyReason::Checking || reason == ReadOnlyReason::WritingJob) {
        // Carried out once the file may be written: after its full check, or the job writing it.
        m_withdrawnStatus = status;
        return {};
    }
    m_withdrawnStatus.clear();
    const QString cancelled = tr("Data sharing has been cancelled for this project.");
    const bool removeFile = status == QLatin1String("7");
    if (isReadOnly()) {
        // Nothing is changed here; the service tells it again the next time the file opens.
        showDocumentAlert(AlertViewController::kMessageOnly, tr("Data Sharing"), cancelled);
        refuseWriting(removeFile ? tr("removing it from this computer")
                                 : tr("ending its data sharing"));
        return {};
    }
    if (removeFile) {
        return removeWithdrawnFile(cancelled);
    }
    // The changes not sent are never shared now, but stay in the file: its user is told so, and
    // where, since the log that held them for sending is emptied.
    const qint64 unsent = kestrin::changesNotKnownSent(*m_production).value_or(0);
    const QString fileName = QFileInfo(m_filePath).fileName();
    showDocumentAlert(
        AlertViewController::kMessageOnly, tr("Data Sharing"),
        unsent == 0 ? cancelled
                    : cancelled + QStringLiteral("\n\n") +
                          (unsent == 1 ? tr("1 change was not sent, and is not shared: it stays in "
                                            "this file, “%1”, on this computer.")
                                             .arg(fileName)
                                       : tr("%1 changes were not sent, and are not shared: they "
                                            "stay in this file, “%2”, on this computer.")
                                             .arg(unsent)
                                             .arg(fileName)));
    kestrin::UnitOfWork unit(*m_production);
    kestrin::endDataSharing(*m_production, unit);
    // The window drops its sharing indicators only after a successful commit, so it does not show
    // the sharing as ended while the file still records it.
    if (!unit.commit()) {
        showDocumentAlert(AlertViewController::kMessageOnly, tr("Data Sharing"),
                          tr("Data sharing could not be ended because the file could not be "
                             "written. “%1” was left as it is; it is tried again the next time "
                             "the file opens.")
                              .arg(QFileInfo(m_filePath).fileName()));
        return {};
    }
    if (auto* window = dynamic_cast<ProductionWindow*>(mainWindow())) {
        window->clearDataSharingIndicators();
    }
    return {};
}

// The order is keep, tell, close, remove. A failure to keep the changes returns before anything is
// closed, so the copy is given up only once its unsent changes lie outside it.
QString Document::removeWithdrawnFile(const QString& cancelled) {
    const QFileInfo file(m_filePath);
    // The time is written with dots, as in 15.30.00, because Windows does not allow colons in file
    // names.
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    // Only the last suffix is dropped: a file "Pilot.v2.abc" gives a folder starting "Pilot.v2
    // Unsent Changes", next to the file itself.
    const QString folder =
        file.absoluteDir().filePath(tr("%1 Unsent Changes %2").arg(file.completeBaseName(), stamp));
    // What its user changed and never sent is the one thing kept of the copy.
    const kestrin::KeptUnsentChanges kept =
        kestrin::keepUnsentChanges(*m_production, folder, file.fileName());
    if (!kept.ok()) {
        qCWarning(lcTarvo).noquote()
            << QStringLiteral("Error: the unsent changes of \"%1\" could not be kept: %2")
                   .arg(m_filePath, kept.error);
        showDocumentAlert(AlertViewController::kMessageOnly, tr("Data Sharing"),
                          cancelled + QStringLiteral("\n\n") +
                              tr("The changes to “%1” that were not sent could not be kept (%2), "
                                 "so the file was not removed. It is removed the next time it "
                                 "opens.")
                                  .arg(file.fileName(), kept.error));
        return {};
    }
    // With no changes kept the name stays empty, which selects the short alert text below and is
    // also what the caller gets back.
    const QString keptFolder = kept.changes > 0 ? folder : QString();
    showDocumentAlert(
        AlertViewController::kMessageOnly, tr("Data Sharing"),
        keptFolder.isEmpty()
            ? cancelled
            : cancelled + QStringLiteral("\n\n") +
                  tr("The file is removed from this computer. The changes you made that were "
                     "not sent are kept in the folder “%1”.")
                      .arg(QDir::toNativeSeparators(keptFolder)));
    // Copied because the steps after close() work from locals and must not reach for members.
    const QString path = m_filePath;
    ApplicationServices& services = m_services;  // the document goes once closed
    // The database has to let go of the file first, since Windows generally refuses to delete a
    // file that is still open.
    closeCurrentProductionDatabase();
    const bool removed = kestrin::removeDatabaseFile(path);
    close();
    if (removed) {
        // A file that could not be removed stays among the recent documents, as it is still on the
        // disk.
        services.documentController().forgetRecentDocumentPath(path);
    }
    if (!removed) {
        qCWarning(lcTarvo).noquote()
            << QStringLiteral("Error: \"%1\" could not be removed after its data sharing ended")
                   .arg(path);
        services.showMessage(tr("Data Sharing"),
                             tr("“%1” could not be removed from this computer. Delete it "
                                "yourself: its data sharing has ended.")
                                 .arg(file.fileName()));
    }
    return keptFolder;
}

void Document::carryOutWithdrawalLater() {
    if (m_withdrawnStatus.isEmpty()) {
        return;
    }
    // Runs from the event loop rather than inside the caller, and tests the status again because
    // it may have been cleared by then.
    QTimer::singleShot(0, this, [this] {
        if (!m_withdrawnStatus.isEmpty()) {
            sharingWithdrawn(m_withdrawnStatus);
        }
    });
}

}  // namespace tarvo
