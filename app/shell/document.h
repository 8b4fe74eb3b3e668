// One open production file: opening it (schema upgrade, shot looks, default episode, the
// temporary user's rebinding, the current user), creating a new one, the data-sharing status
// check, closing, the routing of every window of the production, and the production's own menu
// validation. There is no save step: records write themselves. A file that can't be written is
// opened read-only on purpose: nothing of the open writes to it, and writing commands are refused.

#pragma once

#include "app/shell/window_route.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QAction;
class QWidget;

namespace kestrin {
class Production;
}

namespace tarvo {

class ApplicationServices;

// Main thread only; owned by the DocumentController. Owns the Production and the windows added to
// it (the main window first); every window of the production goes through openWindow(), and every
// window it opens implements RoutedWindow.
class Document : public QObject {
    Q_OBJECT

public:
    // The production document type and the extension of its files.
    static constexpr char kDocumentType[] = "app.tarvo.production";
    static constexpr char kFileExtension[] = "tarvo";
    static constexpr char kMainWindowClass[] = "ScenesWindowController";

    enum class ReadResult {
        Opened,
        WrongType,        // not a production file: nothing happened
        NotFound,         // no file at the path: reported
        Unreadable,       // not a readable production file: reported, file untouched
        Damaged,          // a production file that fails SQLite's check: reported, untouched
        NotAParticipant,  // the user is no participant: reported, file untouched
        LoginRequired     // nobody logged in: reported, log-in started, file untouched
    };

    Document(ApplicationServices& services, bool startingNewFile, QObject* parent = nullptr);
    ~Document() override;

    // The document type of a path: kDocumentType for a ".tarvo" file, else empty.
    static QString typeForPath(const QString& path);

    // Opens an existing file. Everything that can refuse the file (missing, not a production,
    // damaged, the user no participant) is decided on a read-only connection before the first
    // write, so a refused file stays byte-identical. A file or folder that can't be written (or is
    // marked read-only) opens read-only: no schema step or set-up writes to it.
    ReadResult readFromPath(const QString& path, const QString& typeName);
    // Checks the user and builds the main window. False when the document has closed itself.
    bool makeWindowControllers();
    // Shows the main window and the save panel as its sheet, for a new production.
    void getFileNameForNewFile();
    // Creates the production file at `path` (the panel's answer). An existing file is replaced
    // only when `replaceConfirmed` and never while another document has it open; the new file is
    // built beside it and moved over it only once complete. False (with a message) on failure.
    bool createNewProductionFile(const QString& path, bool replaceConfirmed);

    // Makes the logged-in user's participant (else the temporary user's) the production's current
    // user; without an open production or either user it does nothing.
    void setCurrentUserForCurrentProduction();
    void closeCurrentProductionDatabase();
    void reopenCurrentProductionDatabase();
    // Closes the connection, drops the production, closes every window and the document.
    void close();
    // Closes every window of the production except the main window.
    void closeAllWindows();
    bool isClosed() const { return m_closed; }

    // The data-sharing status check of a published file; its answer "6" or "7" goes to
    // sharingWithdrawn().
    void startDataSharingStatusCheck();
    // Sharing was withdrawn on the service ("6": keep the file unshared, "7": the project is gone
    // from sharing). Nothing is deleted or emptied without the user's confirmation, and only
    // after a backup copy was written. Making the file unshared is one unit of work: when it
    // can't be written the file and the records stay as they were, and the user is told.
    // Answers the backup's path ("" when the production was left as it is).
    QString sharingWithdrawn(const QString& status);

    // --- state ---------------------------------------------------------------------------
    kestrin::Production* currentProduction() const { return m_production.get(); }
    bool startingNewFile() const { return m_startingNewFile; }
    const QString& filePath() const { return m_filePath; }
    QString baseFileName() const;
    // True when the file was opened read-only: nothing is written to it.
    bool isReadOnly() const { return m_readOnly; }
    ApplicationServices& services() const { return m_services; }

    // --- windows -------------------------------------------------------------------------
    QList<QWidget*> windowControllers() const;
    // Adds a window to the production under a lookup class (the main window's, when empty).
    void addWindowController(QWidget* window, const QString& className = QString());
    bool ownsWindow(const QWidget* window) const;
    // The first window of the main window's class, or null.
    QWidget* mainWindow() const;
    // Opens or brings forward the window of `route`: the one way every window of a production
    // opens. A registered window that does not implement RoutedWindow is refused (logged) and
    // answered as unavailable, never shown without its arguments.
    RouteResult openWindow(const WindowRoute& route);
    // Closes the first window of `className` (and `key` when not empty); false when none.
    bool closeWindow(const QString& className, const QString& key);
    // A production command of the registry (`stripboardsMenuClicked`, ...); false when no
    // production command has the name. A writing command on a read-only production is refused
    // with a message (and counts as handled).
    bool performCommand(const QString& command);

    // The enabling rule of the items the production decides.
    bool validateMenuItem(const QAction* item) const;

Q_SIGNALS:
    // The document closed; the controller forgets it.
    void closed(tarvo::Document* document);

private:
    ReadResult refuse(ReadResult result, const QString& title, const QString& message);
    bool openProduction(const QString& path);
    bool openProductionReadOnly(const QString& path);
    // Tells the user that `what` can't be done in a production opened read-only.
    void refuseWriting(const QString& what);
    void copyMasterShotLooks();
    void setReportMenuTicks();
    void ensureDefaultEpisode();
    void rebindTemporaryUser();
    qint64 showDocumentAlert(const QString& name, const QString& title, const QString& message,
                             const QString& button1 = tr("OK"), const QString& button2 = QString(),
                             qint64 defaultButton = 1);
    QString writeBackupCopy();
    void showUnavailableWindowMessage(const WindowRoute& route);

    // A window of the production with what the lookup compares.
    struct WindowEntry {
        QPointer<QWidget> window;
        QString className;
        QString key;
        QString listTitle;
    };

    ApplicationServices& m_services;
    bool m_startingNewFile = false;
    bool m_closed = false;
    bool m_readOnly = false;
    QString m_filePath;
    std::unique_ptr<kestrin::Production> m_production;
    QList<WindowEntry> m_windows;
};

}  // namespace tarvo
