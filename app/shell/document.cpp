// Opening and closing a production file: what can refuse it, what the open writes into a file it
// may write, its current user and its main window. The file's checks are in
// document_file_check.cpp, its read-only state in document_read_only.cpp, a new file in
// document_new_file.cpp, window routing and menu validation in document_windows.cpp, the
// data-sharing status check in document_sharing.cpp.

#include "app/shell/document.h"

#include "app/shell/application_defaults.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/main_menu.h"
#include "app/shell/production_window.h"
#include "app/shell/window_frames.h"
#include "app/shell/window_registry.h"
#include "app/shell/window_route.h"
#include "kestrin/breakdown/location_repository.h"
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
#include "kestrin/platform/file_lock.h"
#include "kestrin/platform/number_formatter.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/records/participant.h"
#include "kestrin/scenes/episode_writes.h"
#include "kestrin/schema/new_production_file.h"
#include "kestrin/schema/production_file_access.h"
#include "kestrin/settings/production_settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tarvo {

QString Document::damagedFileMessage(const QString& fileName) {
    return Document::tr(
               "The production file “%1” is damaged and can't be opened. It was left as "
               "it is; open a backup copy of it instead.")
        .arg(fileName);
}

namespace {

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

void Document::writeOnOpen() {
    copyMasterShotLooks();
    ensureDefaultEpisode();
    rebindTemporaryUser();
    // Rows in flight stay so: the next publish sends their batch again under its own UUID, which
    // the service may have stored before the job ended with its process.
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
