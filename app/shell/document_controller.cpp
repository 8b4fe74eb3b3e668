// Documents by path, the open panel and the recent list (kept in the user defaults).

#include "app/shell/document_controller.h"

#include "app/shell/application_defaults.h"
#include "app/shell/application_services.h"
#include "app/shell/document.h"
#include "app/shell/main_menu.h"
#include "kestrin/platform/standard_folders.h"
#include "kestrin/platform/user_defaults.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

namespace tarvo {

// Keeps the open documents in the order they were adopted, while the recent paths are read from
// the user defaults on each use and held in no member. A document joins through adopt(), which
// ties its closed signal to forget(), so closing it from any place also takes it off the list,
// announces it and deletes it later. Each change to the recent paths is stored first and then
// published to the main menu.
DocumentController::DocumentController(ApplicationServices& services, QObject* parent)
    : QObject(parent), m_services(services) {}

DocumentController::~DocumentController() {
    // The member is emptied before the deletions, so a closed signal sent during them finds
    // nothing in forget() and causes neither documentClosed nor a second delete.
    const QList<Document*> documents = m_documents;
    m_documents.clear();
    qDeleteAll(documents);
}

Document* DocumentController::documentForPath(const QString& path) const {
    for (Document* document : m_documents) {
        // A document that is closed but still listed is passed over, so its path can be opened
        // anew.
        if (!document->isClosed() && document->holdsFile(path)) {
            return document;
        }
    }
    return nullptr;
}

QWidget* DocumentController::windowInFront() const {
    if (QWidget* window = m_services.mainMenu().windowOfMenuInUse()) {
        return window;
    }
    return QApplication::activeWindow();
}

Document* DocumentController::currentDocument() const {
    // Climbs from the window in front to the top-level window of its parent until a document owns
    // one. For a dialog over a sheet over a main window, that is up to three rounds; a window
    // without a parent ends the climb.
    for (QWidget* window = windowInFront(); window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        for (Document* document : m_documents) {
            if (document->ownsWindow(window)) {
                return document;
            }
        }
    }
    return m_documents.isEmpty() ? nullptr : m_documents.last();
}

Document* DocumentController::adopt(Document* document) {
    m_documents.append(document);
    connect(document, &Document::closed, this, [this](Document* closed) { forget(closed); });
    Q_EMIT documentOpened(document);
    return document;
}

void DocumentController::forget(Document* document) {
    // Only the call that really removes the document goes on, so a repeated closed signal is
    // harmless. Deletion waits for the event loop because the document is still running the code
    // that sent the signal.
    if (m_documents.removeAll(document) > 0) {
        Q_EMIT documentClosed(document);
        document->deleteLater();
    }
}

Document* DocumentController::openDocumentWithPath(const QString& path) {
    // Lookup, reading and the recent list all get this absolute form, so a relative path still
    // matches a document already open.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (Document* open = documentForPath(absolute)) {
        if (QWidget* window = open->mainWindow()) {
            window->raise();
            window->activateWindow();
        }
        return open;
    }
    auto* document = new Document(m_services, false);
    const Document::ReadResult result =
        document->readFromPath(absolute, Document::typeForPath(absolute));
    if (result != Document::ReadResult::Opened) {
        if (result == Document::ReadResult::WrongType) {
            m_services.showMessage(
                tr("Open File"),
                tr("“%1” is not a Tarvo production.").arg(QFileInfo(path).fileName()));
        }
        // Not adopted yet, so it is deleted directly and no signal tells of it.
        delete document;
        return nullptr;
    }
    adopt(document);
    if (!document->makeWindowControllers()) {
        return nullptr;
    }
    // A file that fails the quick check still running beside its open never joins them.
    document->whenQuickChecked([this, absolute] { noteNewRecentDocumentPath(absolute); });
    return document;
}

void DocumentController::openDocument() {
    auto* panel = new QFileDialog(QApplication::activeWindow(), tr("Open Production"));
    panel->setObjectName(QStringLiteral("openProductionPanel"));
    panel->setAcceptMode(QFileDialog::AcceptOpen);
    panel->setFileMode(QFileDialog::ExistingFile);
    panel->setNameFilter(tr("Tarvo Productions (*.tarvo)"));
    panel->setDirectory(kestrin::documentsFolder());
    panel->setAttribute(Qt::WA_DeleteOnClose);
    connect(panel, &QFileDialog::fileSelected, this,
            [this](const QString& file) { openDocumentWithPath(file); });
    panel->open();
}

Document* DocumentController::newDocument() {
    auto* document = adopt(new Document(m_services, true));
    if (!document->makeWindowControllers()) {
        return nullptr;
    }
    // The panel does not block: the document is returned before it has a file, and cancelling the
    // panel closes it.
    document->getFileNameForNewFile();
    return document;
}

Document* DocumentController::newDocumentAtPath(const QString& path, bool replaceConfirmed) {
    auto* document = adopt(new Document(m_services, true));
    if (!document->makeWindowControllers()) {
        return nullptr;
    }
    // createNewProductionFile() has already shown the reason for a failure, so none is shown here.
    if (!document->createNewProductionFile(path, replaceConfirmed)) {
        document->close();
        return nullptr;
    }
    return document;
}

QStringList DocumentController::recentDocumentPaths() const {
    return kestrin::UserDefaults::standard().stringListForKey(
        QString::fromLatin1(kRecentDocumentsKey));
}

void DocumentController::noteNewRecentDocumentPath(const QString& path) {
    QStringList paths = recentDocumentPaths();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing before prepending keeps a path from appearing twice: with A, B, C stored, noting C
    // gives C, A, B. The oldest entries then drop off the end.
    paths.removeAll(absolute);
    paths.prepend(absolute);
    while (paths.size() > kMaximumRecentDocuments) {
        paths.removeLast();
    }
    kestrin::UserDefaults::standard().setStringList(QString::fromLatin1(kRecentDocumentsKey),
                                                    paths);
    publishRecentDocuments();
}

void DocumentController::forgetRecentDocumentPath(const QString& path) {
    QStringList paths = recentDocumentPaths();
    // The stored paths are absolute, so the same form is compared; when nothing matches, neither
    // the defaults nor the menu is touched.
    if (paths.removeAll(QFileInfo(path).absoluteFilePath()) == 0) {
        return;
    }
    kestrin::UserDefaults::standard().setStringList(QString::fromLatin1(kRecentDocumentsKey),
                                                    paths);
    publishRecentDocuments();
}

void DocumentController::clearRecentDocuments() {
    kestrin::UserDefaults::standard().removeObjectForKey(QString::fromLatin1(kRecentDocumentsKey));
    publishRecentDocuments();
}

void DocumentController::publishRecentDocuments() {
    m_services.mainMenu().setRecentDocuments(recentDocumentPaths());
}

}  // namespace tarvo
