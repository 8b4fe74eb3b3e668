// One open production file: opening it (schema upgrade, shot looks, default episode, the
// temporary user's rebinding, the current user), creating a new one, the data-sharing status
// check, closing, window routing and the production's menu validation. Records write themselves.
// A file that can't be written, or that another process has open (its lock file), opens
// read-only: nothing writes to it and writing commands are refused.

#pragma once

#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/window_route.h"
#include "kestrin/platform/file_lock.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QEvent;
class QWidget;
struct QMetaObject;

namespace kestrin {
class BackgroundFileCheck;
enum class DatabaseFileState;
class Production;
enum class SchemaUpdateResult;
class WriteRefusal;
}  // namespace kestrin

namespace tarvo {

class ApplicationServices;

// The title of a save panel that starts a production file.
QString startNewFileTitle();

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
        ForeignSchema,    // holds SQL of its own (a trigger, a view): reported, untouched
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
    // marked read-only), or a file whose lock another live process holds through any path to it
    // (the user is told who), opens read-only: no schema step or set-up writes to it. A stale lock
    // is taken over. A file too large to be checked in full at once has SQLite's quick check run
    // beside its reading and the building and showing of its main window (a file that fails it is
    // refused and its windows go); it opens read-only while its full check runs in the background
    // (its progress in the read-only bar); it becomes writable once the check has passed, and a
    // damaged one is closed with a message, unwritten.
    // A file the version ladder would upgrade has the full check first, its progress shown past
    // half a second.
    ReadResult readFromPath(const QString& path, const QString& typeName);
    // Checks the user and builds the main window. False when the document has closed itself; true
    // for a file whose quick check is not answered yet (still running, or failed while another
    // event loop runs), which closes itself later should the check fail.
    bool makeWindowControllers();
    // Runs `then` once the file has passed the quick check run beside its open (at once when none
    // runs); never for a file that fails it.
    void whenQuickChecked(std::function<void()> then);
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
    // The service refused a data-sharing request of the open file: a participant's copy (not the
    // creator's) asks for its status again, once while the document is open, so that a removal
    // made while it was open is told rather than refused at every check.
    void dataSharingRefused();
    // Sharing was withdrawn on the service, as its owner chose: "6" keeps the file as an unshared
    // production (its sharing participants, change log and published date cleared, in one unit
    // of work: a file that can't be written stays as it was, and the user is told); "7" closes
    // and deletes it, keeping only the changes its user made and never sent, in a folder beside
    // it that the notice names. A file being checked, or written by a job, takes the withdrawal
    // once it may be written; one open read-only is left as it is, and the user told. Answers
    // the folder of the kept changes ("" when none was kept).
    QString sharingWithdrawn(const QString& status);

    // --- state ---------------------------------------------------------------------------
    kestrin::Production* currentProduction() const { return m_production.get(); }
    bool startingNewFile() const { return m_startingNewFile; }
    const QString& filePath() const { return m_filePath; }
    // The file itself, whatever path or link it was opened by: every path to the same file is the
    // same document.
    const kestrin::FileIdentity& fileIdentity() const { return m_identity; }
    // Whether `path` names the file of this document (by the file's identity when both exist).
    bool holdsFile(const QString& path) const;
    QString baseFileName() const;
    // Why nothing may be written to the production now.
    enum class ReadOnlyReason {
        None,
        FileNotWritable,  // the file or its folder can't be written
        OpenElsewhere,    // another process has it open (its lock file)
        WritingJob,       // a job of this document writes to it on its own connection
        Checking,         // its full check runs before anything may write to it
        Unchecked         // its full check could not be run to its end
    };
    ReadOnlyReason readOnlyReason() const;
    // True while nothing may be written to the production, for any reason.
    bool isReadOnly() const { return readOnlyReason() != ReadOnlyReason::None; }
    // The sentence the windows' read-only bar shows: why, and what lifts it ("" when writable).
    QString readOnlyNote() const;
    // Who has the file open elsewhere, as its lock file says: "“X.tarvo” is open in tarvo
    // (process 4242) on this computer".
    static QString openElsewhereText(const QString& fileName,
                                     const kestrin::FileLockHolder& holder);
    // A job writes to the production on its own connection (a script import): until the matching
    // endWritingJob() the windows are read-only with `note`, and the production's connection
    // refuses every write at once, so no save from any window waits for the job's transaction.
    // Each announces documentReadOnlyChanged().
    void beginWritingJob(const QString& note);
    void endWritingJob();
    ApplicationServices& services() const { return m_services; }

