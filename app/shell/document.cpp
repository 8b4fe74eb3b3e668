// Opening, creating and closing a production file. Window routing and menu validation are in
// document_windows.cpp, the data-sharing status check in document_sharing.cpp.

#include "app/shell/document.h"

#include "app/service_client/account_client.h"
#include "app/shell/application_defaults.h"
#include "app/shell/application_services.h"
#include "app/shell/device_secret.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/progress_view_controller.h"
#include "app/shell/dialogs/progress_window_controller.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/document_controller.h"
#include "app/shell/main_menu.h"
#include "app/shell/production_window.h"
#include "app/shell/window_frames.h"
#include "app/shell/window_registry.h"
#include "app/shell/window_route.h"
#include "kestrin/breakdown/location_repository.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/continuity/shot_look_repository.h"
#include "kestrin/core/connection.h"
#include "kestrin/core/database_file_check.h"
#include "kestrin/core/database_file_moves.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/core/write_refusal.h"
#include "kestrin/core/write_wait.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/crew/participant_edits.h"
#include "kestrin/crew/participant_lookups.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/platform/file_lock.h"
#include "kestrin/platform/number_formatter.h"
#include "kestrin/platform/standard_folders.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/character.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/scenes/episode_writes.h"
#include "kestrin/schema/new_production_file.h"
#include "kestrin/schema/production_file_access.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/sharing/publish_batch.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <thread>

