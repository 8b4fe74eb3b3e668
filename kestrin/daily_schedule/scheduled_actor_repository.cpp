/*
 * Finds the live cast rows of a shoot day in tblScheduledActor and puts them in call-sheet order.
 * Cast order takes two steps: setLowestCharacterNumbers writes a number into each row, then
 * sortScheduledActorsByCharacterNumber compares just those numbers, so a sort without the first
 * step goes by whatever the rows hold. Name order needs no such step, as it looks the actors up
 * itself. The yes-or-no questions are answered by counts, and a failed count reads as no.
 */
#include "kestrin/daily_schedule/scheduled_actor_repository.h"

#include "kestrin/cast/actor_record.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/live_records.h"
#include "kestrin/platform/logging.h"
#include "kestrin/strips/character_record.h"

#include <QHash>

namespace kestrin {

namespace {

const FinderText kActorsOfDayOfType(
    "SELECT ScheduledActorUUID FROM tblScheduledActor WHERE StripBoardDayUUID = ? "
    "AND ShootDayActorType = ? AND DeletedFlag = 0");
const FinderText kOfDayForActor(
    "SELECT ScheduledActorUUID FROM tblScheduledActor WHERE StripBoardDayUUID = ? AND "
    "ActorUUID = ? AND DeletedFlag = 0");
// Takes the actor first and the day second, the reverse of kOfDayForActor. Both are text keys, so
// swapped arguments would match nothing instead of raising an error.
const FinderText kCountOfDayForActor(
    "SELECT COUNT(ScheduledActorUUID) FROM tblScheduledActor WHERE ActorUUID = ? AND "
    "StripBoardDayUUID = ? AND DeletedFlag = 0");
// The day is reached from the link through its time row to the scheduled extra. Each of the three
// rows has its own DeletedFlag, hence three tests: a live link under a deleted time row does not
// count.
const FinderText kCountOfExtraLinksOnDay(
    "SELECT COUNT(tblScheduledExtraScheduledActor.ScheduledExtraScheduledActorUUID) "
    "FROM tblScheduledExtraScheduledActor "
    "JOIN tblScheduledExtraTime ON tblScheduledExtraTime.ScheduledExtraTimeUUID = "
    "tblScheduledExtraScheduledActor.ScheduledExtraTimeUUID "
    "JOIN tblScheduledExtra ON tblScheduledExtra.ScheduledExtraUUID = "
    "tblScheduledExtraTime.ScheduledExtraUUID "
    "WHERE tblScheduledExtraScheduledActor.ScheduledActorUUID = ? "
    "AND tblScheduledExtraScheduledActor.DeletedFlag = 0 "
    "AND tblScheduledExtraTime.DeletedFlag = 0 AND tblScheduledExtra.DeletedFlag = 0 "
    "AND tblScheduledExtra.StripBoardDayUUID = ?");

}  // namespace

int compareFoundActors(const Actor* receiver, const Actor* other) {
    return compareFoundRecords(receiver, other, [](const Actor& a, const Actor& b) {
        return sortByLastNameFirstName(a, b);
    });
}

int sortByCharacterNumber(const ScheduledActor& receiver, const ScheduledActor& other) {
    return compareCharacterNumbers(receiver.lowestCharacterNumberInStripBoardDay(),
                                   other.lowestCharacterNumberInStripBoardDay());
}

// Looks both actors up on each call, which suits a single comparison; to order a list,
// sortScheduledActorsByActorFullName compares the same way from a map.
int sortByActorFullName(Production& production, const ScheduledActor& receiver,
                        const ScheduledActor& other) {
    const ActorPtr first = liveRecordForUUID<Actor>(production, receiver.actorUUID());
    const ActorPtr second = liveRecordForUUID<Actor>(production, other.actorUUID());
    return compareFoundActors(first.get(), second.get());
}

void setLowestCharacterNumbersForStripBoardDayUUID(Production& production,
                                                   const RecordList<ScheduledActor>& list,
                                                   const QString& stripBoardDayUUID) {
    setLowestCharacterNumbers(list, DayCharacterTexts(production, stripBoardDayUUID));
}

void setLowestCharacterNumbers(const RecordList<ScheduledActor>& list,
                               const DayCharacterTexts& dayCharacters) {
    QHash<QString, QString> lowest;
    for (const auto& character : dayCharacters.charactersInNumberOrder()) {
        // The characters come in number order, so the first one met for an actor is the lowest;
        // without this test, insert would replace it with a later one. An actor playing 3 and 12
        // keeps 3.
        if (!lowest.contains(character->actorUUID())) {
            lowest.insert(character->actorUUID(), character->characterNumber());
        }
    }
    for (const auto& row : list) {
        // An actor without a character that day gets value()'s default, an empty string, which
        // also clears a number the row held before.
        row->setLowestCharacterNumberInStripBoardDay(lowest.value(row->actorUUID()));
    }
}

void sortScheduledActorsByCharacterNumber(RecordList<ScheduledActor>& list) {
    sortWithComparison(list, &sortByCharacterNumber);
}

void sortScheduledActorsByActorFullName(Production& production, RecordList<ScheduledActor>& list) {
    QHash<QString, ActorPtr> actors;
    for (const auto& row : list) {
        // Tests for the key, not for a found actor: a missing actor is kept as null and so is not
        // looked up again for its other rows.
        if (!actors.contains(row->actorUUID())) {
            actors.insert(row->actorUUID(), liveRecordForUUID<Actor>(production, row->actorUUID()));
        }
    }
    // Yes only when the first argument sorts strictly before the second; rows with equal names, or
    // both without an actor, give no in either direction.
    mergeSort(list, [&actors](const ScheduledActorPtr& later, const ScheduledActorPtr& earlier) {
        return compareFoundActors(actors.value(later->actorUUID()).get(),
                                  actors.value(earlier->actorUUID()).get()) < 0;
    });
}

void retainScheduledActorsForStripBoardDayUUIDForActorUUID(Production& production,
                                                           RecordList<ScheduledActor>& list,
                                                           const QString& stripBoardDayUUID,
                                                           const QString& actorUUID) {
    retainRecords(production, list, Query(kOfDayForActor, {stripBoardDayUUID, actorUUID}));
}

ScheduledActorPtr getScheduledActorUUIDForStripBoardDayUUID(Production& production,
                                                            const QString& actorUUID,
                                                            const QString& stripBoardDayUUID) {
    RetainedRecords<ScheduledActor> rows(production);
    retainScheduledActorsForStripBoardDayUUIDForActorUUID(production, rows.list(),
                                                          stripBoardDayUUID, actorUUID);
    return rows.empty() ? nullptr : rows.front();
}

bool actorIsScheduledForStripBoardDayUUID(Production& production, const QString& actorUUID,
                                          const QString& stripBoardDayUUID) {
    // An empty optional is a failed query, distinct from a count of 0: both give no, but only the
    // failure is logged.
    const std::optional<qint64> count =
        integerForQuery(production, kCountOfDayForActor, {actorUUID, stripBoardDayUUID});
    if (!count) {
        qCWarning(lcKestrinDatabase).noquote() << QStringLiteral("Error retainScheduledActors:'%1'")
                                                      .arg(sqliteMessage(production.database()));
        return false;
    }
    return *count > 0;
}

bool isScheduledActorScheduledAsExtraOnStripBoardDay(Production& production,
                                                     const QString& scheduledActorUUID,
                                                     const QString& stripBoardDayUUID) {
    // A failed count becomes 0 through value_or, without a log line.
    return integerForQuery(production, kCountOfExtraLinksOnDay,
                           {scheduledActorUUID, stripBoardDayUUID})
               .value_or(0) > 0;
}

// The type goes into the query as given; a value that no row of the day has adds nothing to the
// list.
void retainScheduledActorsForStripBoardDayUUIDOfType(Production& production,
                                                     RecordList<ScheduledActor>& list,
                                                     const QString& stripBoardDayUUID,
                                                     qint64 shootDayActorType) {
    retainRecordsFromRows(production, list, kActorsOfDayOfType,
                          {stripBoardDayUUID, shootDayActorType});
}

}  // namespace kestrin