    // --- windows -------------------------------------------------------------------------
    QList<QWidget*> windowControllers() const;
    // Adds a window to the production under a lookup class (the main window's, when empty), with
    // the application's menu bar (not on a dialog) and under it the bar that shows readOnlyNote()
    // while the production is read-only.
    void addWindowController(QWidget* window, const QString& className = QString());
    bool ownsWindow(const QWidget* window) const;
    // The first window of the main window's class, or null.
    QWidget* mainWindow() const;
    // The window of kind W that a command of the menus acts on: the window whose menu was used (or
    // the active one, or the one a sheet in use is over) when it is a W of this production, else
    // the W of this production the user was in last; null when none is open.
    template <class W>
    W* windowInFront() const {
        return qobject_cast<W*>(windowInFront(W::staticMetaObject));
    }
    QWidget* windowInFront(const QMetaObject& kind) const;
    // Opens or brings forward the window of `route`: the one way every window of a production
    // opens. A registered window that does not implement RoutedWindow is refused (logged) and
    // answered as unavailable, never shown without its arguments.
    RouteResult openWindow(const WindowRoute& route);
    // Shows the scene in the production's main window and brings that window to the front.
    void showScene(const QString& sceneUUID);
    // Closes the first window of `className` (and showing the record `key` when not empty);
    // false when none.
    bool closeWindow(const QString& className, const QString& key);
    // The record an open routed window shows is now `key` (a set window stepping to the next
    // set): routes match it by that key from then on.
    void setWindowKey(const QWidget* window, const QString& key);
    // The record an open routed window shows is now `key` while routes keep matching the key it
    // was opened with (a character editor stepping through its list): closeWindow finds it by
    // the record it shows.
    void setShownKey(const QWidget* window, const QString& key);
    // A production command of the registry (`stripboardsMenuClicked`, ...); false when no
    // production command has the name. A writing command on a read-only production is refused
    // with a message (and counts as handled).
    bool performCommand(const QString& command);

    // The enabling rule of the items the production decides.
    bool validateMenuItem(const QAction* item) const;