namespace tarvo {

namespace {

// How long a file's full check runs before its progress is shown.
constexpr qint64 kFullCheckQuietMilliseconds = 500;

// Passes of events a wait for a full check runs (runFullCheckWaiting); main thread only.
int g_waitingPasses = 0;

// Whether code beneath the current call may go on with the windows once it returns: an event loop
// above the application's own (a dialog run to its answer, a menu, a drag, a wait for the service),
// a wait's pass of events, or a modal window or menu shown without a loop of its own (a sheet, a
// master window). A file that failed its check closes its windows only once none runs.
bool anotherEventLoopRuns() {
    return QThread::currentThread()->loopLevel() > 1 || g_waitingPasses > 0 ||
           QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

QString damagedFileMessage(const QString& fileName) {
    return Document::tr(
               "The production file “%1” is damaged and can't be opened. It was left as "
               "it is; open a backup copy of it instead.")
        .arg(fileName);
}

QString foreignSchemaMessage(const QString& fileName) {
    return Document::tr(
               "The production file “%1” holds database code that Tarvo doesn't write, such as "
               "a trigger or a view, and can't be opened: the code could change the production "
               "without your knowing. It was left as it is; open a backup copy of it instead.")
        .arg(fileName);
}

QString unreadableFileMessage(const QString& fileName) {
    return Document::tr("The file “%1” can't be read as a Tarvo production.").arg(fileName);
}

void logFailedCheck(const QString& path, const QString& detail) {
    qCWarning(lcTarvo).noquote() << QStringLiteral(
                                        "Error: the production file \"%1\" failed its check: %2")
                                        .arg(path, detail);
}

// Whether the file can be written where it lies: the file and its folder (where SQLite keeps the
// journal of a write) are writable, and neither is marked read-only. The mark is respected also
// for a user who could write past it.
bool isWritablePlace(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // The marks themselves; QFile::WriteUser answers for this user and may look past them.
    constexpr QFile::Permissions kWriteMarks =
        QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return file.isWritable() && folder.isWritable() && (file.permissions() & kWriteMarks) &&
           (folder.permissions() & kWriteMarks);
}

}  // namespace

Document::Document(ApplicationServices& services, bool startingNewFile, QObject* parent)
    : QObject(parent), m_services(services), m_startingNewFile(startingNewFile) {
    // Polls the quick check beside the open (followQuickCheck starts it) until it has ended and,
    // should it fail, no other event loop runs over the windows.
    m_quickCheckTimer.setInterval(5);
    connect(&m_quickCheckTimer, &QTimer::timeout, this, &Document::followQuickCheck);
}

Document::~Document() {
    m_closed = true;  // nothing is announced to the windows going below
    m_quickCheckTimer.stop();
    m_fullCheckTimer.stop();
    m_quickCheck.reset();
    m_fullCheck.reset();
    m_checkRefusal.reset();
    m_writeRefusal.reset();
    if (m_production) {
        m_production->closeDatabase();
    }
    const QList<WindowEntry> windows = m_windows;
    m_windows.clear();
    for (const WindowEntry& entry : windows) {
        delete entry.window.data();
    }
    const QList<QPointer<QWidget>> closed = m_closedWindows;
    m_closedWindows.clear();
    for (const QPointer<QWidget>& window : closed) {
        delete window.data();
    }
}

QString Document::typeForPath(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String(kFileExtension), Qt::CaseInsensitive) == 0
               ? QString::fromLatin1(kDocumentType)
               : QString();
}

bool Document::holdsFile(const QString& path) const {
    const kestrin::FileIdentity identity = kestrin::fileIdentity(path);
    if (identity.isValid() && m_identity.isValid()) {
        return identity == m_identity;
    }
    return !m_filePath.isEmpty() && (QFileInfo(path).absoluteFilePath() == m_filePath ||
                                     kestrin::canonicalFilePath(path) == m_canonicalPath);
}

QString Document::baseFileName() const {
    return QFileInfo(m_filePath).completeBaseName();
}

AlertAnswer Document::showDocumentAlert(const QString& name, const QString& title,
                                        const QString& message, const QString& button1,
                                        const QString& button2, qint64 defaultButton,
                                        qint64 noButtonClickedAction) {
    AlertViewController alert(name, title, message, button1, button2, QString(), defaultButton,
                              noButtonClickedAction);
    return alert.runModal(mainWindow());
}

Document::ReadResult Document::refuse(ReadResult result, const QString& title,
                                      const QString& message, qint64 noButtonClickedAction) {
    m_closed = true;
    showDocumentAlert(AlertViewController::kMessageOnly, title, message, tr("OK"), QString(), 1,
                      noButtonClickedAction);
    return result;
}

Document::ReadResult Document::readFromPath(const QString& path, const QString& typeName) {
    if (typeName.toLower() != QLatin1String(kDocumentType)) {
        return ReadResult::WrongType;
    }
    m_filePath = QFileInfo(path).absoluteFilePath();
    m_canonicalPath = kestrin::canonicalFilePath(m_filePath);
    m_identity = kestrin::fileIdentity(m_canonicalPath);
    const QString fileName = QFileInfo(path).fileName();
    if (!QFileInfo::exists(m_filePath)) {
        return refuseFile(kestrin::DatabaseFileState::Missing, false);
    }

    // Who may open the file is settled before anything writes to it.
    const QString user = storedDefault(TRTarvoSystemUserUUID).toLower();
    const QString temporaryUser = storedDefault(TRTempTarvoSystemUserUUID).toLower();
    if (m_services.currentUserTarvoSystemUserUUID().isEmpty() && temporaryUser.isEmpty()) {
        m_closed = true;
        showDocumentAlert(QStringLiteral("loginFirst"), tr("Open File"),
                          tr("In order to determine your permissions in this file, please log in "
                             "to the Tarvo System first. After logging in, reopen the file."));
        ApplicationServices* services = &m_services;
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [services] { services->loginToTarvoSystem(); });
        return ReadResult::LoginRequired;
    }
    QStringList candidates;
    if (!user.isEmpty()) {
        candidates << user;
    }
    if (!temporaryUser.isEmpty()) {
        candidates << temporaryUser;
    }
    // A file too large to be checked in full at once is checked before its first write; its quick
    // check runs beside the reading of the file and the building and showing of its main window
    // (followQuickCheck), which closes should it fail. Nothing writes to the file before then: it
    // opens read-only, or with every write refused until its full check has passed.
    kestrin::ProductionFileAccess access = kestrin::inspectProductionFile(
        m_canonicalPath, candidates, kestrin::FullCheck::QuickBeside);
    m_quickCheck = std::move(access.quickCheck);
    if (access.state != kestrin::DatabaseFileState::Sound) {
        return refuseFile(access.state, access.holdsForeignSchema);
    }
    if (!access.participant) {
        return refuse(ReadResult::NotAParticipant, tr("Open Project"),
                      tr("You are not a user in this project."), 2);
    }

