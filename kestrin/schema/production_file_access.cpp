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

}  // namespace

ProductionFileAccess inspectProductionFile(const QString& path, const QStringList& userUUIDs,
                                           FullCheck fullCheck) {
    ProductionFileAccess access;
    QString detail;
    access.state = checkDatabaseFile(
        path, &detail, fullCheck == FullCheck::Now ? IntegrityCheck::Full : IntegrityCheck::BySize);
    if (access.state == DatabaseFileState::Damaged && !hasDatabaseHeader(path)) {
        access.state = DatabaseFileState::Unreadable;  // not a database: no production at all
    } else if (access.state == DatabaseFileState::Damaged) {
        logDamage(path, detail);
    }
    if (access.state != DatabaseFileState::Sound) {
        return access;
    }
    Connection connection;
    if (!connection.open(path, Connection::Mode::ReadOnly)) {
        access.state = DatabaseFileState::Unreadable;
        return access;
    }
    const QStringList foreign = foreignSchemaObjects(connection.handle());
    if (!foreign.isEmpty()) {
        logDamage(
            path,
            QStringLiteral("it holds SQL of its own: %1").arg(foreign.join(QStringLiteral("; "))));
        access.state = DatabaseFileState::Damaged;
        access.holdsForeignSchema = true;
        return access;
    }
    const QStringList mismatches = storedSchemaMismatches(connection.handle());
    if (!mismatches.isEmpty()) {
        logDamage(path, mismatches.join(QStringLiteral("; ")));
        access.state = DatabaseFileState::Damaged;
        return access;
    }
    Statement production;
    Statement participants;
    if (!production.prepare(connection.handle(), kProductionRow) ||
        production.step() != SQLITE_ROW ||
        !participants.prepare(connection.handle(), kLiveParticipantsOfUser)) {
        access.state = DatabaseFileState::Unreadable;
        return access;
    }
    access.upgradePending = SchedulingDatabaseTables::storedDatabaseVersion(connection.handle()) <
                            SchedulingDatabaseTables::kCurrentDatabaseVersion;
    // A file too large for the full check by size had the quick one: its caller runs the full
    // one before the first write.
    access.fullCheckPending =
        fullCheck == FullCheck::BeforeFirstWrite && QFileInfo(path).size() > kFullCheckSizeLimit;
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
    return access;
}

}  // namespace kestrin
