// A new production file: the save panel over the main window, and the file built beside the
// chosen one, moved over it only once complete, then opened with its owner's sheet.

#include "app/shell/document.h"

#include "app/shell/application_defaults.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/document_controller.h"
#include "app/shell/production_window.h"
#include "app/shell/window_registry.h"
#include "app/shell/window_route.h"
#include "kestrin/core/database_file_moves.h"
#include "kestrin/core/production.h"
#include "kestrin/platform/file_lock.h"
#include "kestrin/platform/standard_folders.h"
#include "kestrin/schema/new_production_file.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace tarvo {

QString startNewFileTitle() {
    return Document::tr("Start a New Production");
}

void Document::getFileNameForNewFile() {
    QWidget* window = mainWindow();
    if (window) {
        window->show();
        window->raise();
    }
    auto* panel = new QFileDialog(window, startNewFileTitle());
    panel->setObjectName(QStringLiteral("newProductionPanel"));
    panel->setAcceptMode(QFileDialog::AcceptSave);
    panel->setFileMode(QFileDialog::AnyFile);
    panel->setNameFilter(tr("Tarvo Productions (*.tarvo)"));
    panel->setDefaultSuffix(QString::fromLatin1(kFileExtension));
    panel->setDirectory(kestrin::documentsFolder());
    panel->selectFile(tr("New Production.tarvo"));
    // The platform panel asks before it hands back the name of an existing file.
    panel->setOption(QFileDialog::DontConfirmOverwrite, false);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setWindowModality(Qt::WindowModal);
    connect(panel, &QFileDialog::finished, this, [this, panel](int result) {
        const QStringList files = panel->selectedFiles();
        if (result != QDialog::Accepted || files.isEmpty()) {
            close();
            return;
        }
        if (!createNewProductionFile(files.front(), true) && !m_production) {
            close();
        }
    });
    panel->open();
}

bool Document::createNewProductionFile(const QString& chosenPath, bool replaceConfirmed) {
    const QString path = QFileInfo(chosenPath).absoluteFilePath();
    Document* holder = m_services.documentController().documentForPath(path);
    if (holder && holder != this) {
        showDocumentAlert(AlertViewController::kMessageOnly, tr("New Production"),
                          tr("“%1” is open. Close it before you replace it with a new production.")
                              .arg(QFileInfo(path).fileName()));
        return false;
    }
    if (QFileInfo::exists(path) && !replaceConfirmed) {
        showDocumentAlert(AlertViewController::kMessageOnly, tr("New Production"),
                          tr("A file named “%1” exists already.").arg(QFileInfo(path).fileName()));
        return false;
    }
    // The lock is taken before anything is built: a file open in another process is never
    // replaced.
    QString lockHolder;
    if (!takeFileLock(path, &lockHolder)) {
        showDocumentAlert(
            AlertViewController::kMessageOnly, tr("New Production"),
            tr("%1. Close it there before you replace it with a new production.").arg(lockHolder));
        return false;
    }

    // The new file is built beside the chosen one and moved over it only once complete, so a
    // failure leaves an existing file as it was.
    const QString building = path + QStringLiteral(".new");
    kestrin::removeDatabaseFile(building);
    kestrin::NewProductionOptions options;
    options.title = QFileInfo(path).completeBaseName();
    options.productionType = m_services.startingNewProjectOfType();
    options.creator.tarvoSystemUserUUID = m_services.currentUserTarvoSystemUserUUID().toLower();
    options.creator.temporaryUserUUID = storedDefault(TRTempTarvoSystemUserUUID);
    options.masterData = m_services.masterData();
    options.replaceExistingFile = true;
    QString error;
    std::unique_ptr<kestrin::Production> created =
        kestrin::createNewProductionFile(building, options, &error);
    if (!created) {
        m_lock.reset();
        showDocumentAlert(AlertViewController::kMessageOnly, tr("New Production"),
                          tr("The new production could not be created.\n%1").arg(error));
        return false;
    }
    created->closeDatabase();
    created.reset();
    if (!kestrin::replaceDatabaseFile(building, path)) {
        kestrin::removeDatabaseFile(building);
        m_lock.reset();
        showDocumentAlert(
            AlertViewController::kMessageOnly, tr("New Production"),
            tr("The new production could not be saved as “%1”.").arg(QFileInfo(path).fileName()));
        return false;
    }
    m_filePath = path;
    m_canonicalPath = kestrin::canonicalFilePath(path);
    m_identity = kestrin::fileIdentity(m_canonicalPath);
    // The new file is another file than the one the lock was taken on before it was built: its
    // lock is taken again, on it.
    QString newHolder;
    if (!takeFileLock(path, &newHolder)) {
        showDocumentAlert(
            AlertViewController::kMessageOnly, tr("New Production"),
            tr("%1. Close it there, then open it again here to make changes.").arg(newHolder));
        return false;
    }
    if (!openProduction(m_canonicalPath)) {
        showDocumentAlert(AlertViewController::kMessageOnly, tr("New Production"),
                          tr("The new production could not be opened."));
        return false;
    }
    setCurrentUserForCurrentProduction();
    useProductionCurrency();
    if (auto* window = dynamic_cast<ProductionWindow*>(mainWindow())) {
        window->setProduction(m_production.get());
    }
    // The new production's owner gives their names, department and title once, over the main
    // window (the crew views register the sheet); it has no cancel.
    if (QWidget* sheet = m_services.windows().instantiate(kSelectOwnerDepartmentSheet, this)) {
        SheetHost::presentAsSheet(sheet, mainWindow(), SheetClosing::ByOwnerOnly);
    }
    m_services.documentController().noteNewRecentDocumentPath(path);
    return true;
}

}  // namespace tarvo