    // A file open in another process (its lock file held) opens read-only here.
    QString holder;
    // The lock is the file's own, so a second path to it (a link) finds it held too.
    m_readOnly = !isWritablePlace(m_canonicalPath) || !takeFileLock(m_filePath, &holder);
    if (!holder.isEmpty()) {
        m_openElsewhereNote = tr("%1, so it is open read-only here: no change can be saved. Close "
                                 "it there, then open it again here to make changes.")
                                  .arg(holder);
    }
    // Nothing writes to the file before its full check has passed.
    bool checkPending = access.fullCheckPending && !m_readOnly;
    if (checkPending && access.upgradePending) {
        // The version ladder writes once the full check below has passed.
        if (const ReadResult checked = awaitQuickCheck(); checked != ReadResult::Opened) {
            return checked;
        }
        QString detail;
        const kestrin::DatabaseFileState checked = runFullCheckWaiting(&detail);
        if (checked == kestrin::DatabaseFileState::Damaged) {
            m_lock.reset();
            return refuse(ReadResult::Damaged, tr("Open Production"), damagedFileMessage(fileName));
        }
        if (checked != kestrin::DatabaseFileState::Sound) {
            m_lock.reset();
            return refuse(ReadResult::Unreadable, tr("Open Production"),
                          unreadableFileMessage(fileName));
        }
        checkPending = false;
    }
    const bool opened = m_readOnly     ? openProductionReadOnly(m_canonicalPath)
                        : checkPending ? openProductionBeforeCheck(m_canonicalPath)
                                       : openProduction(m_canonicalPath);
    if (!opened) {
        if (const ReadResult checked = awaitQuickCheck(); checked != ReadResult::Opened) {
            return checked;
        }
        m_lock.reset();
        return refuse(ReadResult::Unreadable, tr("Open Production"),
                      unreadableFileMessage(fileName));
    }
    setReportMenuTicks();
    // A quick check still running means a file opened read-only or before its full check.
    if (m_readOnly || checkPending) {
        // Opened as it is: no shot looks, default episode or rebinding is written into it (after
        // the check, once it has passed).
        qCInfo(lcTarvo).noquote() << (m_readOnly ? "opened read-only:" : "opened to be checked:")
                                  << fileName;
    } else {
        writeOnOpen();
    }
    setCurrentUserForCurrentProduction();
    if (!m_production->currentUser()) {
        if (const ReadResult checked = awaitQuickCheck(); checked != ReadResult::Opened) {
            return checked;
        }
        closeCurrentProductionDatabase();
        m_production.reset();
        m_lock.reset();
        return refuse(ReadResult::NotAParticipant, tr("Open Project"),
                      tr("You are not a user in this project."), 2);
    }
    if (!m_production->publishedDate().isEmpty() &&
        m_production->currentUser()->fileCreatorFlag() == 0) {
        // A file opened before the network test has answered asks once the answer is in.
        m_services.whenInternetTested([document = QPointer<Document>(this)] {
            if (document && document->m_production &&
                document->m_services.hasInternetConnection()) {
                document->startDataSharingStatusCheck();
            }
        });
    }
    useProductionCurrency();
    if (checkPending) {
        startFullCheck();
    }
    if (!m_openElsewhereNote.isEmpty()) {
        if (const ReadResult checked = awaitQuickCheck(); checked != ReadResult::Opened) {
            return checked;
        }
        showDocumentAlert(AlertViewController::kMessageOnly, tr("Open Production"),
                          m_openElsewhereNote);
    }
    return ReadResult::Opened;
}

Document::ReadResult Document::refuseFile(kestrin::DatabaseFileState state,
                                          bool holdsForeignSchema) {
    const QString fileName = QFileInfo(m_filePath).fileName();
    switch (state) {
        case kestrin::DatabaseFileState::Missing:
            return refuse(ReadResult::NotFound, tr("Open Production"),
                          tr("The file “%1” can't be found. It may have been moved, renamed or "
                             "deleted.")
                              .arg(fileName));
        case kestrin::DatabaseFileState::Interrupted:
            return refuse(ReadResult::Unreadable, tr("Open Production"),
                          tr("A change to “%1” was cut off before it was saved, and the file can't "
                             "be written here to set it back to its last saved state. Move it "
                             "together with “%2” beside it to a folder you can write to, then "
                             "open it again.")
                              .arg(fileName, kestrin::rollbackJournalPath(fileName)));
        case kestrin::DatabaseFileState::Damaged:
            if (holdsForeignSchema) {
                return refuse(ReadResult::ForeignSchema, tr("Open Production"),
                              foreignSchemaMessage(fileName));
            }
            return refuse(ReadResult::Damaged, tr("Open Production"), damagedFileMessage(fileName));
        case kestrin::DatabaseFileState::Unreadable:
        case kestrin::DatabaseFileState::Sound:
            break;
    }
    return refuse(ReadResult::Unreadable, tr("Open Production"), unreadableFileMessage(fileName));
}

