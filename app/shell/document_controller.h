// The open production documents: new (stand-alone or series), open from a panel, from the recent
// list or from a path given on the command line, lookup by path, and closing.

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace tarvo {

class ApplicationServices;
class Document;

// Main thread only; owned by AppController. Owns its documents (deleted later once closed).
class DocumentController : public QObject {
    Q_OBJECT

public:
    explicit DocumentController(ApplicationServices& services, QObject* parent = nullptr);
    ~DocumentController() override;

    const QList<Document*>& documents() const { return m_documents; }
    bool hasOpenDocuments() const { return !m_documents.isEmpty(); }
    // The open document of a file path (absolute, exact), or null.
    Document* documentForPath(const QString& path) const;
    // The window the menus' commands come from: the one whose menu is in use, else the active
    // window; null when neither.
    QWidget* windowInFront() const;
    // The document of windowInFront() (or of the window a sheet or dialog in front is over), else
    // the last opened one, else null.
    Document* currentDocument() const;

    // Opens a production file: an open one is brought forward; a refused one is gone again.
    // Answers the open document, or null; a large file answered may still close itself once its
    // quick check has failed.
    Document* openDocumentWithPath(const QString& path);
    // Runs the open panel (not blocking); the chosen file is opened.
    void openDocument();
    // A new untitled production of `productionType` whose file is asked for with the save panel
    // on its main window. Null when it was refused (nobody logged in).
    Document* newDocument();
    // A new production created at `path` without the panel (the caller confirmed a replacement).
    Document* newDocumentAtPath(const QString& path, bool replaceConfirmed);

    QStringList recentDocumentPaths() const;
    void noteNewRecentDocumentPath(const QString& path);
    // Takes a file that is gone (its data sharing ended with it removed) off the recent list.
    void forgetRecentDocumentPath(const QString& path);
    void clearRecentDocuments();

Q_SIGNALS:
    void documentOpened(tarvo::Document* document);
    void documentClosed(tarvo::Document* document);

private:
    Document* adopt(Document* document);
    void forget(Document* document);
    void publishRecentDocuments();

    ApplicationServices& m_services;
    QList<Document*> m_documents;
};

}  // namespace tarvo
