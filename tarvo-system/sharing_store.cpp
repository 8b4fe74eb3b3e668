// Invitations live in tblInvitation, one row per production and participant (keys lower-cased);
// the sharing status the service reports stays in the account store's tblSharingParticipant, so
// an invitation, an acceptance and a removal each change both in one transaction.

#include "tarvo-system/sharing_store.h"

#include <QDateTime>
#include <string>
#include <utility>

#include "tarvo-system/service_database.h"

namespace tarvo::system {

namespace {

// These numbers are what DataSharingStatus holds in stored rows, so changing one changes the
// meaning of rows already written.
constexpr qint64 kStatusInvited = 2;
constexpr qint64 kStatusSharing = 3;
constexpr qint64 kStatusRevoked = 4;
constexpr qint64 kStatusCancelledCopyKept = 6;
constexpr qint64 kStatusCancelledCopyDeleted = 7;

// The statuses a removal gives an accepted invitation and one not accepted (sharing_store.h).
struct RemovalStatuses {
    qint64 accepted;
    qint64 notAccepted;
};

// Withdrawn and Deleted share the return after the switch, the one case where acceptance matters:
// an accepted invitation gets 6 and one not yet accepted gets 4. KeepCopy gives 6 and DeleteCopy
// gives 7 whether accepted or not.
RemovalStatuses removalStatuses(SharingStore::Removal removal) {
    switch (removal) {
        case SharingStore::Removal::KeepCopy:
            return {kStatusCancelledCopyKept, kStatusCancelledCopyKept};
        case SharingStore::Removal::DeleteCopy:
            return {kStatusCancelledCopyDeleted, kStatusCancelledCopyDeleted};
        case SharingStore::Removal::Withdrawn:
        case SharingStore::Removal::Deleted:
            break;
    }
    return {kStatusCancelledCopyKept, kStatusRevoked};
}

// Sets the removal's status of the invitations `which` selects (after the production's UUID),
// making the status row where it is missing so that the participant's check answers it. Its
// values: the status when not accepted, when accepted, the production, then `which`'s.
std::string removalStatusSql(const char* which) {
    // Selecting from tblInvitation ties the number of rows written to the number of invitations
    // matched, which remove() uses to detect an unknown participant. The placeholders follow the
    // text, so the status for not accepted is bound before the one for accepted. `which` is pasted
    // in as SQL and must be fixed text, with a placeholder for any value. SQLite also needs the
    // SELECT to have a WHERE, or it could read ON CONFLICT as the start of a join condition.
    return std::string(
               "INSERT INTO tblSharingParticipant (ProductionUUID, ParticipantUUID, "
               "DataSharingStatus) SELECT ProductionUUID, ParticipantUUID, "
               "CASE WHEN AcceptedUserUUID IS NULL THEN ? ELSE ? END FROM tblInvitation "
               "WHERE ProductionUUID = ? AND ") +
           which +
           " ON CONFLICT (ProductionUUID, ParticipantUUID) "
           "DO UPDATE SET DataSharingStatus = excluded.DataSharingStatus";
}

// Each entry runs as a statement of its own, and IF NOT EXISTS makes a repeated run harmless. It
// also means that a column added to this text does not reach a table that already exists. The
// primary keys are what the ON CONFLICT clauses below rely on, so a key and its upserts must
// change together. tblSharingParticipant and tblAccount are used here but not created here.
constexpr const char* kCreateSharingTables[] = {
    "CREATE TABLE IF NOT EXISTS tblInvitation ("
    "ProductionUUID TEXT NOT NULL, ParticipantUUID TEXT NOT NULL, ProductionName TEXT, "
    "InviterUserUUID TEXT NOT NULL, FirstName TEXT, LastName TEXT, EmailAddress TEXT, Title TEXT, "
    "InvitedUTC TEXT NOT NULL, AcceptedParticipantText TEXT, AcceptedUserUUID TEXT, "
    "AcceptedUTC TEXT, RemovedFlag BIGINT NOT NULL DEFAULT 0, "
    "PRIMARY KEY (ProductionUUID, ParticipantUUID))",
    "CREATE INDEX IF NOT EXISTS idxInvitationAccount ON tblInvitation (AcceptedUserUUID)",
    "CREATE TABLE IF NOT EXISTS tblContactChange ("
    "UserUUID TEXT PRIMARY KEY NOT NULL, ChangedUTC TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS tblSharedProduction ("
    "ProductionUUID TEXT PRIMARY KEY NOT NULL, OwnerUserUUID TEXT NOT NULL, "
    "ClaimedUTC TEXT NOT NULL)",
    // Productions their creators registered, with the names the creators gave them.
    "CREATE TABLE IF NOT EXISTS tblRegisteredProduction ("
    "ProductionUUID TEXT PRIMARY KEY NOT NULL, ProductionName TEXT NOT NULL, "
    "CreatorUserUUID TEXT NOT NULL, CreatorParticipantUUID TEXT NOT NULL, "
    "CreatorFirstName TEXT, CreatorLastName TEXT, RegisteredUTC TEXT NOT NULL, "
    "LastScheduledDate TEXT)",
};

// A file from before owners were kept: a production's first inviter owns it. A PostgreSQL
// database was never such a file.
constexpr char kEarlierFileOwners[] =
    "INSERT OR IGNORE INTO tblSharedProduction (ProductionUUID, OwnerUserUUID, ClaimedUTC) "
    "SELECT ProductionUUID, InviterUserUUID, datetime('now') FROM tblInvitation "
    "ORDER BY InvitedUTC, rowid";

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
    // The WITH clause has to come first, so `before` starts the main SELECT and opens a
    // parenthesis that `after` closes. The members' select takes ?1 for the production, so further
    // values in `after` start at ?2. For isMember() the result ends in "SELECT 1 FROM (SELECT
    // UserUUID FROM membership WHERE ProductionUUID = ?1) m WHERE UserUUID = ?2".
    std::string sql(kLiveParticipantsSql);
    sql.append(before);
    sql.append(kMembersSql);
    sql.append(after);
    return sql;
}

// The productions of one account, with names; `sameSecondOrder` orders invitations of one second.
std::string productionsOfSql(const char* sameSecondOrder) {
    // The registered name wins; otherwise the name comes from the production's latest invitation
    // that has one, even if that invitation was removed. NULL names are passed over because a
    // comparison with NULL is never true. Without any name the production is still listed, with
    // NULL in the second column. `sameSecondOrder` is pasted into the ORDER BY, so it must be a
    // fixed SQL expression on `i`.
    return std::string(kLiveParticipantsSql) +
           "SELECT m.ProductionUUID, COALESCE((SELECT r.ProductionName FROM "
           "tblRegisteredProduction r WHERE r.ProductionUUID = m.ProductionUUID AND "
           "r.ProductionName <> ''), (SELECT i.ProductionName FROM tblInvitation i "
           "WHERE i.ProductionUUID = m.ProductionUUID AND i.ProductionName <> '' "
           "ORDER BY i.InvitedUTC DESC, " +
           sameSecondOrder +
           " LIMIT 1)) FROM membership m WHERE m.UserUUID = ? ORDER BY m.ProductionUUID";
}

// Now, as the store's times are kept: "yyyy-MM-dd HH:mm:ss" in UTC.
QString nowUTC() {
    // The fields have a fixed width and run from year to second, so comparing the texts compares
    // the times: on one day "09:05:00" sorts before "10:00:00". The queries with "> since" depend
    // on this, and changing the format would break them against stored rows.
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

// The first statement that fails ends the run with false, before the owners are filled in.
bool SharingStore::createTables(ServiceDatabase& database) {
    for (const char* sql : kCreateSharingTables) {
        if (!database.run(sql).ok) {
            return false;
        }
    }
    // The owner fill uses rowid, datetime('now') and INSERT OR IGNORE, which are SQLite's, so
    // other databases skip it and succeed. It can run at each start: a production that has an
    // owner keeps it. If one account invited at 10:00:00 and another at 10:05:00, the first
    // becomes the owner and the second row is ignored.
    return database.kind() != ServiceDatabase::Kind::SQLite || database.run(kEarlierFileOwners).ok;
}

QString SharingStore::owner(const QString& productionUUID) {
    const ServiceResult select =
        m_database.run("SELECT OwnerUserUUID FROM tblSharedProduction WHERE ProductionUUID = ?",
                       {productionUUID.toLower()});
    // A null string stands for no owner found, which is why mayManage() tests for emptiness before
    // it compares.
    return select.rows.isEmpty() ? QString() : select.rows.first().text(0);
}

// The first claim wins, and the owner's repeated claims succeed too. If A claims, then B, then A
// again, the answers are true, false, true: the later inserts do nothing and the stored owner
// stays A.
bool SharingStore::claim(const QString& productionUUID, const QString& userUUID) {
    if (productionUUID.isEmpty() || userUUID.isEmpty()) {
        return false;
    }
    if (!m_database
             .run("INSERT INTO tblSharedProduction (ProductionUUID, OwnerUserUUID, ClaimedUTC) "
                  "VALUES (?, ?, ?) ON CONFLICT (ProductionUUID) DO NOTHING",
                  {productionUUID.toLower(), userUUID.toLower(), nowUTC()})
             .ok) {
        return false;
    }
    // The insert succeeds even when the production already has an owner, so only reading the owner
    // back tells who holds it. Letting the primary key decide avoids a gap between a check and a
    // write in which two accounts could both believe they won.
    return owner(productionUUID) == userUUID.toLower();
}

// Invites a participant, or invites one again after a withdrawal or removal. The status check, the
// invitation and the new status share one transaction, and the result is Invited only once the
// commit succeeds.
SharingStore::InviteResult SharingStore::invite(const Invitation& invitation) {
    ServiceTransaction transaction(m_database);
    if (!transaction.isOpen()) {
        return InviteResult::Failed;
    }
    const QString production = invitation.productionUUID.toLower();
    const QString participant = invitation.participantUUID.toLower();
    const ServiceResult status = m_database.run(
        "SELECT DataSharingStatus FROM tblSharingParticipant "
        "WHERE ProductionUUID = ? AND ParticipantUUID = ?",
        {production, participant});
    // A failed read must not pass for a missing status row, or the upsert below could wipe the
    // acceptance of somebody who is sharing.
    if (!status.ok) {
        return InviteResult::Failed;
    }
    // Only status 3 blocks the invitation. With no status row, or with 2, 4, 6 or 7, it goes
    // ahead.
    if (!status.rows.isEmpty() && status.rows.first().integer(0) == kStatusSharing) {
        return InviteResult::AlreadySharing;
    }
    // Inviting again reuses the row for the same production and participant and clears everything
    // about the earlier acceptance. With AcceptedUserUUID back to NULL, the account that accepted
    // before is no longer a live participant through this row until the invitation is accepted
    // again.
    const ServiceResult upsert = m_database.run(
        "INSERT INTO tblInvitation (ProductionUUID, ParticipantUUID, ProductionName, "
        "InviterUserUUID, FirstName, LastName, EmailAddress, Title, InvitedUTC) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (ProductionUUID, ParticipantUUID) DO UPDATE SET "
        "ProductionName = excluded.ProductionName, InviterUserUUID = excluded.InviterUserUUID, "
        "FirstName = excluded.FirstName, LastName = excluded.LastName, "
        "EmailAddress = excluded.EmailAddress, Title = excluded.Title, "
        "InvitedUTC = excluded.InvitedUTC, AcceptedParticipantText = NULL, "
        "AcceptedUserUUID = NULL, AcceptedUTC = NULL, RemovedFlag = 0",
        {production, participant, invitation.productionName, invitation.inviterUserUUID.toLower(),
         invitation.firstName, invitation.lastName, invitation.emailAddress, invitation.title,
         nowUTC()});
    // The status row is made here if missing, which matters later because setStatus() only updates
    // an existing one.
    if (!upsert.ok ||
        !m_database
             .run("INSERT INTO tblSharingParticipant (ProductionUUID, ParticipantUUID, "
                  "DataSharingStatus) VALUES (?, ?, ?) ON CONFLICT (ProductionUUID, "
                  "ParticipantUUID) DO UPDATE SET DataSharingStatus = excluded.DataSharingStatus",
                  {production, participant, kStatusInvited})
             .ok) {
        return InviteResult::Failed;
    }
    return transaction.commit() ? InviteResult::Invited : InviteResult::Failed;
}

// Only RemovedFlag is tested, so an accepted invitation is returned as well. Nothing is returned
// both for a failed query and for an invitation that is absent or removed.
std::optional<Invitation> SharingStore::openInvitation(const QString& productionUUID,
                                                       const QString& participantUUID) {
    const ServiceResult select = m_database.run(
        "SELECT ProductionName, InviterUserUUID, FirstName, LastName, EmailAddress, Title FROM "
        "tblInvitation WHERE ProductionUUID = ? AND ParticipantUUID = ? AND RemovedFlag = 0",
        {productionUUID.toLower(), participantUUID.toLower()});
    if (!select.ok || select.rows.isEmpty()) {
        return std::nullopt;
    }
    const ServiceRow& row = select.rows.front();
    // The values are given by position, and the participant's UUID comes from the argument between
    // columns 0 and 1. Reordering the SELECT means changing the indexes here too.
    return Invitation{productionUUID.toLower(),
                      row.text(0),
                      participantUUID.toLower(),
                      row.text(1),
                      row.text(2),
                      row.text(3),
                      row.text(4),
                      row.text(5)};
}

// True means that the statement ran, not that a row matched; a missing status row is not created.
// accept() calls this inside its own transaction, so the status stands or falls with the
// acceptance.
bool SharingStore::setStatus(const QString& productionUUID, const QString& participantUUID,
                             qint64 status) {
    return m_database
        .run(
            "UPDATE tblSharingParticipant SET DataSharingStatus = ? "
            "WHERE ProductionUUID = ? AND ParticipantUUID = ?",
            {status, productionUUID.toLower(), participantUUID.toLower()})
        .ok;
}

bool SharingStore::accept(const QString& productionUUID, const QString& participantText,
                          const QString& userUUID) {
    ServiceTransaction transaction(m_database);
    if (!transaction.isOpen()) {
        return false;
    }
    // The participant's text is stored as it was given, for acceptedSince() to hand back, while
    // its lower-cased form finds the row. The account is also stored as given, so queries that
    // compare AcceptedUserUUID have to lower-case it first.
    const ServiceResult update = m_database.run(
        "UPDATE tblInvitation SET AcceptedParticipantText = ?, AcceptedUserUUID = ?, "
        "AcceptedUTC = ?, RemovedFlag = 0 WHERE ProductionUUID = ? AND ParticipantUUID = ?",
        {participantText, userUUID, nowUTC(), productionUUID.toLower(), participantText.toLower()});
    // No changed row means there is no invitation for this participant, so there is nothing to
    // accept.
    if (!update.ok || update.changedRows == 0) {
        return false;
    }
    // The commit comes last and runs only if the status was set, so no acceptance is kept without
    // its sharing status.
    return setStatus(productionUUID, participantText, kStatusSharing) && transaction.commit();
}

// `sinceUTC` must have the form nowUTC() writes, as the two are compared as text. The comparison
// is strict: an acceptance in exactly that second is left out. Invitations not accepted drop out
// because their AcceptedUTC is NULL. Nothing means the query failed, while an empty list means no
// acceptances.
std::optional<QStringList> SharingStore::acceptedSince(const QString& productionUUID,
                                                       const QString& sinceUTC) {
    const ServiceResult select = m_database.run(
        "SELECT AcceptedParticipantText, AcceptedUserUUID FROM tblInvitation "
        "WHERE ProductionUUID = ? AND AcceptedUTC > ? AND RemovedFlag = 0 "
        "ORDER BY AcceptedUTC, ParticipantUUID",
        {productionUUID.toLower(), sinceUTC});
    if (!select.ok) {
        return std::nullopt;
    }
    QStringList pairs;
    for (const ServiceRow& row : select.rows) {
        // The list is flat, with participant text and account alternating, so two acceptances give
        // four entries and callers must read it in steps of two.
        pairs << row.text(0) << row.text(1);
    }
    return pairs;
}

// Lists the live participants, the owner included, whose contact details changed after `sinceUTC`.
// An account without a recorded change counts from its creation, so a newly made account is
// reported too. As in acceptedSince(), the comparison is strict and a failed query gives nothing
// instead of an empty list.
std::optional<QStringList> SharingStore::contactChangesSince(const QString& productionUUID,
                                                             const QString& sinceUTC) {
    // The LEFT JOIN keeps accounts that have no row in tblContactChange, for which COALESCE falls
    // back to CreatedUTC. The text never varies, so it is built once.
    static const std::string sql = aroundMembers(
        "SELECT a.UserUUID FROM tblAccount a LEFT JOIN tblContactChange c ON "
        "c.UserUUID = a.UserUUID WHERE a.UserUUID IN (",
        ") AND COALESCE(c.ChangedUTC, a.CreatedUTC) > ?2 ORDER BY a.UserUUID");
    const ServiceResult select = m_database.run(sql, {productionUUID.toLower(), sinceUTC});
    if (!select.ok) {
        return std::nullopt;
    }
    QStringList accounts;
    for (const ServiceRow& row : select.rows) {
        accounts << row.text(0);
    }
    return accounts;
}

// An owner counts as a member without any invitation; anyone else needs an accepted invitation
// that was not removed.
bool SharingStore::isMember(const QString& productionUUID, const QString& userUUID) {
    if (productionUUID.isEmpty() || userUUID.isEmpty()) {
        return false;
    }
    static const std::string sql = aroundMembers("SELECT 1 FROM (", ") m WHERE UserUUID = ?2");
    // Both arguments are lower-cased because claim() stores owners that way and the membership
    // query lower-cases accepted accounts.
    return !m_database.run(sql, {productionUUID.toLower(), userUUID.toLower()}).rows.isEmpty();
}

// Any invitation row counts here, whether open, accepted or removed, since a removal sets a flag
// and keeps the row.
bool SharingStore::hasInvitation(const QString& productionUUID, const QString& participantUUID) {
    return !m_database
                .run("SELECT 1 FROM tblInvitation WHERE ProductionUUID = ? AND ParticipantUUID = ?",
                     {productionUUID.toLower(), participantUUID.toLower()})
                .rows.isEmpty();
}

// Tells whether this account is the one that accepted the participant's invitation. An open
// invitation never matches, as lower(NULL) equals nothing.
bool SharingStore::isParticipantAccount(const QString& productionUUID,
                                        const QString& participantUUID, const QString& userUUID,
                                        bool evenRemoved) {
    if (userUUID.isEmpty()) {
        return false;
    }
    // `evenRemoved` is bound as 1 or 0: with 1 the last condition holds for each row, with 0 only
    // for rows whose RemovedFlag is 0.
    return !m_database
                .run(
                    "SELECT 1 FROM tblInvitation WHERE ProductionUUID = ? AND "
                    "ParticipantUUID = ? AND lower(AcceptedUserUUID) = ? AND "
                    "(RemovedFlag = 0 OR ? = 1)",
                    {productionUUID.toLower(), participantUUID.toLower(), userUUID.toLower(),
                     evenRemoved ? 1 : 0})
                .rows.isEmpty();
}

// The owner may manage any participant of the production, while another account may manage only
// the participant it accepted as, and only until that one is removed.
bool SharingStore::mayManage(const QString& productionUUID, const QString& participantUUID,
                             const QString& userUUID) {
    const QString productionOwner = owner(productionUUID);
    // Without the emptiness test, a production with no owner would match an empty account, since
    // both sides would be empty strings.
    return (!productionOwner.isEmpty() && productionOwner == userUUID.toLower()) ||
           isParticipantAccount(productionUUID, participantUUID, userUUID, false);
}

// Joins the memberships to themselves on the production, so one common production is enough,
// whether either account owns it or was invited. An account compared with itself matches as soon
// as it belongs to any production.
bool SharingStore::shareAProduction(const QString& userUUID, const QString& otherUserUUID) {
    static const std::string sql = std::string(kLiveParticipantsSql) +
                                   "SELECT 1 FROM membership a JOIN membership b ON "
                                   "a.ProductionUUID = b.ProductionUUID "
                                   "WHERE a.UserUUID = ? AND b.UserUUID = ? LIMIT 1";
    return !userUUID.isEmpty() &&
           !m_database.run(sql, {userUUID.toLower(), otherUserUUID.toLower()}).rows.isEmpty();
}

// The option must match exactly, so "06" gives nothing, just as "2" does. "6" and "7" lead to the
// statuses of the same number, while "0" and "1" lead to the same pair of statuses, 6 if accepted
// and 4 if not.
std::optional<SharingStore::Removal> SharingStore::removalForOption(const QString& option) {
    static constexpr std::pair<const char*, Removal> kOptions[] = {
        {"0", Removal::Withdrawn},
        {"1", Removal::Deleted},
        {"6", Removal::KeepCopy},
        {"7", Removal::DeleteCopy},
    };
    for (const auto& [text, removal] : kOptions) {
        if (option == QLatin1String(text)) {
            return removal;
        }
    }
    return std::nullopt;
}

// Writes the status first and then flags the invitation, in one transaction. An invitation removed
// earlier still matches, so a second removal replaces the status: KeepCopy followed by DeleteCopy
// turns 6 into 7.
SharingStore::RemoveResult SharingStore::remove(const QString& productionUUID,
                                                const QString& participantUUID, Removal removal) {
    ServiceTransaction transaction(m_database);
    if (!transaction.isOpen()) {
        return RemoveResult::Failed;
    }
    static const std::string statusSql = removalStatusSql("ParticipantUUID = ?");
    const RemovalStatuses statuses = removalStatuses(removal);
    const ServiceResult status =
        m_database.run(statusSql, {statuses.notAccepted, statuses.accepted,
                                   productionUUID.toLower(), participantUUID.toLower()});
    if (!status.ok) {
        return RemoveResult::Failed;
    }
    // The upsert writes one row for an invitation that exists, whether or not its status row was
    // there, so zero means there is no such invitation.
    if (status.changedRows == 0) {
        return RemoveResult::Unknown;
    }
    // The row is flagged and not deleted, because isParticipantAccount() can still be asked about
    // removed participants and productionsOf() may take a name from it.
    if (!m_database
             .run("UPDATE tblInvitation SET RemovedFlag = 1 "
                  "WHERE ProductionUUID = ? AND ParticipantUUID = ?",
                  {productionUUID.toLower(), participantUUID.toLower()})
             .ok) {
        return RemoveResult::Failed;
    }
    return transaction.commit() ? RemoveResult::Removed : RemoveResult::Failed;
}

// Ends sharing for all remaining participants at once; a production without invitations succeeds
// as well. The owner's row is left alone, so the owner remains a member.
bool SharingStore::endSharing(const QString& productionUUID) {
    // Those removed before keep their status: the owner chose it for them.
    static const std::string statusSql = removalStatusSql("RemovedFlag = 0");
    const RemovalStatuses statuses = removalStatuses(Removal::Withdrawn);
    ServiceTransaction transaction(m_database);
    // The order matters: the status statement picks invitations whose RemovedFlag is still 0, and
    // would find none if the flags were set first. Accepted ones get 6 and open ones 4, and a
    // failure at any step skips the commit.
    return transaction.isOpen() &&
           m_database
               .run(statusSql, {statuses.notAccepted, statuses.accepted, productionUUID.toLower()})
               .ok &&
           m_database
               .run("UPDATE tblInvitation SET RemovedFlag = 1 WHERE ProductionUUID = ?",
                    {productionUUID.toLower()})
               .ok &&
           transaction.commit();
}

// False covers both a failed statement and a participant without an invitation. Removed
// invitations are updated too.
bool SharingStore::rename(const QString& productionUUID, const QString& participantUUID,
                          const QString& firstName, const QString& lastName,
                          const QString& emailAddress) {
    const ServiceResult update = m_database.run(
        "UPDATE tblInvitation SET FirstName = ?, LastName = ?, "
        "EmailAddress = ? WHERE ProductionUUID = ? AND ParticipantUUID = ?",
        {firstName, lastName, emailAddress, productionUUID.toLower(), participantUUID.toLower()});
    return update.ok && update.changedRows > 0;
}

// One row per account holds only the latest change, which is enough for contactChangesSince(). The
// key is lower-cased here, and that query joins it to tblAccount without changing case.
bool SharingStore::contactChanged(const QString& userUUID) {
    return m_database
        .run(
            "INSERT INTO tblContactChange (UserUUID, ChangedUTC) VALUES (?, ?) "
            "ON CONFLICT (UserUUID) DO UPDATE SET ChangedUTC = excluded.ChangedUTC",
            {userUUID.toLower(), nowUTC()})
        .ok;
}

std::optional<QList<SharingStore::SharedProduction>> SharingStore::productionsOf(
    const QString& userUUID) {
    // Of invitations given in one second, the later one's name; the order of their writing is
    // the row's number in the file, the order of their keys on PostgreSQL.
    static const std::string sqliteSql = productionsOfSql("i.rowid DESC");
    // PostgreSQL has no rowid column, so each database needs its own text.
    static const std::string postgresSql = productionsOfSql("i.ParticipantUUID DESC");
    // An account with no productions gets an empty list, and a failed query gives nothing, so
    // callers can tell the two apart.
    const ServiceResult select =
        m_database.run(m_database.kind() == ServiceDatabase::Kind::SQLite ? sqliteSql : postgresSql,
                       {userUUID.toLower()});
    if (!select.ok) {
        return std::nullopt;
    }
    QList<SharedProduction> productions;
    for (const ServiceRow& row : select.rows) {
        productions.append({row.text(0), row.text(1)});
    }
    return productions;
}

}  // namespace tarvo::system