Document::ReadResult Document::awaitQuickCheck() {
    if (!m_quickCheck) {
        return ReadResult::Opened;
    }
    const kestrin::DatabaseFileState state =
        kestrin::awaitQuickCheck(*m_quickCheck, m_canonicalPath);
    m_quickCheck.reset();
    std::vector<std::function<void()>> passed;
    passed.swap(m_afterQuickCheck);
    if (state == kestrin::DatabaseFileState::Sound) {
        if (m_fullCheck) {
            m_fullCheck->start(m_canonicalPath);
        }
        for (const std::function<void()>& then : passed) {
            then();
        }
        return ReadResult::Opened;
    }
    // Nothing was written to it: its windows go, and the file stays as it was.
    close();
    return refuseFile(state, false);
}

void Document::writeOnOpen() {
    copyMasterShotLooks();
    ensureDefaultEpisode();
    rebindTemporaryUser();
    // Rows in flight stay so: the next publish sends their batch again under its own UUID, which
    // the service may have stored before the job ended with its process.
}

kestrin::DatabaseFileState Document::runFullCheckWaiting(QString* detail) {
    kestrin::BackgroundFileCheck check;
    check.start(m_canonicalPath);
    QElapsedTimer waited;
    waited.start();
    ProgressViewController* view = nullptr;
    QPointer<ProgressWindowController> window;
    const QString fileName = QFileInfo(m_filePath).fileName();
    int shownPercent = -1;
    while (!check.isFinished()) {
        // Only the progress is drawn meanwhile: nothing the user does reaches the application.
        ++g_waitingPasses;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        --g_waitingPasses;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (waited.elapsed() < kFullCheckQuietMilliseconds) {
            continue;
        }
        const int percent = static_cast<int>(check.fraction() * 100);
        const QString message =
            tr("“%1” is checked before it is brought up to date: %2 %").arg(fileName).arg(percent);
        if (!window) {
            view = new ProgressViewController(AlertViewController::kMessageOnly,
                                              tr("Open Production"), message);
            window = new ProgressWindowController();
            window->showProgressView(view);
        } else if (percent != shownPercent) {
            view->updateMessage(message);
        }
        shownPercent = percent;
    }
    if (window) {
        ProgressWindowController::closeAndDelete(window, view);
    }
    if (detail) {
        *detail = check.detail();
    }
    if (check.state() != kestrin::DatabaseFileState::Sound) {
        logFailedCheck(m_canonicalPath, check.detail());
    }
    return check.state();
}

void Document::startFullCheck() {
    m_fullCheck = std::make_unique<kestrin::BackgroundFileCheck>();
    // Beside a quick check still running, it starts once that one has passed.
    if (!m_quickCheck) {
        m_fullCheck->start(m_canonicalPath);
    }
    m_fullCheckTime.start();
    m_fullCheckPercent = -1;
    m_fullCheckTimer.setInterval(100);
    connect(&m_fullCheckTimer, &QTimer::timeout, this, &Document::followFullCheck,
            Qt::UniqueConnection);
    m_fullCheckTimer.start();
}