    // The user answered No to the main window's "Close Project" question; announced as
    // closeDeclined().
    void declineClose();

Q_SIGNALS:
    // The document closed; the controller forgets it.
    void closed(tarvo::Document* document);
    // The user answered the "Close Project" question No: the production stays open.
    void closeDeclined(tarvo::Document* document);
    // The document became read-only or writable again after it opened; its windows show the
    // state and readOnlyNote() again.
    void documentReadOnlyChanged();
    // The read-only note changed while the state stayed (the progress of the file's check); the
    // read-only bars show readOnlyNote() again.
    void documentReadOnlyNoteChanged();

protected:
    // Notes which window of the production the user is in, and keeps a closing window's frame.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ReadResult refuse(ReadResult result, const QString& title, const QString& message,
                      qint64 noButtonClickedAction = 1);
    // Refuses a file that is not a sound production by its check or look (`state`), with the
    // message of its state.
    ReadResult refuseFile(kestrin::DatabaseFileState state, bool holdsForeignSchema);
    // The message of a production file that failed its check, whichever check it was.
    static QString damagedFileMessage(const QString& fileName);
    // Waits for the quick check run beside the open, if one runs; once it has passed, the full
    // check may start. A file that failed it is closed, unwritten, its windows gone, and refused
    // with its message: answers its ReadResult then, else Opened.
    ReadResult awaitQuickCheck();
    // Answers the quick check once it has finished, the main window shown meanwhile.
    void followQuickCheck();
    // Takes the file's lock into m_lock. False (with who holds it in `holderText`) when another
    // process has the file open.
    bool takeFileLock(const QString& path, QString* holderText);
    void postReadOnlyChanged();
    bool openProduction(const QString& path);
    bool openProductionReadOnly(const QString& path);
    // Opens the file for writing with every write refused until its full check has passed.
    bool openProductionBeforeCheck(const QString& path);
    // The full check run at once, before the version ladder writes; a window shows its progress
    // past half a second. Answers the file's state (Sound when it passed).
    kestrin::DatabaseFileState runFullCheckWaiting(QString* detail);
    // The full check run in the background while the production is shown read-only.
    void startFullCheck();
    void followFullCheck();
    void fullCheckPassed();
    // The notice of a file newer than this program, or of one whose update failed, whichever path
    // opened it; nothing for a file brought up to date.
    void tellSchemaUpdate(kestrin::SchemaUpdateResult schema);
    // What the open writes into a file it may write: the shot looks, the default episode, the
    // temporary user's rebinding and the rows left in flight.
    void writeOnOpen();
    // Shows the note of each window's read-only bar again.
    void postReadOnlyNoteChanged();
    // Tells the user that `what` can't be done in a production opened read-only.
    void refuseWriting(const QString& what);
    // Money written from now on under a locale without a currency shows the production's (that of
    // the country its locations name most), or no sign; nothing without a production.
    void useProductionCurrency();
    void copyMasterShotLooks();
    void setReportMenuTicks();
    void ensureDefaultEpisode();
    void rebindTemporaryUser();
    AlertAnswer showDocumentAlert(const QString& name, const QString& title, const QString& message,
                                  const QString& button1 = tr("OK"),
                                  const QString& button2 = QString(), qint64 defaultButton = 1,
                                  qint64 noButtonClickedAction = 1);
    // The "7" of sharingWithdrawn(), with the notice `cancelled` it begins with.
    QString removeWithdrawnFile(const QString& cancelled);
    // A withdrawal that waited for the file to be writable runs, after the event at hand.
    void carryOutWithdrawalLater();
    void showUnavailableWindowMessage(const WindowRoute& route);

    // A window of the production with what the lookup compares.
    struct WindowEntry {
        QPointer<QWidget> window;
        QString className;
        QString key;       // what routes match: the record it was opened with
        QString shownKey;  // the record it shows now
        QString listTitle;
        quint64 inFrontSince = 0;  // when the user was last in it: higher is later
        QString frameKey;          // the user default keeping its frame
        QSize leastKeptFrame;      // a smaller kept frame is not used (WindowRoute)
    };
    void noteInFront(const QWidget* window);
    // Before a new window first shows: its kept frame (else its own size, its menu bar whole) on
    // the screen's room.
    void placeWindow(QWidget* window);
    // Keeps the frame of the window of `entry` as it is now (the window closes next).
    void keepFrame(const WindowEntry& entry);

    ApplicationServices& m_services;
    bool m_startingNewFile = false;
    bool m_closed = false;
    // The status check: one at a time, its answer handled before another is sent; asked again on
    // a refusal only until the user has been told of a withdrawal, and only once.
    bool m_sharingStatusAsking = false;
    bool m_mayAskSharingStatusAgain = true;
    QString m_withdrawnStatus;  // a withdrawal waiting for the file to be writable
    bool m_readOnly = false;    // the file can't be written, or it is open elsewhere
    QString m_openElsewhereNote;
    // The quick check of a large file, run beside the reading of the file, the building of its
    // main window and its showing; nothing writes to the file before its full check, which starts
    // once this one has passed.
    std::unique_ptr<kestrin::BackgroundFileCheck> m_quickCheck;
    QTimer m_quickCheckTimer;
    std::vector<std::function<void()>> m_afterQuickCheck;
    // The full check running before the first write; writes are refused on the connection
    // (m_checkRefusal) and the windows are read-only until it has passed.
    std::unique_ptr<kestrin::BackgroundFileCheck> m_fullCheck;
    std::unique_ptr<kestrin::WriteRefusal> m_checkRefusal;
    QTimer m_fullCheckTimer;
    QElapsedTimer m_fullCheckTime;
    int m_fullCheckPercent = -1;  // as the note shows it; -1 before half a second
    QString m_uncheckedNote;      // why the check could not be run to its end
    int m_writingJobs = 0;
    QString m_writingJobNote;
    // Held while the production is open read-write; released when the document closes.
    std::unique_ptr<kestrin::FileLock> m_lock;
    QString m_filePath;       // as the user opened it (a link keeps its own name)
    QString m_canonicalPath;  // the file itself, every link resolved: what SQLite opens
    kestrin::FileIdentity m_identity;
    std::unique_ptr<kestrin::Production> m_production;
    // Held on the production's connection while m_writingJobs > 0; let go before it closes.
    std::unique_ptr<kestrin::WriteRefusal> m_writeRefusal;
    QList<WindowEntry> m_windows;
    // Closed by closeAllWindows and not yet deleted: they go with the document, never after its
    // production.
    QList<QPointer<QWidget>> m_closedWindows;
    quint64 m_inFrontCount = 0;
};

}  // namespace tarvo
