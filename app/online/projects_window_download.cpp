// The projects window's download: the target file, the log-in, then the download beside the
// target with its progress sheet; an open file is never the target.

#include "app/online/login_window.h"
#include "app/online/online_projects_model.h"
#include "app/online/progress_sheet.h"
#include "app/online/project_download.h"
#include "app/online/projects_window.h"
#include "app/service_client/account_client.h"
#include "app/shell/application_defaults.h"
#include "app/shell/application_services.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/platform/standard_folders.h"
#include "kestrin/platform/user_defaults.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>

namespace tarvo {

QString TarvoSystemProjectsWindow::defaultFileName(const QString& title) {
    // The ending is added after the stripping, so a title "Pilot" gives "Pilot.tarvo" and an empty
    // title still gives a name with the right ending.
    return kestrin::stringByStrippingIllegalFileNameCharacters(title) + QStringLiteral(".tarvo");
}

void TarvoSystemProjectsWindow::download() {
    const QModelIndexList rows = m_tvProjects->selectionModel()->selectedRows();
    // Guards the rows.front() below, which must not be called on an empty list.
    if (rows.isEmpty()) {
        return;
    }
    QString folder =
        kestrin::UserDefaults::standard().stringForKey(QString::fromLatin1(TRLastSavePath));
    // Without a remembered save folder the panel starts in the documents folder.
    if (folder.isEmpty()) {
        folder = kestrin::documentsFolder();
    }
    // The view's row number is used directly as an index into projects(), so the model has to
    // present its rows in that same order. A model sorted or filtered in between would name the
    // wrong production.
    QFileDialog panel(
        this, startNewFileTitle(),
        QDir(folder).filePath(defaultFileName(m_projects->projects().at(rows.front().row()).title)),
        tr("Tarvo Productions (*.tarvo)"));
    panel.setObjectName(QStringLiteral("downloadProjectPanel"));
    panel.setAcceptMode(QFileDialog::AcceptSave);
    // Completes a name typed without an ending: "Pilot" becomes "Pilot.tarvo".
    panel.setDefaultSuffix(QStringLiteral("tarvo"));
    // The label of the name field is the platform panel's own unless Qt draws the panel.
    panel.setOption(QFileDialog::DontUseNativeDialog);
    panel.setLabelText(QFileDialog::FileName, tr("Select a location on your local hard drive."));
    if (panel.exec() != QDialog::Accepted || panel.selectedFiles().isEmpty()) {
        return;
    }
    downloadProduction(panel.selectedFiles().front());
}

// Can be called without the panel, so it checks the selection itself. A running download is left
// alone, and no log-in is asked for.
void TarvoSystemProjectsWindow::downloadProduction(const QString& targetPath) {
    const QModelIndexList rows = m_tvProjects->selectionModel()->selectedRows();
    if (rows.isEmpty() || (m_download && m_download->isRunning())) {
        return;
    }
    // The documents are searched by path, so a relative path is made absolute first. The same
    // absolute path is then used for the download.
    const QString target = QFileInfo(targetPath).absoluteFilePath();
    // Tested before the log-in, so nobody enters a password for a target that will be refused.
    if (m_services.documentController().documentForPath(target)) {
        showAlertAt(tr("Download File"),
                    tr("%1 is open. Close it first or choose another name.")
                        .arg(QFileInfo(target).fileName()),
                    m_cmdDownload);
        return;
    }
    TarvoSystemLoginWindow login(m_services, this);
    // With a user already known the log-in is set to verify only; without one it is a full log-in.
    login.setVerifyOnly(!m_services.currentUserTarvoSystemUserUUID().isEmpty());
    login.setWindowModality(Qt::ApplicationModal);
    if (login.exec() != LoginWindowInterface::kResultLoggedIn) {
        return;
    }
    startDownload(target, login.enteredLogin(), login.enteredPassword());
}

void TarvoSystemProjectsWindow::startDownload(const QString& targetPath, const QString& login,
                                              const QString& password) {
    // Read again because the log-in window ran its own event loop, during which the selection may
    // have changed.
    const QModelIndexList rows = m_tvProjects->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return;
    }
    // Made at the first download and reused by later ones, so the functions capture only the
    // window and never a path or a log-in. As a child, the download is deleted after the window's
    // own members, m_progress among them; its destructor must therefore not call any of these
    // functions.
    if (!m_download) {
        m_progress = std::make_unique<ProgressSheet>(this);
        ProjectDownload::Ui ui;
        ui.setProgressMessage = [this](const QString& message) {
            m_progress->setMessage(message, tr("Download Project"));
        };
        ui.dismissProgress = [this] { m_progress->dismiss(); };
        ui.alert = [this](const QString& title, const QString& message) {
            showAlertAt(title, message, m_cmdDownload);
        };
        ui.fileNotHad = [this](const QString& title, const QString& message) {
            showAlertAt(title, message, m_tvProjects);
        };
        ui.open = [this](const QString& path) {
            m_services.documentController().openDocumentWithPath(path);
        };
        // Also receives the empty function that ends an offer, which clears the sheet's cancel
        // action.
        ui.offerCancel = [this](std::function<void()> cancel) {
            m_progress->setCancel(std::move(cancel));
        };
        m_download =
            new ProjectDownload(m_services.accountClient().transport(), std::move(ui), this);
    }
    m_download->start(m_projects->projects().at(rows.front().row()).productionUUID, targetPath,
                      login, password);
}

}  // namespace tarvo