void Document::followFullCheck() {
    if (!m_fullCheck) {
        m_fullCheckTimer.stop();
        return;
    }
    if (!m_fullCheck->isFinished()) {
        if (m_fullCheckTime.elapsed() >= kFullCheckQuietMilliseconds) {
            const int percent = static_cast<int>(m_fullCheck->fraction() * 100);
            if (percent != m_fullCheckPercent) {
                m_fullCheckPercent = percent;
                postReadOnlyNoteChanged();
            }
        }
        return;
    }
    if (m_fullCheck->state() == kestrin::DatabaseFileState::Damaged && anotherEventLoopRuns()) {
        return;
    }
    m_fullCheckTimer.stop();
    const kestrin::DatabaseFileState state = m_fullCheck->state();
    const QString detail = m_fullCheck->detail();
    m_fullCheck.reset();
    if (state == kestrin::DatabaseFileState::Sound) {
        fullCheckPassed();
        return;
    }
    logFailedCheck(m_canonicalPath, detail);
    const QString fileName = QFileInfo(m_filePath).fileName();
    if (state == kestrin::DatabaseFileState::Damaged) {
        // Nothing was written to it: the windows go, and the file stays as it was.
        showDocumentAlert(AlertViewController::kMessageOnly, tr("Open Production"),
                          damagedFileMessage(fileName));
        close();
        return;
    }
    m_uncheckedNote = tr("“%1” could not be checked to its end (%2), so it stays open "
                         "read-only: no change can be saved. Open it again to check it again.")
                          .arg(fileName, detail);
    postReadOnlyChanged();
    carryOutWithdrawalLater();
}

void Document::fullCheckPassed() {
    m_checkRefusal.reset();
    const kestrin::SchemaUpdateResult schema = kestrin::finishOpeningProductionFile(*m_production);
    writeOnOpen();
    setCurrentUserForCurrentProduction();
    qCInfo(lcTarvo).noquote() << "checked, now writable:" << QFileInfo(m_filePath).fileName();
    postReadOnlyChanged();
    // Told as a file checked at once is told on opening.
    tellSchemaUpdate(schema);
    carryOutWithdrawalLater();
}

void Document::tellSchemaUpdate(kestrin::SchemaUpdateResult schema) {
    const QString fileName = QFileInfo(m_filePath).fileName();
    if (schema == kestrin::SchemaUpdateResult::NewerThanProgram) {
        showDocumentAlert(AlertViewController::kMessageOnly, tr("Open Production"),
                          tr("“%1” was saved by a newer version of Tarvo. It is opened without "
                             "changing its format; data that this version does not know is not "
                             "shown.")
                              .arg(fileName));
    } else if (schema == kestrin::SchemaUpdateResult::StepFailed) {
        showDocumentAlert(AlertViewController::kMessageOnly, tr("Open Production"),
                          tr("“%1” could not be fully brought up to date. It is opened as it is, "
                             "and the update is tried again the next time it opens.")
                              .arg(fileName));
    }
}

void Document::postReadOnlyNoteChanged() {
    if (!m_closed) {
        Q_EMIT documentReadOnlyNoteChanged();
    }
}

bool Document::openProductionBeforeCheck(const QString& path) {
    QString error;
    m_production = kestrin::openProductionFileBeforeCheck(path, &error);
    if (!m_production) {
        return false;
    }
    m_checkRefusal = std::make_unique<kestrin::WriteRefusal>(m_production->database());
    kestrin::useShortWriteWait(m_production->database());
    return true;
}

bool Document::takeFileLock(const QString& path, QString* holderText) {
    m_lock.reset();  // a lock of an earlier attempt is never taken for another process's
    auto lock = std::make_unique<kestrin::FileLock>(path);
    switch (lock->take()) {
        case kestrin::FileLock::Result::Taken:
            m_lock = std::move(lock);
            return true;
        case kestrin::FileLock::Result::HeldElsewhere:
            *holderText = openElsewhereText(QFileInfo(path).fileName(), lock->holder());
            return false;
        case kestrin::FileLock::Result::Failed:
            // Logged; the folder is writable, so the file opens as it would without the lock.
            return true;
    }
    return true;
}

QString Document::openElsewhereText(const QString& fileName,
                                    const kestrin::FileLockHolder& holder) {
    if (holder.processId <= 0) {
        return tr("“%1” is open in another program").arg(fileName);
    }
    const QString program =
        holder.application.isEmpty() ? tr("another program") : holder.application;
    if (holder.onThisComputer) {
        return tr("“%1” is open in %2 (process %3) on this computer")
            .arg(fileName, program)
            .arg(holder.processId);
    }
    return tr("“%1” is open in %2 (process %3) on the computer “%4”")
        .arg(fileName, program)
        .arg(holder.processId)
        .arg(holder.hostName);
}

