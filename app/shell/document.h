// One open production file: opening it (schema upgrade, shot looks, default episode, the
// temporary user's rebinding, the current user), creating a new one, the data-sharing status
// check, closing, the routing of every window of the production, and the production's own menu
// validation. There is no save step: records write themselves.

#pragma once

#include "app/shell/dialogs/alert_view_controller_delegate.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <memory>

class QAction;
class QWidget;

namespace kestrin {
class Production;
}

namespace tarvo {

class AppController;
class ProductionMainWindow;

// What opening a window through the document did.
enum class RouteResult {
    Opened,      // a new window was made and shown
    Reused,      // a matching open window was brought to the front
    Unavailable  // nothing is registered for the storyboard and identifier (the user was told)
};

// One window request: where the window comes from, how an open one is recognised, and what a new
// one is given. Windows read `arguments` in their slot `setRouteArguments(QVariantMap)` and are
// refreshed through their slot `refreshView()` when `refresh` is set; both slots are optional.
struct WindowRoute {
    QString storyboard;
    QString identifier;
    QString className;  // the lookup class
    QString key;        // the record key; empty for a single-instance window
    QString listTitle;  // part of the key when matchListTitle is set
    bool matchListTitle = false;
    bool alwaysNew = false;  // never reuse (the send-notification window)
    QString title;           // window title when not empty
    QVariantMap arguments;
    bool refresh = true;
};

// Main thread only; owned by the DocumentController. Owns the Production and the windows added to
// it (the main window first); every window of the production goes through openWindow().
class Document : public QObject, public AlertViewControllerDelegate {
    Q_OBJECT

public:
    // The production document type and the extension of its files.
    static constexpr char kDocumentType[] = "app.tarvo.production";
    static constexpr char kFileExtension[] = "tarvo";
    static constexpr char kMainWindowClass[] = "ScenesWindowController";

    enum class ReadResult {
        Opened,
        WrongType,        // not a production file: nothing happened
        Unreadable,       // not a readable production file: reported, file untouched
        NotAParticipant,  // the user is no participant: reported, file untouched
        LoginRequired     // nobody logged in: reported, log-in started, file untouched
    };

    Document(AppController& app, bool startingNewFile, QObject* parent = nullptr);
    ~Document() override;

    // The document type of a path: kDocumentType for a ".tarvo" file, else empty.
    static QString typeForPath(const QString& path);

    // `readFromURL:ofType:error:`. Everything that can refuse the file is decided before the
    // first write, so a refused file stays byte-identical.
    ReadResult readFromPath(const QString& path, const QString& typeName);
    // `makeWindowControllers`: checks the user and builds the main window. False when the
    // document has closed itself.
    bool makeWindowControllers();
    // `getFileNameForNewFile:`: shows the main window and the save panel as its sheet.
    void getFileNameForNewFile();
    // Creates the production file at `path` (the panel's answer). An existing file is replaced
    // only when `replaceConfirmed` and never while another document has it open; the new file is
    // built beside it and moved over it only once complete. False (with a message) on failure.
    bool createNewProductionFile(const QString& path, bool replaceConfirmed);

    // `setCurrentUserForCurrentProduction`.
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
    // after a backup copy was written. Answers the backup's path ("" when nothing was done).
    QString sharingWithdrawn(const QString& status);

    // --- state ---------------------------------------------------------------------------
    kestrin::Production* currentProduction() const { return m_production.get(); }
    bool startingNewFile() const { return m_startingNewFile; }
    const QString& filePath() const { return m_filePath; }
    QString baseFileName() const;
    // The current user's permissions department (kept in memory only).
    const QString& permissionsDepartmentUUID() const { return m_permissionsDepartmentUUID; }
    AppController& appDelegate() const { return m_app; }

    // --- windows -------------------------------------------------------------------------
    QList<QWidget*> windowControllers() const;
    void addWindowController(QWidget* window);
    // The first window of the main window's class, or null.
    QWidget* mainWindow() const;
    // Opens or brings forward the window of `route`.
    RouteResult openWindow(const WindowRoute& route);
    // Closes the first window of `className` (and `key` when not empty); false when none.
    bool closeWindow(const QString& className, const QString& key);
    // A production menu command (`stripboardsMenuClicked`, ...); false for an unknown command.
    bool performCommand(const QString& command);
    // Record windows.
    RouteResult openStripBoard(const QString& stripBoardUUID);
    RouteResult openStrip(const QString& stripUUID, const QStringList& stripsList,
                          const QString& title);
    RouteResult openStripWithStripExtra(const QString& stripUUID, const QString& stripExtraUUID);
    RouteResult openCharacter(const QString& characterUUID, const QStringList& characters,
                              const QString& title);
    RouteResult openCalendar(const QString& calendarUUID);
    RouteResult openLocation(const QString& locationUUID);
    RouteResult openParticipant(const QString& participantUUID, bool showMissingEmailMessage);
    RouteResult openSendNotification(const QVariantMap& arguments);
    bool closeStripBoard(const QString& stripBoardUUID);
    bool closeCharacter(const QString& characterUUID);

    // `validateMenuItem:` for the items the production decides.
    bool validateMenuItem(const QAction* item) const;
    void alertViewControllerDidClickButton(AlertViewController* alert, qint64 button) override;

Q_SIGNALS:
    // The document closed; the controller forgets it.
    void closed(tarvo::Document* document);

private:
    ReadResult refuse(ReadResult result, const QString& title, const QString& message);
    bool openProduction(const QString& path);
    void copyMasterShotLooks();
    void setReportMenuTicks();
    void ensureDefaultEpisode();
    void rebindTemporaryUser();
    qint64 showDocumentAlert(const QString& name, const QString& title, const QString& message,
                             const QString& button1 = QStringLiteral("OK"),
                             const QString& button2 = QString(), qint64 defaultButton = 1);
    QString writeBackupCopy();
    void showUnavailableWindowMessage(const WindowRoute& route);

    AppController& m_app;
    bool m_startingNewFile = false;
    bool m_closed = false;
    QString m_filePath;
    QString m_permissionsDepartmentUUID;
    std::unique_ptr<kestrin::Production> m_production;
    QList<QPointer<QWidget>> m_windows;
};

}  // namespace tarvo
