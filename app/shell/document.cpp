// Opening, creating and closing a production file, and the data-sharing status check. Window
// routing and menu validation are in document_windows.cpp.

#include "app/shell/document.h"

#include "app/online/account_client.h"
#include "app/shell/app_controller.h"
#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document_controller.h"
#include "app/shell/main_menu.h"
#include "app/shell/production_window.h"
#include "app/shell/window_registry.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/production_settings.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/platform/standard_folders.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/character.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/records/master_shot_look.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/records/shot_look.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/schema/new_production_file.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace tarvo {

namespace {

constexpr int kBusyTimeoutMilliseconds = 5000;

QString storedDefault(const char* key) {
    return kestrin::UserDefaults::standard().stringForKey(QString::fromLatin1(key));
}

// Undeleted participants of a user UUID, compared in lower case.
kestrin::Query participantsOfUser(const QString& userUUID) {
    return kestrin::Query{QStringLiteral("SELECT ParticipantUUID FROM tblParticipant WHERE "
                                         "lower(TarvoSystemUserUUID)=? AND "
                                         "IFNULL(DeletedFlag,0)=0"),
                          {userUUID.toLower()}};
}

// Reads a file without writing to it: whether it is a production file, and whether one of the
// user UUIDs is an undeleted participant. Nothing here can change the file.
struct FileAccess {
    bool readable = false;
    bool participant = false;
};

FileAccess inspectProductionFile(const QString& path, const QStringList& userUUIDs) {
    FileAccess access;
    if (!QFileInfo(path).isFile()) {
        return access;
    }
    sqlite3* database = nullptr;
    const QByteArray name = QFile::encodeName(path);
    if (sqlite3_open_v2(name.constData(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        return access;
    }
    {
        kestrin::Statement production;
        access.readable =
            production.prepare(database, "SELECT ProductionUUID FROM tblProduction LIMIT 1") &&
            production.step() == SQLITE_ROW;
        kestrin::Statement participants;
        if (access.readable &&
            participants.prepare(database,
                                 "SELECT COUNT(*) FROM tblParticipant WHERE "
                                 "lower(TarvoSystemUserUUID)=? AND IFNULL(DeletedFlag,0)=0")) {
            for (const QString& uuid : userUUIDs) {
                if (uuid.isEmpty()) {
                    continue;
                }
                participants.reset();
                participants.bindText(1, uuid.toLower());
                if (participants.step() == SQLITE_ROW && participants.columnInteger(0) > 0) {
                    access.participant = true;
                    break;
                }
            }
        } else {
            access.readable = false;
        }
    }
    sqlite3_close(database);
    return access;
}

}  // namespace

Document::Document(AppController& app, bool startingNewFile, QObject* parent)
    : QObject(parent), m_app(app), m_startingNewFile(startingNewFile) {}

Document::~Document() {
    if (m_production) {
        m_production->closeDatabase();
    }
    for (const QPointer<QWidget>& window : m_windows) {
        delete window.data();
    }
}

QString Document::typeForPath(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String(kFileExtension), Qt::CaseInsensitive) == 0
               ? QString::fromLatin1(kDocumentType)
               : QString();
}

QString Document::baseFileName() const {
    return QFileInfo(m_filePath).completeBaseName();
}

qint64 Document::showDocumentAlert(const QString& name, const QString& title,
                                   const QString& message, const QString& button1,
                                   const QString& button2, qint64 defaultButton) {
    AlertViewController alert(name, title, message, button1, button2, QString(), defaultButton, 1);
    alert.setDelegate(this);
    return alert.runModal(mainWindow());
}

Document::ReadResult Document::refuse(ReadResult result, const QString& title,
                                      const QString& message) {
    m_closed = true;
    showDocumentAlert(AlertViewController::kMessageOnly, title, message);
    return result;
}

Document::ReadResult Document::readFromPath(const QString& path, const QString& typeName) {
    if (typeName.toLower() != QLatin1String(kDocumentType)) {
        return ReadResult::WrongType;
    }
    m_filePath = QFileInfo(path).absoluteFilePath();

    // Who may open the file is settled before anything writes to it.
    const QString user = storedDefault(TRTarvoSystemUserUUID).toLower();
    const QString temporaryUser = storedDefault(TRTempTarvoSystemUserUUID).toLower();
    if (m_app.currentUserTarvoSystemUserUUID().isEmpty() && temporaryUser.isEmpty()) {
        m_closed = true;
        showDocumentAlert(QStringLiteral("loginFirst"), tr("Open File"),
                          tr("In order to determine your permissions in this file, please log in "
                             "to the Tarvo System first. After logging in, reopen the file."));
        QTimer::singleShot(0, &m_app, [app = &m_app] { app->loginToTarvoSystem(); });
        return ReadResult::LoginRequired;
    }
    QStringList candidates;
    if (!user.isEmpty()) {
        candidates << user;
    }
    if (!temporaryUser.isEmpty()) {
        candidates << temporaryUser;
    }
    const FileAccess access = inspectProductionFile(m_filePath, candidates);
    if (!access.readable) {
        return refuse(ReadResult::Unreadable, tr("Open Project"),
                      tr("The file “%1” can't be read as a Tarvo production.")
                          .arg(QFileInfo(path).fileName()));
    }
    if (!access.participant) {
        return refuse(ReadResult::NotAParticipant, tr("Open Project"),
                      QStringLiteral("You are not a user in this project."));
    }

    if (!openProduction(m_filePath)) {
        return refuse(ReadResult::Unreadable, tr("Open Project"),
                      tr("The file “%1” can't be read as a Tarvo production.")
                          .arg(QFileInfo(path).fileName()));
    }
    copyMasterShotLooks();
    setReportMenuTicks();
    ensureDefaultEpisode();
    rebindTemporaryUser();
    setCurrentUserForCurrentProduction();
    if (!m_production->currentUser()) {
        closeCurrentProductionDatabase();
        m_production.reset();
        return refuse(ReadResult::NotAParticipant, tr("Open Project"),
                      QStringLiteral("You are not a user in this project."));
    }
    if (m_app.hasInternetConnection() && !m_production->publishedDate().isEmpty() &&
        m_production->currentUser()->fileCreatorFlag() == 0) {
        startDataSharingStatusCheck();
    }
    return ReadResult::Opened;
}

bool Document::openProduction(const QString& path) {
    QString error;
    kestrin::SchemaUpdateResult schema = kestrin::SchemaUpdateResult::Current;
    m_production = kestrin::openProductionFile(path, false, &schema, &error);
    if (!m_production) {
        return false;
    }
    const QString fileName = QFileInfo(path).fileName();
    if (schema == kestrin::SchemaUpdateResult::NewerThanProgram) {
        showDocumentAlert(AlertViewController::kMessageOnly, tr("Open Project"),
                          tr("“%1” was saved by a newer version of Tarvo. It is opened without "
                             "changing its format; data that this version does not know is not "
                             "shown.")
                              .arg(fileName));
    } else if (schema == kestrin::SchemaUpdateResult::StepFailed) {
        showDocumentAlert(AlertViewController::kMessageOnly, tr("Open Project"),
                          tr("“%1” could not be fully brought up to date. It is opened as it is, "
                             "and the update is tried again the next time it opens.")
                              .arg(fileName));
    }
    return true;
}

void Document::copyMasterShotLooks() {
    kestrin::Production& production = *m_production;
    kestrin::Statement count;
    if (!count.prepare(production.database(),
                       "SELECT COUNT(*) FROM tblShotLook WHERE IFNULL(DeletedFlag,0)=0") ||
        count.step() != SQLITE_ROW || count.columnInteger(0) > 0) {
        return;
    }
    kestrin::MasterData* master = m_app.masterData();
    if (!master) {
        return;
    }
    kestrin::RecordList<kestrin::MasterShotLook> masters;
    kestrin::retainRecords(*master, masters,
                           kestrin::Query{QStringLiteral("SELECT MasterShotLookUUID FROM "
                                                         "tblMasterShotLook WHERE "
                                                         "IFNULL(DeletedFlag,0)=0"),
                                          {}});
    for (const auto& masterLook : masters) {
        kestrin::ShotLook look;
        look.setShotLookUUID(masterLook->masterShotLookUUID());
        look.setTitle(masterLook->title());
        look.setSortOrder(masterLook->sortOrder());
        look.setProductionUUID(production.productionUUID());
        look.insertIntoDatabase(production, false);
    }
    kestrin::releaseRecords(*master, masters, false);
}

void Document::setReportMenuTicks() {
    const bool departmentsOnly =
        kestrin::settingValueForKey(*m_production,
                                    QString::fromLatin1(TRScheduleReportDepartmentsOnly)) ==
        QLatin1String("Y");
    if (QAction* item = m_app.mainMenu().item(QStringLiteral("mnuRSDepartmentsOnly"))) {
        item->setChecked(departmentsOnly);
    }
    if (QAction* item = m_app.mainMenu().item(QStringLiteral("mnuRSParticipantName"))) {
        item->setChecked(!departmentsOnly);
    }
}

void Document::ensureDefaultEpisode() {
    kestrin::Production& production = *m_production;
    kestrin::RecordList<kestrin::Episode> episodes;
    kestrin::retainRecordsAll(production, episodes);
    const bool hasEpisode = !episodes.empty();
    kestrin::releaseRecords(production, episodes, false);
    if (hasEpisode) {
        return;
    }
    QString mainUnitUUID;
    kestrin::Statement unit;
    if (unit.prepare(production.database(),
                     "SELECT UnitUUID FROM tblUnit WHERE MainUnitFlag=1 AND "
                     "IFNULL(DeletedFlag,0)=0 LIMIT 1") &&
        unit.step() == SQLITE_ROW) {
        mainUnitUUID = unit.columnText(0);
    }
    kestrin::Episode episode;
    episode.setProductionUUID(production.productionUUID());
    episode.setEpisodeNumber(QStringLiteral("1"));
    episode.setUnitUUID(mainUnitUUID);
    episode.setSortOrder(1);
    episode.insertIntoDatabase(production, true);

    // The script revisions and characters move into the new episode through their records, so
    // each move is logged like any other change.
    kestrin::RecordList<kestrin::ScriptRevision> revisions;
    kestrin::retainRecords(production, revisions,
                           kestrin::Query{QStringLiteral("SELECT ScriptRevisionUUID FROM "
                                                         "tblScriptRevision"),
                                          {}});
    for (const auto& revision : revisions) {
        revision->setEpisodeUUID(episode.episodeUUID());
        revision->save();
    }
    kestrin::releaseRecords(production, revisions, false);
    kestrin::RecordList<kestrin::Character> characters;
    kestrin::retainRecords(
        production, characters,
        kestrin::Query{QStringLiteral("SELECT CharacterUUID FROM tblCharacter"), {}});
    for (const auto& character : characters) {
        character->setEpisodeUUID(episode.episodeUUID());
        character->save();
    }
    kestrin::releaseRecords(production, characters, false);
}

void Document::rebindTemporaryUser() {
    const QString user = storedDefault(TRTarvoSystemUserUUID);
    const QString temporaryUser = storedDefault(TRTempTarvoSystemUserUUID);
    if (user.isEmpty() || temporaryUser.isEmpty()) {
        return;
    }
    kestrin::Production& production = *m_production;
    kestrin::RecordList<kestrin::Participant> participants;
    kestrin::retainRecords(production, participants, participantsOfUser(temporaryUser));
    if (!participants.empty()) {
        const auto& participant = participants.front();
        const QString participantUUID = participant->participantUUID();
        participant->setTarvoSystemUserUUID(user);
        // A master database without the user's master participant gets one; it is never assumed.
        m_app.ensureMasterParticipant();
        if (kestrin::MasterData* master = m_app.masterData()) {
            kestrin::RecordList<kestrin::MasterParticipant> masters;
            kestrin::retainRecords(
                *master, masters,
                kestrin::Query{QStringLiteral("SELECT MasterParticipantUUID FROM "
                                              "tblMasterParticipant WHERE "
                                              "lower(TarvoSystemUserUUID)=? AND "
                                              "IFNULL(DeletedFlag,0)=0"),
                               {user.toLower()}});
            if (!masters.empty()) {
                participant->copyFromTwin(*masters.front());
            }
            kestrin::releaseRecords(*master, masters, false);
        }
        participant->setParticipantUUID(participantUUID);
        participant->save();
    }
    kestrin::releaseRecords(production, participants, false);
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
    kestrin::Production& production = *m_production;
    kestrin::RecordList<kestrin::Participant> participants;
    kestrin::retainRecords(production, participants, participantsOfUser(userUUID));
    if (participants.empty()) {
        return;
    }
    // The use counted for the first participant stays with the current user.
    production.setCurrentUser(participants.front());
    participants.erase(participants.begin());
    kestrin::releaseRecords(production, participants, false);

    m_permissionsDepartmentUUID = production.currentUser()->departmentUUID();
    if (m_permissionsDepartmentUUID.isEmpty()) {
        kestrin::RecordList<kestrin::UnitParticipant> unitParticipants;
        kestrin::retainRecords(
            production, unitParticipants,
            kestrin::Query{QStringLiteral("SELECT up.UnitParticipantUUID FROM tblUnitParticipant "
                                          "up LEFT JOIN tblUnit u ON u.UnitUUID=up.UnitUUID "
                                          "WHERE up.ParticipantUUID=? AND "
                                          "IFNULL(up.DeletedFlag,0)=0 ORDER BY u.SortOrder, "
                                          "u.Title"),
                           {production.currentUser()->participantUUID()}});
        if (!unitParticipants.empty()) {
            m_permissionsDepartmentUUID = unitParticipants.front()->departmentUUID();
        }
        kestrin::releaseRecords(production, unitParticipants, false);
    }
}

bool Document::makeWindowControllers() {
    if (m_closed) {
        return false;
    }
    if (m_app.currentUserTarvoSystemUserUUID().isEmpty() &&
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
        QTimer::singleShot(0, &m_app, [app = &m_app] { app->loginToTarvoSystem(); });
        close();
        return false;
    }
    if (!m_startingNewFile) {
        const auto user = m_production ? m_production->currentUser() : nullptr;
        if (!user || user->deletedFlag() != 0) {
            showDocumentAlert(QStringLiteral("notParticipant"), tr("Open File"),
                              tr("You are not an authorized participant in this file."));
            close();
            return false;
        }
    }
    QWidget* window = WindowRegistry::shared().instantiate(
        QStringLiteral("Document"), QStringLiteral("scenesWindowController"), this);
    if (!window) {
        close();
        return false;
    }
    window->setProperty("tarvoWindowClass", QString::fromLatin1(kMainWindowClass));
    addWindowController(window);
    if (m_startingNewFile) {
        window->setWindowTitle(tr("Untitled - Script"));
    } else if (auto* production = dynamic_cast<ProductionWindow*>(window)) {
        production->setProduction(m_production.get());
    }
    window->show();
    return true;
}

void Document::getFileNameForNewFile() {
    QWidget* window = mainWindow();
    if (window) {
        window->show();
        window->raise();
    }
    auto* panel = new QFileDialog(window, tr("Start a New Production"));
    panel->setObjectName(QStringLiteral("newProductionPanel"));
    panel->setAcceptMode(QFileDialog::AcceptSave);
    panel->setFileMode(QFileDialog::AnyFile);
    panel->setNameFilter(tr("Tarvo Productions (*.tarvo)"));
    panel->setDefaultSuffix(QString::fromLatin1(kFileExtension));
    panel->setDirectory(kestrin::documentsFolder());
    panel->selectFile(QStringLiteral("New Production.tarvo"));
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
    Document* holder = m_app.documentController().documentForPath(path);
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

    // The new file is built beside the chosen one and moved over it only once complete, so a
    // failure leaves an existing file as it was.
    const QString building = path + QStringLiteral(".new");
    QFile::remove(building);
    kestrin::NewProductionOptions options;
    options.title = QFileInfo(path).completeBaseName();
    options.productionType = m_app.startingNewProjectOfType();
    options.creator.tarvoSystemUserUUID = m_app.currentUserTarvoSystemUserUUID().toLower();
    options.masterData = m_app.masterData();
    options.replaceExistingFile = true;
    QString error;
    std::unique_ptr<kestrin::Production> created =
        kestrin::createNewProductionFile(building, options, &error);
    if (!created) {
        showDocumentAlert(AlertViewController::kMessageOnly, tr("New Production"),
                          tr("The new production could not be created.\n%1").arg(error));
        return false;
    }
    created->closeDatabase();
    created.reset();
    if (std::rename(QFile::encodeName(building).constData(), QFile::encodeName(path).constData()) !=
        0) {
        QFile::remove(building);
        showDocumentAlert(
            AlertViewController::kMessageOnly, tr("New Production"),
            tr("The new production could not be saved as “%1”.").arg(QFileInfo(path).fileName()));
        return false;
    }
    m_filePath = path;
    if (!openProduction(path)) {
        showDocumentAlert(AlertViewController::kMessageOnly, tr("New Production"),
                          tr("The new production could not be opened."));
        return false;
    }
    setCurrentUserForCurrentProduction();
    if (auto* window = dynamic_cast<ProductionWindow*>(mainWindow())) {
        window->setProduction(m_production.get());
    }
    m_app.documentController().noteNewRecentDocumentPath(path);
    return true;
}

void Document::closeCurrentProductionDatabase() {
    if (!m_production) {
        return;
    }
    const int result = m_production->closeDatabase();
    if (result != SQLITE_OK) {
        qCWarning(lcTarvo, "Error: failed to close database with message '%s'.",
                  sqlite3_errstr(result));
    }
}

void Document::reopenCurrentProductionDatabase() {
    if (!m_production) {
        return;
    }
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(m_filePath).constData(), &database, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK) {
        qCWarning(lcTarvo, "Error: %s", sqlite3_errmsg(database));
        sqlite3_close(database);
        return;
    }
    sqlite3_busy_timeout(database, kBusyTimeoutMilliseconds);
    m_production->setDatabase(database);
}

