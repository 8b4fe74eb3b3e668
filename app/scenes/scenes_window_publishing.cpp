// The scenes window's part in publishing: the Publish command's question and version check, the
// log-in that a publish carries, the sharing job it runs (one at a time) with its progress sheet,
// alerts and indicators, and the reopening of the file once shared changes were applied.

#include "app/crew_views/data_sharing_cancellation.h"
#include "app/online/data_updates_check.h"
#include "app/online/progress_sheet.h"
#include "app/online/sharing_job.h"
#include "app/scenes/scenes_window.h"
#include "app/service_client/account_client.h"
#include "app/service_client/service_transport.h"
#include "app/shell/application_defaults.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/network_probe.h"
#include "app/shell/password_confirmation.h"
#include "brannock/toolkit/toolkit.h"
#include "kestrin/core/change_log.h"
#include "kestrin/core/production.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/participant.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/master_settings.h"
#include "kestrin/sharing/accepted_participants_report.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace tarvo {

namespace {

Q_LOGGING_CATEGORY(lcPublishing, "tarvo.scenes.publishing")

}  // namespace

void ScenesWindow::checkForDataUpdates() {
    if (!m_production || m_production->publishedDate().isEmpty()) {
        m_bxChangesToDownload->hide();
        m_bxChangesToUpload->hide();
        return;
    }
    // After the event that asked: the download check is sent, then the upload box refreshed.
    QTimer::singleShot(0, this, [this] {
        if (!m_production) {
            return;
        }
        if (m_bxChangesToDownload->isHidden()) {
            checkForWaitingBatches(
                m_services.accountClient().transport(), *m_production,
                m_services.currentUserTarvoSystemUserUUID(), this,
                [this](qint64 batches) { m_bxChangesToDownload->setVisible(batches != 0); },
                [this] {
                    // A participant removed while the file is open hears it from the status check.
                    if (m_document) {
                        m_document->dataSharingRefused();
                    }
                });
        }
        QTimer::singleShot(0, this, [this] {
            if (!m_production) {
                return;
            }
            if (!m_production->changesForUpload()) {
                const auto unsent = kestrin::unsentChangeLogRows(m_production->database());
                // A batch in flight waits for its acknowledgement: it goes with the next publish.
                const auto inFlight = kestrin::inFlightChangeLogBatch(m_production->database());
                m_production->setChangesForUpload((unsent && !unsent->empty()) ||
                                                  (inFlight && !inFlight->batchUUID.isEmpty()));
            }
            m_bxChangesToUpload->setVisible(m_production->changesForUpload());
        });
    });
}

void ScenesWindow::shouldUpdatesBeDownloaded() {
    // A window whose production was closed asks nothing of the services it may have outlived.
    if (!m_production) {
        return;
    }
    kestrin::MasterData* master = m_services.masterData();
    if (m_production->publishedDate().isEmpty() || !master || m_bxChangesToDownload->isHidden() ||
        kestrin::settingValueForKey(*master,
                                    QString::fromLatin1(kestrin::TRCheckForUpdatesOnOpeningFile)) !=
            QLatin1String("Y")) {
        return;
    }
    publish();
}

bool ScenesWindow::sharingJobRunning() const {
    return (m_sharingJob && m_sharingJob->isRunning()) ||
           (m_cancellation && m_cancellation->isRunning());
}

void ScenesWindow::publish() {
    if (!m_production || sharingJobRunning()) {
        return;
    }
    const auto* current = user();
    // Someone else's production never published: the question stands without a message.
    QString message;
    if (!m_production->publishedDate().isEmpty()) {
        message = tr("Are you sure you want to upload your changes and download updates?");
    } else if (current && current->fileCreatorFlag() == 1) {
        message = tr("Are you sure you want to upload this project?");
    }
    AlertViewController question(AlertViewController::kMessageOnly, tr("Publish"), message,
                                 tr("Yes"), tr("No"), QString(), 1, 0);
    if (m_services.showModalAlert(&question) != AlertAnswer::First) {
        return;
    }
    checkForNewVersionThenPublish();
}

void ScenesWindow::checkForNewVersionThenPublish() {
    if (!m_services.hasInternetConnection()) {
        m_services.showMessage(tr("Tarvo Updates"), noInternetConnectionText());
        return;
    }
    m_cmdPublish->setEnabled(false);
    QPointer<ScenesWindow> window(this);
    m_services.accountClient().checkForUpdatesAsync(
        this, [window](const UpdateCheckResult& result) {
            if (!window) {
                return;
            }
            if (!result.succeeded()) {
                // Publish is enabled again and nothing is shown; only the log says why.
                if (result.reachedService) {
                    qCInfo(lcPublishing).noquote()
                        << "The version check before publishing failed:" << result.errorMessage;
                } else {
                    qCInfo(lcPublishing).noquote() << "here";
                }
                window->m_cmdPublish->setEnabled(true);
                return;
            }
            if (brannock::Toolkit::isUsableVersion(result.latestVersion) &&
                brannock::Toolkit::compareVersion(result.latestVersion,
                                                  QString::fromLatin1(kApplicationVersion)) == 1) {
                window->m_services.showMessage(
                    tr("Tarvo Updates"), tr("There is an update available for Tarvo. You must "
                                            "update before publishing your file/updates."));
                const QUrl page = productVersionPage(storedDefault(kProductVersionPageURLKey));
                if (!page.isEmpty()) {
                    QDesktopServices::openUrl(page);
                }
                window->m_cmdPublish->setEnabled(true);
                return;
            }
            QTimer::singleShot(100, window, [window] {
                if (window) {
                    window->publishProject();
                }
            });
        });
}

