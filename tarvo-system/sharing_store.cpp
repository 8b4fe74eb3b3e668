// Invitations live in tblInvitation, one row per production and participant (keys lower-cased);
// the sharing status the service reports stays in the account store's tblSharingParticipant, so
// an invitation, an acceptance and a removal each change both in one transaction.

#include "tarvo-system/sharing_store.h"

#include <sqlite3.h>

#include <string>

#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "tarvo-system/system_logging.h"

namespace tarvo::system {

namespace {

constexpr qint64 kStatusInvited = 2;
constexpr qint64 kStatusSharing = 3;
constexpr qint64 kStatusRevoked = 4;
constexpr qint64 kStatusProjectRemoved = 7;

constexpr const char* kCreateSharingTables[] = {
    "CREATE TABLE IF NOT EXISTS tblInvitation ("
    "ProductionUUID TEXT NOT NULL, ParticipantUUID TEXT NOT NULL, ProductionName TEXT, "
    "InviterUserUUID TEXT NOT NULL, FirstName TEXT, LastName TEXT, EmailAddress TEXT, Title TEXT, "
    "InvitedUTC TEXT NOT NULL, AcceptedParticipantText TEXT, AcceptedUserUUID TEXT, "
    "AcceptedUTC TEXT, RemovedFlag INTEGER NOT NULL DEFAULT 0, "
    "PRIMARY KEY (ProductionUUID, ParticipantUUID))",
    "CREATE INDEX IF NOT EXISTS idxInvitationAccount ON tblInvitation (AcceptedUserUUID)",
    "CREATE TABLE IF NOT EXISTS tblContactChange ("
    "UserUUID TEXT PRIMARY KEY NOT NULL, ChangedUTC TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS tblSharedProduction ("
    "ProductionUUID TEXT PRIMARY KEY NOT NULL, OwnerUserUUID TEXT NOT NULL, "
    "ClaimedUTC TEXT NOT NULL DEFAULT (datetime('now')))",
    // Productions their creators registered, with the names the creators gave them.
    "CREATE TABLE IF NOT EXISTS tblRegisteredProduction ("
    "ProductionUUID TEXT PRIMARY KEY NOT NULL, ProductionName TEXT NOT NULL, "
    "CreatorUserUUID TEXT NOT NULL, CreatorParticipantUUID TEXT NOT NULL, "
    "CreatorFirstName TEXT, CreatorLastName TEXT, RegisteredUTC TEXT NOT NULL, "
    "LastScheduledDate TEXT)",
    // A file from before owners were kept: a production's first inviter owns it.
    "INSERT OR IGNORE INTO tblSharedProduction (ProductionUUID, OwnerUserUUID) "
    "SELECT ProductionUUID, InviterUserUUID FROM tblInvitation ORDER BY InvitedUTC, rowid",
};

// Every live participant of every production: owners, and the accounts whose accepted
// invitation stands.
constexpr char kLiveParticipantsSql[] =
    "WITH membership (ProductionUUID, UserUUID) AS ("
    "SELECT ProductionUUID, OwnerUserUUID FROM tblSharedProduction UNION "
    "SELECT ProductionUUID, lower(AcceptedUserUUID) FROM tblInvitation "
    "WHERE AcceptedUserUUID IS NOT NULL AND RemovedFlag = 0) ";

// The accounts of one production's live participants.
constexpr char kMembersSql[] = "SELECT UserUUID FROM membership WHERE ProductionUUID = ?1";

// A statement around the members' select.
std::string aroundMembers(const char* before, const char* after) {
    std::string sql(kLiveParticipantsSql);
    sql.append(before);
    sql.append(kMembersSql);
    sql.append(after);
    return sql;
}

}  // namespace

bool SharingStore::logError() const {
    qCWarning(lcTarvoSystem, "Error: %s", qUtf8Printable(kestrin::sqliteMessage(m_database)));
    return false;
}

bool SharingStore::createTables() {
    for (const char* sql : kCreateSharingTables) {
        if (kestrin::executeStatement(m_database, sql) != SQLITE_DONE) {
            return logError();
        }
    }
    return true;
}

QString SharingStore::owner(const QString& productionUUID) {
    kestrin::Statement select(
        m_database, "SELECT OwnerUserUUID FROM tblSharedProduction WHERE ProductionUUID = ?");
    select.bindText(1, productionUUID.toLower());
    return select.step() == SQLITE_ROW ? select.columnText(0) : QString();
}

bool SharingStore::claim(const QString& productionUUID, const QString& userUUID) {
    if (productionUUID.isEmpty() || userUUID.isEmpty()) {
        return false;
    }
    kestrin::Statement insert(m_database,
                              "INSERT OR IGNORE INTO tblSharedProduction (ProductionUUID, "
                              "OwnerUserUUID) VALUES (?, ?)");
    insert.bindText(1, productionUUID.toLower());
    insert.bindText(2, userUUID.toLower());
    if (insert.step() != SQLITE_DONE) {
        return logError();
    }
    return owner(productionUUID) == userUUID.toLower();
}

SharingStore::InviteResult SharingStore::invite(const Invitation& invitation) {
    kestrin::Transaction transaction(m_database);
    if (!transaction.isOpen()) {
        return InviteResult::Failed;
    }
    const QString production = invitation.productionUUID.toLower();
    const QString participant = invitation.participantUUID.toLower();
    kestrin::Statement status(m_database,
                              "SELECT DataSharingStatus FROM tblSharingParticipant "
                              "WHERE ProductionUUID = ? AND ParticipantUUID = ?");
    status.bindText(1, production);
    status.bindText(2, participant);
    const int step = status.step();
    if (step == SQLITE_ROW && status.columnInteger(0) == kStatusSharing) {
        return InviteResult::AlreadySharing;
    }
    if (step != SQLITE_ROW && step != SQLITE_DONE) {
        logError();
        return InviteResult::Failed;
    }
    kestrin::Statement upsert(
        m_database,
        "INSERT INTO tblInvitation (ProductionUUID, ParticipantUUID, ProductionName, "
        "InviterUserUUID, FirstName, LastName, EmailAddress, Title, InvitedUTC) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, datetime('now')) "
        "ON CONFLICT (ProductionUUID, ParticipantUUID) DO UPDATE SET "
        "ProductionName = excluded.ProductionName, InviterUserUUID = excluded.InviterUserUUID, "
        "FirstName = excluded.FirstName, LastName = excluded.LastName, "
        "EmailAddress = excluded.EmailAddress, Title = excluded.Title, "
        "InvitedUTC = excluded.InvitedUTC, AcceptedParticipantText = NULL, "
        "AcceptedUserUUID = NULL, AcceptedUTC = NULL, RemovedFlag = 0");
    int n = 1;
    upsert.bindText(n++, production);
    upsert.bindText(n++, participant);
    upsert.bindText(n++, invitation.productionName);
    upsert.bindText(n++, invitation.inviterUserUUID.toLower());
    upsert.bindText(n++, invitation.firstName);
    upsert.bindText(n++, invitation.lastName);
    upsert.bindText(n++, invitation.emailAddress);
    upsert.bindText(n++, invitation.title);
    kestrin::Statement invited(
        m_database,
        "INSERT INTO tblSharingParticipant (ProductionUUID, ParticipantUUID, DataSharingStatus) "
        "VALUES (?, ?, ?) ON CONFLICT (ProductionUUID, ParticipantUUID) "
        "DO UPDATE SET DataSharingStatus = excluded.DataSharingStatus");
    invited.bindText(1, production);
    invited.bindText(2, participant);
    invited.bindInteger(3, kStatusInvited);
    if (upsert.step() != SQLITE_DONE || invited.step() != SQLITE_DONE) {
        logError();
        return InviteResult::Failed;
    }
    return transaction.commit() ? InviteResult::Invited : InviteResult::Failed;
}

bool SharingStore::accept(const QString& productionUUID, const QString& participantText,
                          const QString& userUUID) {
    kestrin::Transaction transaction(m_database);
    kestrin::Statement update(
        m_database,
        "UPDATE tblInvitation SET AcceptedParticipantText = ?, AcceptedUserUUID = ?, "
        "AcceptedUTC = datetime('now'), RemovedFlag = 0 "
        "WHERE ProductionUUID = ? AND ParticipantUUID = ?");
    update.bindText(1, participantText);
    update.bindText(2, userUUID);
    update.bindText(3, productionUUID.toLower());
    update.bindText(4, participantText.toLower());
    if (!transaction.isOpen() || update.step() != SQLITE_DONE) {
        return logError();
    }
    if (sqlite3_changes(m_database) == 0) {
        return false;
    }
    kestrin::Statement sharing(m_database,
                               "UPDATE tblSharingParticipant SET DataSharingStatus = ? "
                               "WHERE ProductionUUID = ? AND ParticipantUUID = ?");
    sharing.bindInteger(1, kStatusSharing);
    sharing.bindText(2, productionUUID.toLower());
    sharing.bindText(3, participantText.toLower());
    if (sharing.step() != SQLITE_DONE) {
        return logError();
    }
    return transaction.commit();
}

std::optional<QStringList> SharingStore::acceptedSince(const QString& productionUUID,
                                                       const QString& sinceUTC) {
    kestrin::Statement select(m_database,
                              "SELECT AcceptedParticipantText, AcceptedUserUUID FROM tblInvitation "
                              "WHERE ProductionUUID = ? AND AcceptedUTC > ? AND RemovedFlag = 0 "
                              "ORDER BY AcceptedUTC, ParticipantUUID");
    select.bindText(1, productionUUID.toLower());
    select.bindText(2, sinceUTC);
    QStringList pairs;
    int step = SQLITE_ROW;
    while ((step = select.step()) == SQLITE_ROW) {
        pairs << select.columnText(0) << select.columnText(1);
    }
    if (step != SQLITE_DONE) {
        logError();
        return std::nullopt;
    }
    return pairs;
}

std::optional<QStringList> SharingStore::contactChangesSince(const QString& productionUUID,
                                                             const QString& sinceUTC) {
    static const std::string sql = aroundMembers(
        "SELECT a.UserUUID FROM tblAccount a LEFT JOIN tblContactChange c ON "
        "c.UserUUID = a.UserUUID WHERE a.UserUUID IN (",
        ") AND COALESCE(c.ChangedUTC, a.CreatedUTC) > ?2 ORDER BY a.UserUUID");
    kestrin::Statement select(m_database, sql);
    select.bindText(1, productionUUID.toLower());
    select.bindText(2, sinceUTC);
    QStringList accounts;
    int step = SQLITE_ROW;
    while ((step = select.step()) == SQLITE_ROW) {
        accounts << select.columnText(0);
    }
    if (step != SQLITE_DONE) {
        logError();
        return std::nullopt;
    }
    return accounts;
}

bool SharingStore::isMember(const QString& productionUUID, const QString& userUUID) {
    if (productionUUID.isEmpty() || userUUID.isEmpty()) {
        return false;
    }
    static const std::string sql = aroundMembers("SELECT 1 FROM (", ") WHERE UserUUID = ?2");
    kestrin::Statement select(m_database, sql);
    select.bindText(1, productionUUID.toLower());
    select.bindText(2, userUUID.toLower());
    return select.step() == SQLITE_ROW;
}

bool SharingStore::hasInvitation(const QString& productionUUID, const QString& participantUUID) {
    kestrin::Statement select(
        m_database, "SELECT 1 FROM tblInvitation WHERE ProductionUUID = ? AND ParticipantUUID = ?");
    select.bindText(1, productionUUID.toLower());
    select.bindText(2, participantUUID.toLower());
    return select.step() == SQLITE_ROW;
}

bool SharingStore::isParticipantAccount(const QString& productionUUID,
                                        const QString& participantUUID, const QString& userUUID,
                                        bool evenRemoved) {
    if (userUUID.isEmpty()) {
        return false;
    }
    kestrin::Statement select(m_database,
                              "SELECT 1 FROM tblInvitation WHERE ProductionUUID = ? AND "
                              "ParticipantUUID = ? AND lower(AcceptedUserUUID) = ? AND "
                              "(RemovedFlag = 0 OR ?)");
    select.bindText(1, productionUUID.toLower());
    select.bindText(2, participantUUID.toLower());
    select.bindText(3, userUUID.toLower());
    select.bindInteger(4, evenRemoved ? 1 : 0);
    return select.step() == SQLITE_ROW;
}

bool SharingStore::mayManage(const QString& productionUUID, const QString& participantUUID,
                             const QString& userUUID) {
    const QString productionOwner = owner(productionUUID);
    return (!productionOwner.isEmpty() && productionOwner == userUUID.toLower()) ||
           isParticipantAccount(productionUUID, participantUUID, userUUID, false);
}

bool SharingStore::shareAProduction(const QString& userUUID, const QString& otherUserUUID) {
    static const std::string sql = std::string(kLiveParticipantsSql) +
                                   "SELECT 1 FROM membership a JOIN membership b ON "
                                   "a.ProductionUUID = b.ProductionUUID "
                                   "WHERE a.UserUUID = ? AND b.UserUUID = ? LIMIT 1";
    kestrin::Statement select(m_database, sql);
    select.bindText(1, userUUID.toLower());
    select.bindText(2, otherUserUUID.toLower());
    return !userUUID.isEmpty() && select.step() == SQLITE_ROW;
}

SharingStore::RemoveResult SharingStore::remove(const QString& productionUUID,
                                                const QString& participantUUID) {
    kestrin::Transaction transaction(m_database);
    kestrin::Statement update(m_database,
                              "UPDATE tblInvitation SET RemovedFlag = 1 "
                              "WHERE ProductionUUID = ? AND ParticipantUUID = ?");
    update.bindText(1, productionUUID.toLower());
    update.bindText(2, participantUUID.toLower());
    if (!transaction.isOpen() || update.step() != SQLITE_DONE) {
        logError();
        return RemoveResult::Failed;
    }
    if (sqlite3_changes(m_database) == 0) {
        return RemoveResult::Unknown;
    }
    kestrin::Statement sharing(m_database,
                               "UPDATE tblSharingParticipant SET DataSharingStatus = ? "
                               "WHERE ProductionUUID = ? AND ParticipantUUID = ?");
    sharing.bindInteger(1, kStatusRevoked);
    sharing.bindText(2, productionUUID.toLower());
    sharing.bindText(3, participantUUID.toLower());
    if (sharing.step() != SQLITE_DONE) {
        logError();
        return RemoveResult::Failed;
    }
    return transaction.commit() ? RemoveResult::Removed : RemoveResult::Failed;
}

bool SharingStore::endSharing(const QString& productionUUID) {
    kestrin::Transaction transaction(m_database);
    kestrin::Statement invitations(
        m_database, "UPDATE tblInvitation SET RemovedFlag = 1 WHERE ProductionUUID = ?");
    invitations.bindText(1, productionUUID.toLower());
    kestrin::Statement statuses(m_database,
                                "UPDATE tblSharingParticipant SET DataSharingStatus = ? "
                                "WHERE ProductionUUID = ?");
    statuses.bindInteger(1, kStatusProjectRemoved);
    statuses.bindText(2, productionUUID.toLower());
    if (!transaction.isOpen() || invitations.step() != SQLITE_DONE ||
        statuses.step() != SQLITE_DONE) {
        return logError();
    }
    return transaction.commit() || logError();
}

bool SharingStore::rename(const QString& productionUUID, const QString& participantUUID,
                          const QString& firstName, const QString& lastName,
                          const QString& emailAddress) {
    kestrin::Statement update(m_database,
                              "UPDATE tblInvitation SET FirstName = ?, LastName = ?, "
                              "EmailAddress = ? WHERE ProductionUUID = ? AND ParticipantUUID = ?");
    update.bindText(1, firstName);
    update.bindText(2, lastName);
    update.bindText(3, emailAddress);
    update.bindText(4, productionUUID.toLower());
    update.bindText(5, participantUUID.toLower());
    if (update.step() != SQLITE_DONE) {
        return logError();
    }
    return sqlite3_changes(m_database) > 0;
}

bool SharingStore::contactChanged(const QString& userUUID) {
    kestrin::Statement upsert(m_database,
                              "INSERT INTO tblContactChange (UserUUID, ChangedUTC) "
                              "VALUES (?, datetime('now')) ON CONFLICT (UserUUID) "
                              "DO UPDATE SET ChangedUTC = excluded.ChangedUTC");
    upsert.bindText(1, userUUID.toLower());
    if (upsert.step() != SQLITE_DONE) {
        return logError();
    }
    return true;
}

std::optional<QList<SharingStore::SharedProduction>> SharingStore::productionsOf(
    const QString& userUUID) {
    static const std::string sql =
        std::string(kLiveParticipantsSql) +
        "SELECT m.ProductionUUID, COALESCE((SELECT r.ProductionName FROM "
        "tblRegisteredProduction r WHERE r.ProductionUUID = m.ProductionUUID AND "
        "r.ProductionName <> ''), (SELECT i.ProductionName FROM tblInvitation i "
        "WHERE i.ProductionUUID = m.ProductionUUID AND i.ProductionName <> '' "
        "ORDER BY i.InvitedUTC DESC, i.rowid DESC LIMIT 1)) "
        "FROM membership m WHERE m.UserUUID = ? ORDER BY m.ProductionUUID";
    kestrin::Statement select(m_database, sql);
    select.bindText(1, userUUID.toLower());
    QList<SharedProduction> productions;
    int step = SQLITE_ROW;
    while ((step = select.step()) == SQLITE_ROW) {
        productions.append({select.columnText(0), select.columnText(1)});
    }
    if (step != SQLITE_DONE) {
        logError();
        return std::nullopt;
    }
    return productions;
}

}  // namespace tarvo::system
