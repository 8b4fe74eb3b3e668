/*
 * Reads a day's sides log entries of one recipient type and puts them in order. Both sorts rest on
 * the same key, a generation time and a recipient name, and on one comparison of such keys. The
 * pairwise form builds both keys at every call, name look-ups included, so a whole list is better
 * sorted with the list form.
 */
#include "kestrin/callsheet/sides_log_repository.h"

#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/participant.h"

#include <optional>

namespace kestrin {

namespace {

const FinderText kEntriesOfDayForType(
    "SELECT SidesLogUUID FROM tblSidesLog WHERE StripBoardDayUUID = ? AND RecipientType = ? AND "
    "DeletedFlag = 0");

// The sort key of one entry. An empty part means missing or unreadable and sorts after those
// present.
struct EntryPlace {
    std::optional<QDateTime> generated;
    std::optional<QString> recipient;
};

// RecipientType alone tells which table receipientUUID points into: 1 a participant, 2 and 3 an
// actor. Any other type, or an entry without a production, has no name.
std::optional<QString> recipientName(const SidesLog& entry) {
    Production* production = entry.production();
    if (!production) {
        return std::nullopt;
    }
    switch (entry.recipientType()) {
        case kSidesRecipientCrew:
            if (auto participant =
                    getRecordForUUID<Participant>(*production, entry.receipientUUID())) {
                return lastNameFirstName(*participant);
            }
            return std::nullopt;
        case kSidesRecipientCast:
        case kSidesRecipientStandIn:
            if (auto actor = getRecordForUUID<Actor>(*production, entry.receipientUUID())) {
                return lastNameFirstName(*actor);
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

EntryPlace entryPlace(const SidesLog& entry) {
    return {wallClockReading(entry.generatedDateTime()), recipientName(entry)};
}

int compareEntryPlaces(const EntryPlace& receiver, const EntryPlace& other) {
    // Names count only within one time, which keeps each run together: "Young, Ann" at 10:00 comes
    // before "Adams, Bo" at 11:00.
    const int byTime = compareWallClockReadings(receiver.generated, other.generated);
    if (byTime != 0) {
        return byTime;
    }
    return compareMissingLast(receiver.recipient, other.recipient,
                              [](const QString& a, const QString& b) {
                                  return compareSign(QString::compare(a, b, Qt::CaseInsensitive));
                              });
}

}  // namespace

void retainSidesLogsForStripBoardDayUUIDForRecipientType(Production& production,
                                                         RecordList<SidesLog>& list,
                                                         const QString& stripBoardDayUUID,
                                                         qint64 recipientType) {
    retainRecords(production, list,
                  Query(kEntriesOfDayForType, {stripBoardDayUUID, recipientType}));
}

int sortSidesLogsByRecipientTypeRecipient(const SidesLog& receiver, const SidesLog& other) {
    return compareEntryPlaces(entryPlace(receiver), entryPlace(other));
}

void sortSidesLogsByRecipientTypeRecipient(RecordList<SidesLog>& logs) {
    sortRowsByKeys(logs, &entryPlace, &compareEntryPlaces);
}

}  // namespace kestrin