Document::ReadOnlyReason Document::readOnlyReason() const {
    if (m_readOnly) {
        return m_openElsewhereNote.isEmpty() ? ReadOnlyReason::FileNotWritable
                                             : ReadOnlyReason::OpenElsewhere;
    }
    if (m_fullCheck) {
        return ReadOnlyReason::Checking;
    }
    if (!m_uncheckedNote.isEmpty()) {
        return ReadOnlyReason::Unchecked;
    }
    return m_writingJobs > 0 ? ReadOnlyReason::WritingJob : ReadOnlyReason::None;
}

QString Document::readOnlyNote() const {
    switch (readOnlyReason()) {
        case ReadOnlyReason::None:
            return {};
        case ReadOnlyReason::FileNotWritable:
            return tr(
                "This production is open read-only: the file or its folder can't be "
                "written, so no change can be saved.");
        case ReadOnlyReason::OpenElsewhere:
            return m_openElsewhereNote;
        case ReadOnlyReason::WritingJob:
            return m_writingJobNote;
        case ReadOnlyReason::Checking:
            return m_fullCheckPercent < 0
                       ? tr("“%1” is being checked before any change can be saved to it.")
                             .arg(QFileInfo(m_filePath).fileName())
                       : tr("“%1” is being checked before any change can be saved to it: %2 %")
                             .arg(QFileInfo(m_filePath).fileName())
                             .arg(m_fullCheckPercent);
        case ReadOnlyReason::Unchecked:
            return m_uncheckedNote;
    }
    return {};
}

void Document::beginWritingJob(const QString& note) {
    if (++m_writingJobs == 1 && m_production) {
        m_writeRefusal = std::make_unique<kestrin::WriteRefusal>(m_production->database());
    }
    m_writingJobNote = note;
    postReadOnlyChanged();
}

void Document::endWritingJob() {
    if (m_writingJobs == 0) {
        return;
    }
    if (--m_writingJobs == 0) {
        m_writeRefusal.reset();
        m_writingJobNote.clear();
        carryOutWithdrawalLater();
    }
    postReadOnlyChanged();
}

void Document::postReadOnlyChanged() {
    if (!m_closed) {
        Q_EMIT documentReadOnlyChanged();
    }
}

bool Document::openProductionReadOnly(const QString& path) {
    kestrin::Connection connection;
    if (!connection.open(path, kestrin::Connection::Mode::ReadOnly)) {
        return false;
    }
    m_production = kestrin::Production::openWithDatabase(connection.release());
    if (m_production && m_production->productionUUID().isEmpty()) {
        m_production->closeDatabase();
        m_production.reset();
    }
    if (m_production) {
        kestrin::useShortWriteWait(m_production->database());
    }
    return m_production != nullptr;
}

void Document::refuseWriting(const QString& what) {
    const QString fileName = QFileInfo(m_filePath).fileName();
    if (readOnlyReason() != ReadOnlyReason::FileNotWritable) {
        showDocumentAlert(AlertViewController::kMessageOnly, tr("Read-Only Production"),
                          readOnlyNote());
        return;
    }
    showDocumentAlert(
        AlertViewController::kMessageOnly, tr("Read-Only Production"),
        what.isEmpty()
            ? tr("“%1” is open read-only, so this change can't be made. Copy the file to a "
                 "folder you can write to, or ask for write access, then open it again.")
                  .arg(fileName)
            : tr("“%1” is open read-only, so %2 can't be done. Copy the file to a folder you can "
                 "write to, or ask for write access, then open it again.")
                  .arg(fileName, what));
}

bool Document::openProduction(const QString& path) {
    QString error;
    kestrin::SchemaUpdateResult schema = kestrin::SchemaUpdateResult::Current;
    m_production = kestrin::openProductionFile(path, false, &schema, &error);
    if (!m_production) {
        return false;
    }
    // A change made in a window is refused at once when another process holds the file locked.
    kestrin::useShortWriteWait(m_production->database());
    tellSchemaUpdate(schema);
    return true;
}

void Document::useProductionCurrency() {
    // Only a locale without a currency of its own needs the production's.
    if (m_production && !kestrin::NumberFormatter::localeNamesCurrency()) {
        kestrin::NumberFormatter::setFallbackCurrencyCode(
            kestrin::currencyCodeOfLocations(*m_production));
    }
}

