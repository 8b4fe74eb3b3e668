/*
 * Answers which crew calls a person has, which calls a day has, and in what order calls are
 * listed. The finders bind their keys to fixed SQL texts that leave out rows with DeletedFlag set,
 * and fill a list the caller passes in. The orders build on one another: compareCrewMembers ranks
 * two people, the name order looks those people up for two calls, and the date order breaks the
 * ties that the name order leaves.
 */
#include "kestrin/crew/scheduled_participant_repository.h"

#include "kestrin/calendar/strip_board_day_dates.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/live_records.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/platform/logging.h"

namespace kestrin {

namespace {

// Shared by both finders of a day's calls at the end, so a change to its condition alters the two
// alike.
const FinderText kCrewCallsOfDay(
    "SELECT ScheduledParticipantUUID FROM tblScheduledParticipant WHERE StripBoardDayUUID = ? "
    "AND DeletedFlag = 0");
const FinderText kScheduledParticipantsOfParticipant(
    "SELECT ScheduledParticipantUUID FROM tblScheduledParticipant WHERE ParticipantUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kOfParticipantOnDay(
    "SELECT ScheduledParticipantUUID FROM tblScheduledParticipant WHERE ParticipantUUID = ? AND "
    "StripBoardDayUUID = ? AND DeletedFlag = 0");
// Must keep the same conditions as kOfParticipantOnDay, or the yes/no answer and the list of calls
// would disagree about the same person and day.
const FinderText kCountOfParticipantOnDay(
    "SELECT COUNT(ScheduledParticipantUUID) FROM tblScheduledParticipant WHERE "
    "ParticipantUUID = ? AND StripBoardDayUUID = ? AND DeletedFlag = 0");

// Gives -1, 0 or 1 with invalid dates last: a valid receiver against an invalid other gives -1,
// the reverse gives 1, and two invalid dates tie at 0.
int compareDates(const QDate& receiver, const QDate& other) {
    // Invalid dates are settled before the comparison below, which would otherwise place them by
    // QDate's own ordering, ahead of the real dates.
    if (!receiver.isValid() || !other.isValid()) {
        return receiver.isValid() ? -1 : (other.isValid() ? 1 : 0);
    }
    return receiver < other ? -1 : (receiver > other ? 1 : 0);
}

}  // namespace

// Either pointer may be null; compareFoundRecords deals with that, so the lambda works on two
// records that exist.
int compareCrewMembers(const Participant* first, const Participant* second) {
    return compareFoundRecords(first, second, [](const Participant& a, const Participant& b) {
        // The name order puts the file creator first against anyone, itself included.
        if (a.participantUUID() == b.participantUUID()) {
            return 0;
        }
        // Reduces whatever size the name order returns to its sign: 5 becomes 1 - 0 = 1, and -3
        // becomes 0 - 1 = -1.
        const int order = sortParticipantByLastNameFirstName(a, b);
        return (order > 0) - (order < 0);
    });
}

int sortByParticipantLastNameFirstName(Production& production, const ScheduledParticipant& receiver,
                                       const ScheduledParticipant& other) {
    // The raw pointers stay valid because the temporaries that own them live until the end of this
    // whole return statement.
    return compareCrewMembers(
        liveRecordForUUID<Participant>(production, receiver.participantUUID()).get(),
        liveRecordForUUID<Participant>(production, other.participantUUID()).get());
}

int sortByLastNameFirstNameDate(Production& production, const ScheduledParticipant& receiver,
                                const ScheduledParticipant& other) {
    // Zero covers more than two calls of one person: namesakes and calls whose people are both
    // missing also tie here, and the dates then decide among them.
    const int byName = sortByParticipantLastNameFirstName(production, receiver, other);
    if (byName != 0) {
        return byName;
    }
    return compareDates(dateForStripBoardDayUUID(production, receiver.stripBoardDayUUID()),
                        dateForStripBoardDayUUID(production, other.stripBoardDayUUID()));
}

void retainScheduledParticipantsForParticipantUUID(Production& production,
                                                   RecordList<ScheduledParticipant>& list,
                                                   const QString& participantUUID) {
    retainRecords(production, list, Query(kScheduledParticipantsOfParticipant, {participantUUID}));
}

void retainScheduledParticipantsForParticipantUUIDForStripBoardDayUUID(
    Production& production, RecordList<ScheduledParticipant>& list, const QString& participantUUID,
    const QString& stripBoardDayUUID) {
    retainRecords(production, list,
                  Query(kOfParticipantOnDay, {participantUUID, stripBoardDayUUID}));
}

// The finder has no ORDER BY, so with several live calls on the day the one returned is whichever
// row the database yields first.
ScheduledParticipantPtr getScheduledParticipantForParticipantUUIDInStripBoardDayUUID(
    Production& production, const QString& participantUUID, const QString& stripBoardDayUUID) {
    RetainedRecords<ScheduledParticipant> calls(production);
    retainScheduledParticipantsForParticipantUUIDForStripBoardDayUUID(
        production, calls.list(), participantUUID, stripBoardDayUUID);
    // The pointer is copied into the result before the list that holds the calls goes out of
    // scope.
    return calls.empty() ? nullptr : calls.front();
}

bool participantUUIDIsScheduledParticipantForStripBoardDayUUID(Production& production,
                                                               const QString& participantUUID,
                                                               const QString& stripBoardDayUUID) {
    const std::optional<qint64> count =
        integerForQuery(production, kCountOfParticipantOnDay, {participantUUID, stripBoardDayUUID});
    // COUNT yields a row even when nothing matches, so a person without calls arrives as the value
    // 0, and an empty result means that the query itself failed.
    if (!count) {
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error retainScheduledParticipants:'%1'")
                   .arg(sqliteMessage(production.database()));
        return false;
    }
    return *count > 0;
}

void retainScheduledParticipantsForStripBoardDayUUID(Production& production,
                                                     RecordList<ScheduledParticipant>& list,
                                                     const QString& stripBoardDayUUID) {
    retainRecordsFromRows(production, list, kCrewCallsOfDay, {stripBoardDayUUID});
}

void retainHeldScheduledParticipantsForStripBoardDayUUID(Production& production,
                                                         RecordList<ScheduledParticipant>& list,
                                                         const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kCrewCallsOfDay, {stripBoardDayUUID}));
}

}  // namespace kestrin
