/*
 * Finds people by account key or e-mail address, in the production's file and in the master
 * database. The single-person finders run a query for keys, take the last one and turn it into a
 * record or hand back the key itself. Whether upper and lower case matter differs from one query
 * to the next, so the form in which a key is passed decides what is found. The last function adds
 * a write to the lookup: it inserts a master participant when the search gives none.
 */
#include "kestrin/crew/participant_lookups.h"

#include "kestrin/catalogue_tables.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/master_participant_repository.h"
#include "kestrin/platform/logging.h"

namespace kestrin {

namespace {

// LOWER is applied to the stored column and not to the bound value, so the value must already be
// in lower case. A stored "AB1" is found by "ab1", while passing "AB1" finds nothing.
const FinderText kParticipantsOfAccount(
    "SELECT ParticipantUUID FROM tblParticipant WHERE LOWER(TarvoSystemUserUUID) = ?");
const FinderText kLiveParticipantsOfAccount(
    "SELECT ParticipantUUID FROM tblParticipant WHERE DeletedFlag = 0 AND "
    "LOWER(TarvoSystemUserUUID) = ?");
const FinderText kCountParticipantsOfAccount(
    "SELECT COUNT(ParticipantUUID) FROM tblParticipant WHERE DeletedFlag = 0 AND "
    "TarvoSystemUserUUID = ?");
const FinderText kParticipantsWithEmail(
    "SELECT ParticipantUUID FROM tblParticipant WHERE DeletedFlag = 0 AND "
    "LOWER(EmailAddress) = ?");
const FinderText kParticipantsOfAccountInProduction(
    "SELECT ParticipantUUID FROM tblParticipant WHERE DeletedFlag = 0 AND "
    "TarvoSystemUserUUID = ? AND ProductionUUID = ?");
const FinderText kMasterParticipantsOfAccount(
    "SELECT MasterParticipantUUID FROM tblMasterParticipant WHERE TarvoSystemUserUUID = ?",
    DatabaseKind::Master);

// The record of the last key the query gives, looked up without a counted use.
ParticipantPtr lastParticipantOf(Production& production, const FinderText& finder,
                                 const QVariantList& values) {
    // None of the queries used here has an ORDER BY, so the last key is the last in the order
    // SQLite returns the rows, not the newest person. A failed query becomes an empty list and so
    // gives null, just like no match.
    const QStringList keys = textsForQuery(production, finder, values).value_or(QStringList());
    return keys.isEmpty() ? nullptr : getRecordForUUID<Participant>(production, keys.last());
}

}  // namespace

void retainParticipantsForTarvoSystemUserUUID(Production& production, RecordList<Participant>& list,
                                              const QString& userUUID) {
    retainRecords(production, list, Query(kParticipantsOfAccount, {userUUID.toLower()}));
}

ParticipantPtr getParticipantForTarvoSystemUserUUID(Production& production,
                                                    const QString& userUUID) {
    // The key is passed on unchanged, unlike in the retain above, which lowers it first.
    return lastParticipantOf(production, kLiveParticipantsOfAccount, {userUUID});
}

bool isParticipantForTarvoSystemUserUUID(Production& production, const QString& userUUID) {
    return countIsPositive(production, kCountParticipantsOfAccount, {userUUID});
}

ParticipantPtr getParticipantForEmailAddress(Production& production, const QString& emailAddress) {
    return lastParticipantOf(production, kParticipantsWithEmail, {emailAddress.toLower()});
}

QString getParticipantUUIDForTarvoSystemUserUUIDInProductionUUID(Production& production,
                                                                 const QString& userUUID,
                                                                 const QString& productionUUID) {
    const QStringList keys =
        textsForQuery(production, kParticipantsOfAccountInProduction, {userUUID, productionUUID})
            .value_or(QStringList());
    return keys.isEmpty() ? QStringLiteral("") : keys.last();
}

MasterParticipantPtr getMasterParticipantForTarvoSystemUserUUID(MasterData& masterData,
                                                                const QString& userUUID) {
    // The optional is kept so that a failure can be told from an empty result for the log; the
    // caller gets null in both cases.
    const std::optional<QStringList> keys =
        textsForQuery(masterData, kMasterParticipantsOfAccount, {userUUID});
    if (!keys) {
        qCWarning(lcKestrinDatabase).noquote() << QStringLiteral("here");
        return nullptr;
    }
    return keys->isEmpty() ? nullptr : loadRecord<MasterParticipant>(masterData, keys->last());
}

MasterParticipantPtr ensureMasterParticipantForTarvoSystemUserUUID(MasterData& masterData,
                                                                   const QString& userUUID) {
    // Lowered once, before both the search and the insert, because the master query compares
    // exactly. A call with "AB1" stores "ab1", and a later call with "Ab1" then finds that row
    // instead of making a second one.
    const QString user = userUUID.toLower();
    if (auto found = getMasterParticipantForTarvoSystemUserUUID(masterData, user)) {
        return found;
    }
    auto participant = newMasterParticipant();
    participant->setTarvoSystemUserUUID(user);
    participant->setTarvoSystemUUID(user);
    // A record whose insert failed is dropped, so a record returned from here has a row in the
    // master database.
    if (!participant->insertIntoDatabase(masterData, true)) {
        return nullptr;
    }
    return participant;
}

}  // namespace kestrin