void ScenesWindow::publishProject() {
    if (!m_production || sharingJobRunning()) {
        m_cmdPublish->setEnabled(!sharingJobRunning());
        return;
    }
    const std::optional<std::pair<QString, QString>> typed =
        confirmPasswordWithLogInWindow(m_services);
    if (!typed) {
        m_cmdPublish->setEnabled(true);
        return;
    }
    if (m_production->publishedDate().isEmpty() && m_production->fileCreatorRegisteredFlag() == 0) {
        // Registered first; the registration publishes again afterwards.
        m_cmdPublish->setEnabled(true);
        registerFileCreatorAndShowSuccessAlert(false, true);
        return;
    }
    m_cmdPublish->setEnabled(false);
    if (!m_progress) {
        m_progress = std::make_unique<ProgressSheet>(this);
    }
    const auto* current = user();
    // Made for each publish, so that it reads the storage address as it stands now.
    m_sharingJob = makeSharingJob();
    const SharingSignIn signIn{typed->first, typed->second,
                               m_services.currentUserTarvoSystemUserUUID()};
    // People who accepted an invitation and have no copy yet get one with the owner's publish,
    // also when their acceptance was found in the crew window or before the application was last
    // started. A participant's copy holds the same accepted rows, but its copy never takes the
    // place of the one the service hands to those who join.
    const bool ownersPublish = current && current->fileCreatorFlag() == 1;
    const bool uploadCopy =
        ownersPublish && (m_fileUploadRequiredAfterNextPost ||
                          (!m_production->publishedDate().isEmpty() &&
                           !kestrin::acceptedUUIDsToReport(*m_production).isEmpty()));
    if (m_production->publishedDate().isEmpty()) {
        m_fileUploadRequiredAfterNextPost = false;
    }
    if (!m_sharingJob->publish(signIn, uploadCopy)) {
        m_cmdPublish->setEnabled(true);
        return;
    }
    if (uploadCopy) {
        m_fileUploadRequiredAfterNextPost = false;
    }
}

std::unique_ptr<SharingJob> ScenesWindow::makeSharingJob() {
    SharingJobUi ui;
    ui.showProgress = [this](const QString& title) { m_progress->show(title); };
    ui.setProgressMessage = [this](const QString& message) { m_progress->setMessage(message); };
    ui.dismissProgress = [this] { m_progress->dismiss(); };
    ui.alert = [this](const QString& title, const QString& message, SharingAlertPlace place,
                      const QString& name) {
        QWidget* anchor = place == SharingAlertPlace::Title ? static_cast<QWidget*>(m_tfTitle)
                                                            : static_cast<QWidget*>(m_cmdPublish);
        showAlert(name.isEmpty() ? AlertViewController::kMessageOnly : name, title, message,
                  tr("Ok"), QString(), anchor);
    };
    ui.modalAlert = [this](const QString& title, const QString& message) {
        AlertViewController alert(AlertViewController::kMessageOnly, title, message, tr("Ok"),
                                  QString(), QString(), 1, 1);
        m_services.showModalAlert(&alert);
    };
    ui.hideUploadIndicator = [this] { m_bxChangesToUpload->hide(); };
    ui.hideDownloadIndicator = [this] { m_bxChangesToDownload->hide(); };
    ui.stopUpdateTimer = [this] { stopCheckForUpdatesTimer(); };
    ui.finished = [this](bool restartTimer) {
        m_cmdPublish->setEnabled(true);
        if (restartTimer) {
            startCheckForUpdatesTimer();
        }
    };
    ui.reopen = [this] { reopenAfterSharedChanges(); };
    ui.offerCancel = [this](std::function<void()> cancel) {
        m_progress->setCancel(std::move(cancel));
    };
    ServiceTransport& transport = m_services.accountClient().transport();
    return std::make_unique<SharingJob>(
        transport, *m_production, m_document ? m_document->filePath() : QString(),
        // Uploads go where the service's replies say, unless a storage setting overrides them.
        QUrl(kestrin::UserDefaults::standard().stringForKey(
            QString::fromLatin1(TRBlobStorageSetting))),
        std::move(ui));
}

void ScenesWindow::reopenAfterSharedChanges() {
    if (!m_document) {
        return;
    }
    // Closing the document deletes this window and its job: both happen once the job's call is
    // done.
    DocumentController* documents = &m_services.documentController();
    const QString path = m_document->filePath();
    QTimer::singleShot(100, QCoreApplication::instance(), [documents, path] {
        if (Document* document = documents->documentForPath(path)) {
            document->close();
        }
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [documents, path] { documents->openDocumentWithPath(path); });
    });
}

}  // namespace tarvo
