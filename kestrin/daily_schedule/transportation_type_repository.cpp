/*
 * Answers questions about transportation types, in a production and in the master list, from SQL
 * texts that see only rows not flagged as deleted. The in-use test counts in the database, while
 * the largest order and the title look-ups select keys and work on the loaded records. Production
 * and master versions share their helpers and differ in record class, owner and SQL text.
 */
#include "kestrin/daily_schedule/transportation_type_repository.h"

#include "kestrin/core/folded_titles.h"
#include "kestrin/core/sort_orders.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/live_records.h"

#include <algorithm>

namespace kestrin {

namespace {

// A deleted line no longer holds its type, so a type named only by deleted lines counts 0 and is
// free.
const FinderText kCountLinesOfType(
    "SELECT COUNT(ScheduledTransportationUUID) FROM tblScheduledTransportation WHERE "
    "TransportationTypeUUID = ? AND DeletedFlag = 0");
const FinderText kTransportationTypeLiveTypes(
    "SELECT TransportationTypeUUID FROM tblTransportationType WHERE DeletedFlag = 0");
// The master text names its database kind; the production texts above rely on the default.
const FinderText kLiveMasterTypes(
    "SELECT MasterTransportationTypeUUID FROM tblMasterTransportationType WHERE DeletedFlag = 0",
    DatabaseKind::Master);

// The highest starts at 0, which is also the answer for an empty list. Orders 2, 7 and 4 give 7; a
// list holding only -3 gives 0, so the next place handed out is at least 1.
template <class R>
qint64 maxSortOrderOfLiveList(DatabaseObject& owner, const FinderText& liveList) {
    RetainedRecords<R> all(owner, Query(liveList));
    qint64 highest = 0;
    for (const auto& record : all) {
        highest = std::max(highest, record->sortOrder());
    }
    return highest;
}

}  // namespace

int sortBySortOrder(const TransportationType& receiver, const TransportationType& other) {
    return compareSortOrderNeverSame(receiver, other);
}

int sortBySortOrder(const MasterTransportationType& receiver,
                    const MasterTransportationType& other) {
    return compareSortOrderNeverSame(receiver, other);
}

bool transportationInUseForOTransportationTypeUUID(Production& production,
                                                   const QString& transportationTypeUUID) {
    return countIsPositiveOrInUse(production, kCountLinesOfType, {transportationTypeUUID});
}

qint64 maxTransportationSortOrder(Production& production) {
    return maxSortOrderOfLiveList<TransportationType>(production, kTransportationTypeLiveTypes);
}

TransportationTypePtr transportationTypeForTitle(Production& production, const QString& title) {
    RetainedRecords<TransportationType> all(production, Query(kTransportationTypeLiveTypes));
    // The first match wins and case alone is ignored: "van" finds "Van", but "Van " with a
    // trailing space does not, since nothing is trimmed.
    for (const auto& type : all) {
        if (QString::compare(type->title(), title, Qt::CaseInsensitive) == 0) {
            return type;
        }
    }
    return nullptr;
}

qint64 maxMasterTransportationTypeSortOrder(MasterData& masterData) {
    return maxSortOrderOfLiveList<MasterTransportationType>(masterData, kLiveMasterTypes);
}

void retainMasterTransportationTypesForTitle(MasterData& masterData,
                                             RecordList<MasterTransportationType>& list,
                                             const QString& title) {
    retainRecordsWithFoldedTitle(masterData, list, kLiveMasterTypes, title);
}

}  // namespace kestrin
