#include "kestrin/daily_schedule/scheduled_extra_time_repository.h"

#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/crew/live_records.h"
#include "kestrin/daily_schedule/scheduled_actor_repository.h"
#include "kestrin/daily_schedule/shooting_day_time.h"
#include "kestrin/records/scheduled_actor.h"

#include <QHash>

namespace kestrin {

namespace {

const FinderText kTimesOfExtra(
    "SELECT ScheduledExtraTimeUUID FROM tblScheduledExtraTime WHERE ScheduledExtraUUID = ? "
    "AND DeletedFlag = 0");
const FinderText kSubstitutesOfDay(
    "SELECT substitute.ScheduledExtraTimeUUID FROM tblScheduledActor AS actor INNER JOIN "
    "tblScheduledExtraTime AS substitute ON substitute.ScheduledExtraUUID = "
    "actor.ScheduledActorUUID "
    "WHERE actor.StripBoardDayUUID = ? AND actor.DeletedFlag = 0 AND substitute.DeletedFlag = 0 "
    "AND "
    "substitute.SpecialtyType IN (1, 2)");
const FinderText kOfActorOfType(
    "SELECT ScheduledExtraTimeUUID FROM tblScheduledExtraTime WHERE ScheduledExtraUUID = ? AND "
    "SpecialtyType = ? AND DeletedFlag = 0");

// Two scheduled actors by the character numbers set on them; missing ones last.
int compareByCharacterNumber(const ScheduledActor* receiver, const ScheduledActor* other) {
    return compareFoundRecords(receiver, other,
                               [](const ScheduledActor& a, const ScheduledActor& b) {
                                   return sortByCharacterNumber(a, b);
                               });
}

// The scheduled actor behind each group (a stand-in's or photo double's), looked up once per
// group, with the character numbers of its day set on it.
QHash<QString, ScheduledActorPtr> actorsOfGroups(Production& production,
                                                 const RecordList<ScheduledExtraTime>& list) {
    QHash<QString, ScheduledActorPtr> actors;
    QHash<QString, RecordList<ScheduledActor>> actorsOfDay;
    for (const auto& group : list) {
        ScheduledActorPtr actor =
            liveRecordForUUID<ScheduledActor>(production, group->scheduledExtraUUID());
        if (actor) {
            actorsOfDay[actor->stripBoardDayUUID()].push_back(actor);
        }
        actors.insert(group->key(), actor);
    }
    for (auto it = actorsOfDay.cbegin(); it != actorsOfDay.cend(); ++it) {
        setLowestCharacterNumbersForStripBoardDayUUID(production, it.value(), it.key());
    }
    return actors;
}

}  // namespace

void ScheduledExtraTime::calcTimes() {
    // Wall-clock minutes modulo a day: a report before midnight shows the evening before.
    const qint64 report = reportPickupMinutes() % (24 * 60);
    const qint64 leave = leaveMinutes() % (24 * 60);
    setReportTime(localizedTimeFromDate(timeOfDayMinutesBefore(readyTime(), report)));
    setLeaveTime(localizedTimeFromDate(timeOfDayMinutesBefore(readyTime(), report + leave)));
}

void copyFromScheduledExtraTime(ScheduledExtraTime& target, const ScheduledExtraTime& source) {
    target.setScheduledExtraUUID(source.scheduledExtraUUID());
    target.setQuantity(source.quantity());
    target.setReadyTime(source.readyTime());
    target.setReportPickupUUID(source.reportPickupUUID());
    target.setReportPickupMinutes(source.reportPickupMinutes());
    target.setLeaveMinutes(source.leaveMinutes());
    target.setNotes(source.notes());
    target.setCopiedFromScheduledExtraTimeUUID(source.scheduledExtraTimeUUID());
}

int sortScheduledExtraTimeByReadyTime(const ScheduledExtraTime& receiver,
                                      const ScheduledExtraTime& other) {
    return compareTimesOfDay(receiver.readyTime(), other.readyTime());
}

int sortScheduledExtraTimeByReadyTimeCharacterNumber(Production& production,
                                                     const ScheduledExtraTime& receiver,
                                                     const ScheduledExtraTime& other) {
    const int byTime = sortScheduledExtraTimeByReadyTime(receiver, other);
    if (byTime != 0) {
        return byTime;
    }
    return compareByCharacterNumber(
        liveRecordForUUID<ScheduledActor>(production, receiver.scheduledExtraUUID()).get(),
        liveRecordForUUID<ScheduledActor>(production, other.scheduledExtraUUID()).get());
}

void sortScheduledExtraTimesByReadyTime(Production&, RecordList<ScheduledExtraTime>& list) {
    mergeSort(list, [](const ScheduledExtraTimePtr& later, const ScheduledExtraTimePtr& earlier) {
        return sortScheduledExtraTimeByReadyTime(*later, *earlier) < 0;
    });
}

void sortScheduledExtraTimesByReadyTimeCharacterNumber(Production& production,
                                                       RecordList<ScheduledExtraTime>& list) {
    const QHash<QString, ScheduledActorPtr> actors = actorsOfGroups(production, list);
    mergeSort(list,
              [&actors](const ScheduledExtraTimePtr& later, const ScheduledExtraTimePtr& earlier) {
                  const int byTime = sortScheduledExtraTimeByReadyTime(*later, *earlier);
                  if (byTime != 0) {
                      return byTime < 0;
                  }
                  return compareByCharacterNumber(actors.value(later->key()).get(),
                                                  actors.value(earlier->key()).get()) < 0;
              });
}

ScheduledExtraTimePtr retainScheduledExtraTimeForScheduledActorUUIDForSpecialtyType(
    Production& production, const QString& scheduledActorUUID, qint64 specialtyType) {
    RecordList<ScheduledExtraTime> groups;
    retainRecords(production, groups, Query(kOfActorOfType, {scheduledActorUUID, specialtyType}));
    if (groups.empty()) {
        return nullptr;
    }
    // Only the first stays held for the caller.
    releaseRecords(production, RecordList<ScheduledExtraTime>(groups.begin() + 1, groups.end()),
                   false);
    return groups.front();
}

void retainScheduledExtraTimesForScheduledExtraUUID(Production& production,
                                                    RecordList<ScheduledExtraTime>& list,
                                                    const QString& scheduledExtraUUID) {
    retainRecordsFromRows(production, list, kTimesOfExtra, {scheduledExtraUUID});
}

void retainSubstituteGroupsForStripBoardDayUUID(Production& production,
                                                RecordList<ScheduledExtraTime>& list,
                                                const QString& stripBoardDayUUID) {
    retainRecordsFromRows(production, list, kSubstitutesOfDay, {stripBoardDayUUID});
}

}  // namespace kestrin
