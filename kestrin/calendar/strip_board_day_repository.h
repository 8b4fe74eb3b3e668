// Finders of shoot days: the days of a board, of a unit or of the main unit, the days that hold a
// strip, character, actor, element or special equipment, the accounting days, and single days by
// strip, day number and accounting number. Finders add live days to the caller's list, one use
// each; get... look-ups leave no use counted. No finder asks for an order unless it says so.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board_day.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace kestrin {

void retainStripBoardDaysForStripBoardUUID(Production& production, RecordList<StripBoardDay>& list,
                                           const QString& stripBoardUUID);
// The row ids of the days retainStripBoardDaysForStripBoardUUID finds, by ascending
// PhaseDayNumber (days of one number in the order read), read without their records. Logs and
// answers none when the query is refused.
std::vector<qint64> stripBoardDayRowIDsByPhaseDayNumberForStripBoardUUID(
    Production& production, const QString& stripBoardUUID);
// The live day of that row id.
void retainStripBoardDayForRowID(Production& production, RecordList<StripBoardDay>& list,
                                 qint64 rowID);
void retainAccountingStripBoardDaysForStripBoardUUID(Production& production,
                                                     RecordList<StripBoardDay>& list,
                                                     const QString& stripBoardUUID);
// The board's days that no live production-report day names.
void retainStripBoardDaysNotInProductionReportForStripBoardUUID(Production& production,
                                                                RecordList<StripBoardDay>& list,
                                                                const QString& stripBoardUUID);
void retainStripBoardDaysForCharacterUUIDForStripBoardUUID(Production& production,
                                                           RecordList<StripBoardDay>& list,
                                                           const QString& characterUUID,
                                                           const QString& stripBoardUUID);
// Counting only strips with a scene of a script revision of the episode.
void retainStripBoardDaysForCharacterUUIDForStripBoardUUIDForEpisodeUUID(
    Production& production, RecordList<StripBoardDay>& list, const QString& characterUUID,
    const QString& stripBoardUUID, const QString& episodeUUID);
void retainStripBoardDaysForActorUUIDForStripBoardUUID(Production& production,
                                                       RecordList<StripBoardDay>& list,
                                                       const QString& actorUUID,
                                                       const QString& stripBoardUUID);
void retainStripBoardDaysForSpecialEquipmentUUIDForStripBoardUUID(
    Production& production, RecordList<StripBoardDay>& list, const QString& specialEquipmentUUID,
    const QString& stripBoardUUID);
void retainStripBoardDaysForElementUUIDForStripBoardUUID(Production& production,
                                                         RecordList<StripBoardDay>& list,
                                                         const QString& elementUUID,
                                                         const QString& stripBoardUUID);
void retainStripBoardDaysForUnitUUID(Production& production, RecordList<StripBoardDay>& list,
                                     const QString& unitUUID);
// Days of active boards that hold the strip.
void retainActiveStripBoardDaysForStripUUID(Production& production, RecordList<StripBoardDay>& list,
                                            const QString& stripUUID);
// The keys of those days of every strip at once, by StripUUID, each strip's in the order that
// retain gives them; a strip on no such day has no entry. Empty when the query fails (logged).
QHash<QString, QStringList> activeStripBoardDayUUIDsOfStrips(Production& production);
void retainStripBoardDaysForStripUUIDForStripBoardUUID(Production& production,
                                                       RecordList<StripBoardDay>& list,
                                                       const QString& stripUUID,
                                                       const QString& stripBoardUUID);
// The days of every live board of the main unit, by ascending PhaseDayNumber.
void retainStripBoardDaysForMainUnit(Production& production, RecordList<StripBoardDay>& list);
void retainAllAccountingStripBoardDays(Production& production, RecordList<StripBoardDay>& list);

// The live day with that key, not held for the caller.
StripBoardDayPtr getStripBoardDayForUUID(Production& production, const QString& stripBoardDayUUID);
// The day of the board on which the strip is placed.
StripBoardDayPtr getStripBoardDayForStripBoardUUIDForStripUUID(Production& production,
                                                               const QString& stripBoardUUID,
                                                               const QString& stripUUID);
StripBoardDayPtr getStripBoardDayForStripBoardUUIDForPhaseDayNumber(Production& production,
                                                                    const QString& stripBoardUUID,
                                                                    qint64 phaseDayNumber);
StripBoardDayPtr getStripBoardDayForStripBoardUUIDForAccountingDayNumber(
    Production& production, const QString& stripBoardUUID, qint64 accountingDayNumber);
// The next day of the same board, by PhaseDayNumber, that holds strips.
StripBoardDayPtr nextStripBoardDayWithStripsAfterStripBoardDay(Production& production,
                                                               const StripBoardDay& day);
// The main unit's last day with an AccountingDayNumber above 0.
StripBoardDayPtr lastMainUnitStripBoardDay(Production& production);

// Whether the board has a live day.
bool anyStripBoardDaysForStripBoardUUID(Production& production, const QString& stripBoardUUID);
// Whether another live accounting day of a live board of the unit has exactly that title.
bool titleExistsForUnitUUIDIgnoreStripBoardDayUUID(Production& production, const QString& title,
                                                   const QString& unitUUID,
                                                   const QString& ignoredStripBoardDayUUID);
// The largest ReportGroup of the live days; 0 when there is none.
qint64 maxReportGroup(Production& production);

}  // namespace kestrin