void Document::copyMasterShotLooks() {
    if (kestrin::MasterData* master = m_services.masterData()) {
        // A failed write is logged, and the production opens without them.
        kestrin::copyMasterShotLooksIntoEmptyProduction(*m_production, *master);
    }
}

void Document::setReportMenuTicks() {
    const bool departmentsOnly =
        kestrin::settingValueForKey(*m_production,
                                    QString::fromLatin1(TRScheduleReportDepartmentsOnly)) ==
        QLatin1String("Y");
    if (QAction* item = m_services.mainMenu().item(QStringLiteral("mnuRSDepartmentsOnly"))) {
        item->setChecked(departmentsOnly);
    }
    if (QAction* item = m_services.mainMenu().item(QStringLiteral("mnuRSParticipantName"))) {
        item->setChecked(!departmentsOnly);
    }
}

void Document::ensureDefaultEpisode() {
    // The episode and the script revisions and characters moving into it are one action.
    kestrin::UnitOfWork work(*m_production);
    if (!kestrin::addDefaultEpisodeWhenNone(*m_production, work) || !work.commit()) {
        work.rollback();
        qCWarning(lcTarvo).noquote() << "The default episode could not be written.";
    }
}

void Document::rebindTemporaryUser() {
    const QString user = storedDefault(TRTarvoSystemUserUUID);
    const QString temporaryUser = storedDefault(TRTempTarvoSystemUserUUID);
    if (user.isEmpty() || temporaryUser.isEmpty()) {
        return;
    }
    kestrin::Production& production = *m_production;
    kestrin::RetainedRecords<kestrin::Participant> participants(production);
    kestrin::retainParticipantsForTarvoSystemUserUUID(production, participants.list(),
                                                      temporaryUser);
    if (!participants.empty()) {
        // A master database without the user's master participant gets one; it is never assumed.
        m_services.ensureMasterParticipant();
        kestrin::MasterParticipantPtr masterParticipant;
        if (kestrin::MasterData* master = m_services.masterData()) {
            masterParticipant =
                kestrin::getMasterParticipantForTarvoSystemUserUUID(*master, user.toLower());
        }
        kestrin::UnitOfWork work(production);
        if (!kestrin::bindParticipantToUser(work, participants.front(), user,
                                            masterParticipant.get()) ||
            !work.commit()) {
            work.rollback();
            qCWarning(lcTarvo).noquote() << "The participant could not be bound to the user.";
        }
    }
}

void Document::setCurrentUserForCurrentProduction() {
    if (!m_production) {
        return;
    }
    const QString user = storedDefault(TRTarvoSystemUserUUID).toLower();
    const QString temporaryUser = storedDefault(TRTempTarvoSystemUserUUID).toLower();
    const QString userUUID = user.isEmpty() ? temporaryUser : user;
    if (userUUID.isEmpty()) {
        return;
    }
    kestrin::setCurrentUserForTarvoSystemUserUUID(*m_production, userUUID);
}

bool Document::makeWindowControllers() {
    if (m_closed) {
        return false;
    }
    if (m_services.currentUserTarvoSystemUserUUID().isEmpty() &&
        storedDefault(TRTempTarvoSystemUserUUID).isEmpty()) {
        if (m_startingNewFile) {
            showDocumentAlert(QStringLiteral("loginFirst"), tr("New File"),
                              tr("In order to identify you as the file owner of the new file, "
                                 "please log in to the Tarvo System first. After logging in, "
                                 "restart the new file."));
        } else {
            showDocumentAlert(QStringLiteral("loginFirst"), tr("Open File"),
                              tr("In order to determine your permissions in this file, please log "
                                 "in to the Tarvo System first. After logging in, reopen the "
                                 "file."));
        }
        ApplicationServices* services = &m_services;
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [services] { services->loginToTarvoSystem(); });
        close();
        return false;
    }
    if (!m_startingNewFile) {
        const auto user = m_production ? m_production->currentUser() : nullptr;
        if (!user || user->deletedFlag() != 0) {
            if (awaitQuickCheck() != ReadResult::Opened) {
                return false;
            }
            showDocumentAlert(QStringLiteral("notParticipant"), tr("Open File"),
                              tr("You are not an authorized participant in this file."));
            close();
            return false;
        }
    }
    QWidget* window = m_services.windows().instantiate(kScenesWindow, this);
    if (!window) {
        close();
        return false;
    }
    addWindowController(window, QString::fromLatin1(kMainWindowClass));
    if (m_startingNewFile) {
        window->setWindowTitle(tr("Untitled - Script"));
    } else if (auto* production = dynamic_cast<ProductionWindow*>(window)) {
        production->setProduction(m_production.get());
    }
    // A large file's quick check may still run: the window shows meanwhile, read-only until the
    // full check has passed, and closes should the quick check fail.
    placeWindow(window);
    window->show();
    refitShownWindow(*window);
    followQuickCheck();
    return !m_closed;
}

