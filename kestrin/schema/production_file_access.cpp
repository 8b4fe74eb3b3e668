#include "kestrin/schema/production_file_access.h"

#include "kestrin/core/connection.h"
#include "kestrin/core/statement.h"
#include "kestrin/platform/logging.h"
#include "kestrin/schema/foreign_schema_objects.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "kestrin/schema/stored_schema_check.h"

#include <QFile>
#include <QFileInfo>

namespace kestrin {

namespace {

constexpr char kProductionRow[] = "SELECT ProductionUUID FROM tblProduction LIMIT 1";
constexpr char kLiveParticipantsOfUser[] =
    "SELECT COUNT(*) FROM tblParticipant WHERE lower(TarvoSystemUserUUID)=? AND "
    "IFNULL(DeletedFlag,0)=0";

// Whether the file begins as every SQLite database does.
bool hasDatabaseHeader(const QString& path) {
    static const QByteArray kHeader("SQLite format 3\0", 16);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(kHeader.size()) == kHeader;
}

void logDamage(const QString& path, const QString& detail) {
    qCWarning(lcKestrinDatabase).noquote()
        << QStringLiteral("Error: the production file \"%1\" is damaged: %2").arg(path, detail);
}

// The file's state by SQLite's check: a file that is no database at all holds no production.
DatabaseFileState checkedState(DatabaseFileState state, const QString& path,
                               const QString& detail) {
    if (state == DatabaseFileState::Damaged && !hasDatabaseHeader(path)) {
        return DatabaseFileState::Unreadable;
    }
    if (state == DatabaseFileState::Damaged) {
        logDamage(path, detail);
    }
    return state;
}

// Whether a journal or write-ahead log lies beside the file: a write may have been cut off.
bool hasFileBeside(const QString& path) {
    return QFileInfo::exists(path + QLatin1String("-journal")) ||
           QFileInfo::exists(path + QLatin1String("-wal"));
}

// The look at the schema, the production row and the participants on its own connection, after
// or beside SQLite's check of the file.
void lookInside(const QString& path, const QStringList& userUUIDs, FullCheck fullCheck,
                ProductionFileAccess& access) {
    Connection connection;
    if (!connection.open(path, Connection::Mode::ReadOnly)) {
        access.state = DatabaseFileState::Unreadable;
        return;
    }
    const QStringList foreign = foreignSchemaObjects(connection.handle());
    if (!foreign.isEmpty()) {
        logDamage(
            path,
            QStringLiteral("it holds SQL of its own: %1").arg(foreign.join(QStringLiteral("; "))));
        access.state = DatabaseFileState::Damaged;
        access.holdsForeignSchema = true;
        return;
    }
    const QStringList mismatches = storedSchemaMismatches(connection.handle());
    if (!mismatches.isEmpty()) {
        logDamage(path, mismatches.join(QStringLiteral("; ")));
        access.state = DatabaseFileState::Damaged;
        return;
    }
    Statement production;
    Statement participants;
    if (!production.prepare(connection.handle(), kProductionRow) ||
        production.step() != SQLITE_ROW ||
        !participants.prepare(connection.handle(), kLiveParticipantsOfUser)) {
        access.state = DatabaseFileState::Unreadable;
        return;
    }
    access.upgradePending = SchedulingDatabaseTables::storedDatabaseVersion(connection.handle()) <
                            SchedulingDatabaseTables::kCurrentDatabaseVersion;
    // A file too large for the full check by size had the quick one (or has it beside): its
    // caller runs the full one before the first write.
    access.fullCheckPending =
        fullCheck != FullCheck::Now && QFileInfo(path).size() > kFullCheckSizeLimit;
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
}

}  // namespace

ProductionFileAccess inspectProductionFile(const QString& path, const QStringList& userUUIDs,
                                           FullCheck fullCheck) {
    ProductionFileAccess access;
    if (fullCheck == FullCheck::QuickBeside && QFileInfo(path).size() > kFullCheckSizeLimit &&
        !hasFileBeside(path)) {
        access.quickCheck = std::make_unique<BackgroundFileCheck>();
        access.quickCheck->start(path, IntegrityCheck::BySize);
        access.state = DatabaseFileState::Sound;
        lookInside(path, userUUIDs, fullCheck, access);
        // A refusal of a file that fails the check is the check's.
        if (access.state != DatabaseFileState::Sound || !access.participant) {
            const DatabaseFileState checked = awaitQuickCheck(*access.quickCheck, path);
            access.quickCheck.reset();
            if (checked != DatabaseFileState::Sound) {
                access = ProductionFileAccess();
                access.state = checked;
            }
        }
        return access;
    }
    QString detail;
    access.state =
        checkedState(checkDatabaseFile(path, &detail,
                                       fullCheck == FullCheck::Now ? IntegrityCheck::Full
                                                                   : IntegrityCheck::BySize),
                     path, detail);
    if (access.state == DatabaseFileState::Sound) {
        lookInside(path, userUUIDs, fullCheck, access);
    }
    return access;
}

DatabaseFileState awaitQuickCheck(BackgroundFileCheck& check, const QString& path) {
    check.wait();
    return checkedState(check.state(), path, check.detail());
}

}  // namespace kestrin
