#include "kestrin/daily_schedule/scheduled_extra_time_repository.h"

#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/crew/live_records.h"
#include "kestrin/daily_schedule/scheduled_actor_repository.h"
#include "kestrin/daily_schedule/shooting_day_time.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/scheduled_extra.h"
#include "kestrin/records/strip_board_day.h"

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

// The shoot day of a group's owner: a scheduled extra, or a scheduled actor for a stand-in or
// photo double.
QString stripBoardDayOfGroup(Production& production, const ScheduledExtraTime& group) {
    if (group.specialtyType() == kStandInGroup || group.specialtyType() == kPhotoDoubleGroup) {
        const auto actor =
            liveRecordForUUID<ScheduledActor>(production, group.scheduledExtraUUID());
        return actor ? actor->stripBoardDayUUID() : QString();
    }
    const auto extra = liveRecordForUUID<ScheduledExtra>(production, group.scheduledExtraUUID());
    return extra ? extra->stripBoardDayUUID() : QString();
}

QString crewCallTimeOfDay(Production& production, const QString& stripBoardDayUUID) {
    const auto day = liveRecordForUUID<StripBoardDay>(production, stripBoardDayUUID);
    return day ? day->crewCallTime() : QString();
}

// Two scheduled actors by the character numbers set on them; missing ones last.
int compareByCharacterNumber(const ScheduledActor* receiver, const ScheduledActor* other) {
    return compareFoundRecords(receiver, other,
                               [](const ScheduledActor& a, const ScheduledActor& b) {
                                   return sortByCharacterNumber(a, b);
                               });
}

// What a list sort looks up once per group.
struct GroupPlace {
    QString crewCallTime;
    ScheduledActorPtr scheduledActor;
};

QHash<QString, GroupPlace> placesOfGroups(Production& production,
                                          const RecordList<ScheduledExtraTime>& list,
                                          bool withCharacterNumbers) {
    QHash<QString, QString> crewCalls;
    QHash<QString, GroupPlace> places;
    QHash<QString, RecordList<ScheduledActor>> actorsOfDay;
    for (const auto& group : list) {
        const QString day = stripBoardDayOfGroup(production, *group);
        if (!crewCalls.contains(day)) {
            crewCalls.insert(day, crewCallTimeOfDay(production, day));
        }
        GroupPlace place{crewCalls.value(day), nullptr};
        if (withCharacterNumbers) {
            place.scheduledActor =
                liveRecordForUUID<ScheduledActor>(production, group->scheduledExtraUUID());
            if (place.scheduledActor) {
                actorsOfDay[day].push_back(place.scheduledActor);
            }
        }
        places.insert(group->key(), place);
    }
    for (auto it = actorsOfDay.cbegin(); it != actorsOfDay.cend(); ++it) {
        setLowestCharacterNumbersForStripBoardDayUUID(production, it.value(), it.key());
    }
    return places;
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

QString crewCallTimeForScheduledExtraTime(Production& production, const ScheduledExtraTime& group) {
    return crewCallTimeOfDay(production, stripBoardDayOfGroup(production, group));
}

int sortScheduledExtraTimeByReadyTime(const ScheduledExtraTime& receiver,
                                      const ScheduledExtraTime& other,
                                      const QString& crewCallTime) {
    return compareTimesInShootingDay(receiver.readyTime(), other.readyTime(), crewCallTime);
}

int sortScheduledExtraTimeByReadyTimeCharacterNumber(Production& production,
                                                     const ScheduledExtraTime& receiver,
                                                     const ScheduledExtraTime& other,
                                                     const QString& crewCallTime) {
    const int byTime = sortScheduledExtraTimeByReadyTime(receiver, other, crewCallTime);
    if (byTime != 0) {
        return byTime;
    }
    return compareByCharacterNumber(
        liveRecordForUUID<ScheduledActor>(production, receiver.scheduledExtraUUID()).get(),
        liveRecordForUUID<ScheduledActor>(production, other.scheduledExtraUUID()).get());
}

void sortScheduledExtraTimesByReadyTime(Production& production,
                                        RecordList<ScheduledExtraTime>& list) {
    const QHash<QString, GroupPlace> places = placesOfGroups(production, list, false);
    mergeSort(list,
              [&places](const ScheduledExtraTimePtr& later, const ScheduledExtraTimePtr& earlier) {
                  return compareTimesInShootingDay(later->readyTime(), earlier->readyTime(),
                                                   places.value(later->key()).crewCallTime) < 0;
              });
}

void sortScheduledExtraTimesByReadyTimeCharacterNumber(Production& production,
                                                       RecordList<ScheduledExtraTime>& list) {
    const QHash<QString, GroupPlace> places = placesOfGroups(production, list, true);
    mergeSort(
        list, [&places](const ScheduledExtraTimePtr& later, const ScheduledExtraTimePtr& earlier) {
            const GroupPlace laterPlace = places.value(later->key());
            const int byTime = compareTimesInShootingDay(later->readyTime(), earlier->readyTime(),
                                                         laterPlace.crewCallTime);
            if (byTime != 0) {
                return byTime < 0;
            }
            return compareByCharacterNumber(laterPlace.scheduledActor.get(),
                                            places.value(earlier->key()).scheduledActor.get()) < 0;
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