void Document::whenQuickChecked(std::function<void()> then) {
    if (m_quickCheck) {
        m_afterQuickCheck.push_back(std::move(then));
    } else if (!m_closed) {
        then();
    }
}

void Document::followQuickCheck() {
    if (m_quickCheck &&
        (!m_quickCheck->isFinished() ||
         (m_quickCheck->state() != kestrin::DatabaseFileState::Sound && anotherEventLoopRuns()))) {
        if (!m_quickCheckTimer.isActive()) {
            m_quickCheckTimer.start();
        }
        return;
    }
    m_quickCheckTimer.stop();
    awaitQuickCheck();
}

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

void Document::closeCurrentProductionDatabase() {
    if (!m_production) {
        return;
    }
    m_writeRefusal.reset();
    m_checkRefusal.reset();
    const int result = m_production->closeDatabase();
    if (result != SQLITE_OK) {
        qCWarning(lcTarvo).noquote()
            << QStringLiteral("Error: failed to close database with message '%1'.")
                   .arg(kestrin::sqliteResultMessage(result));
    }
}

void Document::reopenCurrentProductionDatabase() {
    if (!m_production) {
        return;
    }
    kestrin::Connection connection;
    if (!connection.open(m_canonicalPath, m_readOnly ? kestrin::Connection::Mode::ReadOnly
                                                     : kestrin::Connection::Mode::ReadWrite)) {
        return;  // logged by the connection
    }
    m_production->setDatabase(connection.release());
    kestrin::useShortWriteWait(m_production->database());
}

void Document::close() {
    if (m_closed && !m_production && m_windows.isEmpty()) {
        Q_EMIT closed(this);
        return;
    }
    m_closed = true;
    m_quickCheckTimer.stop();
    m_fullCheckTimer.stop();
    m_quickCheck.reset();
    m_afterQuickCheck.clear();
    m_fullCheck.reset();
    closeCurrentProductionDatabase();
    m_lock.reset();
    if (auto* window = dynamic_cast<ProductionWindow*>(mainWindow())) {
        window->setProduction(nullptr);
    }
    // The windows go later; the records they hold need their production until the last is gone.
    const std::shared_ptr<kestrin::Production> keptProduction(std::move(m_production));
    const QList<WindowEntry> windows = m_windows;
    m_windows.clear();
    for (const WindowEntry& entry : windows) {
        QWidget* window = entry.window.data();
        if (!window) {
            continue;
        }
        QObject::connect(window, &QObject::destroyed, [keptProduction] {});
        if (auto* production = dynamic_cast<ProductionWindow*>(window)) {
            production->setWindowShouldClose(true);
        }
        keepFrame(entry);
        window->close();
        window->deleteLater();
    }
    Q_EMIT closed(this);
}

void Document::closeAllWindows() {
    bool closedOne = true;
    while (closedOne) {
        closedOne = false;
        for (qsizetype i = 0; i < m_windows.size(); ++i) {
            const WindowEntry entry = m_windows.at(i);
            if (entry.window && entry.className != QLatin1String(kMainWindowClass)) {
                m_windows.removeAt(i);
                keepFrame(entry);
                m_closedWindows.removeIf(
                    [](const QPointer<QWidget>& gone) { return gone.isNull(); });
                m_closedWindows.append(entry.window);
                entry.window->close();
                closedOne = true;
                break;
            }
        }
    }
}

}  // namespace tarvo