void Document::close() {
    if (m_closed && !m_production && m_windows.isEmpty()) {
        Q_EMIT closed(this);
        return;
    }
    m_closed = true;
    closeCurrentProductionDatabase();
    if (auto* window = dynamic_cast<ProductionWindow*>(mainWindow())) {
        window->setProduction(nullptr);
    }
    m_production.reset();
    const QList<QPointer<QWidget>> windows = m_windows;
    m_windows.clear();
    for (const QPointer<QWidget>& window : windows) {
        if (!window) {
            continue;
        }
        if (auto* production = dynamic_cast<ProductionWindow*>(window.data())) {
            production->setWindowShouldClose(true);
        }
        window->close();
        window->deleteLater();
    }
    Q_EMIT closed(this);
}

void Document::closeAllWindows() {
    bool closedOne = true;
    while (closedOne) {
        closedOne = false;
        for (const QPointer<QWidget>& window : m_windows) {
            if (window && window->property("tarvoWindowClass").toString() !=
                              QLatin1String(kMainWindowClass)) {
                window->close();
                m_windows.removeAll(window);
                closedOne = true;
                break;
            }
        }
    }
}

void Document::startDataSharingStatusCheck() {
    if (!m_production || !m_production->currentUser()) {
        return;
    }
    m_app.accountClient().sharingStatusAsync(
        this, m_production->productionUUID(), m_production->currentUser()->participantUUID(),
        [this](const SharingStatusResult& result) {
            if (result.succeeded() &&
                (result.status == QLatin1String("6") || result.status == QLatin1String("7"))) {
                sharingWithdrawn(result.status);
            }
        });
}

QString Document::writeBackupCopy() {
    if (!m_production || !m_production->database()) {
        return {};
    }
    const QFileInfo file(m_filePath);
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    const QString path = file.absoluteDir().filePath(
        QStringLiteral("%1 (Backup %2).%3").arg(file.completeBaseName(), stamp, file.suffix()));
    sqlite3* target = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &target,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(target);
        return {};
    }
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", m_production->database(), "main");
    int result = SQLITE_ERROR;
    if (backup) {
        sqlite3_backup_step(backup, -1);
        result = sqlite3_backup_finish(backup);
    } else {
        result = sqlite3_errcode(target);
    }
    sqlite3_close(target);
    if (result != SQLITE_OK) {
        qCWarning(lcTarvo, "Error: %s", sqlite3_errstr(result));
        QFile::remove(path);
        return {};
    }
    return path;
}

QString Document::sharingWithdrawn(const QString& status) {
    if (m_closed || !m_production || !mainWindow()) {
        return {};
    }
    showDocumentAlert(AlertViewController::kMessageOnly, tr("Data Sharing"),
                      QStringLiteral("Data sharing has been cancelled for this project."));
    const bool removeFile = status == QLatin1String("7");
    const qint64 answer =
        removeFile
            ? showDocumentAlert(QStringLiteral("confirmRemoveFile"), tr("Data Sharing"),
                                tr("This project has been removed from data sharing. Remove "
                                   "“%1” from this computer? A backup copy is kept beside it.")
                                    .arg(QFileInfo(m_filePath).fileName()),
                                tr("Remove File"), tr("Keep File"), 2)
            : showDocumentAlert(QStringLiteral("confirmUnshare"), tr("Data Sharing"),
                                tr("Make “%1” an unshared production? The changes waiting to "
                                   "be sent are discarded. A backup copy is kept beside it.")
                                    .arg(QFileInfo(m_filePath).fileName()),
                                tr("Make Unshared"), tr("Not Now"), 2);
    if (answer != 1 || m_closed || !m_production) {
        return {};
    }
    const QString backup = writeBackupCopy();
    if (backup.isEmpty()) {
        showDocumentAlert(AlertViewController::kMessageOnly, tr("Data Sharing"),
                          tr("No backup copy could be written, so the file was left as it is."));
        return {};
    }
    if (removeFile) {
        closeCurrentProductionDatabase();
        QFile::remove(m_filePath);
        close();
        return backup;
    }
    kestrin::Production& production = *m_production;
    kestrin::RecordList<kestrin::Participant> sharing;
    kestrin::retainRecords(
        production, sharing,
        kestrin::Query{QStringLiteral("SELECT ParticipantUUID FROM tblParticipant WHERE "
                                      "IFNULL(DataSharingStatus,0)<>0 AND "
                                      "IFNULL(FileCreatorFlag,0)=0 AND IFNULL(DeletedFlag,0)=0"),
                       {}});
    for (const auto& participant : sharing) {
        participant->setDataSharingStatus(0);
        participant->save();
    }
    kestrin::releaseRecords(production, sharing, false);
    kestrin::executeStatement(production.database(), "DELETE FROM tblDataChangeLog");
    production.setPublishedDate(QString());
    production.save();
    if (auto* window = dynamic_cast<ProductionWindow*>(mainWindow())) {
        window->clearDataSharingIndicators();
    }
    return backup;
}

void Document::alertViewControllerDidClickButton(AlertViewController* alert, qint64 button) {
    Q_UNUSED(alert);
    Q_UNUSED(button);
}

}  // namespace tarvo
