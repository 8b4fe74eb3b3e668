// The counts and texts that views show for one shoot day: pages and running time of its strips,
// departments, crew, cast and extras, banners, cover sets, call sheets, its place among the days
// that hold strips, and the title of its unit. Each reads the database afresh; a day that names no
// live day gives empty answers (0, no, "0/8", "0:00", "0 of 0").

#pragma once

#include "kestrin/core/production.h"

#include <QSet>
#include <QString>

namespace kestrin {

// The eighths of the day's live strips as page text ("1 4/8"); empty when the query fails.
QString pagesForStripsInStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID);
// The minutes of the day's live strips as "h:mm"; empty when the query fails.
QString durationForStripsInStripBoardDayUUID(Production& production,
                                             const QString& stripBoardDayUUID);
// Distinct departments of the strip departments of the day's strips.
qint64 totalDepartmensForStripBoardDayUUID(Production& production,
                                           const QString& stripBoardDayUUID);
// Distinct crew booked on the day's strips for the day's own board.
qint64 totalParticipantsForStripBoardDayUUID(Production& production,
                                             const QString& stripBoardDayUUID);
// Distinct characters of the day's strips.
qint64 totalCastForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID);
// For each extra type of the day's strips the largest quantity, summed.
qint64 totalExtrasForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID);
// Distinct actors booked as extras on the day whose live actor has SAGFlag 1 (or 0).
qint64 totalSAGActorsForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID);
qint64 totalNonSAGActorsForStripBoardDayUUID(Production& production,
                                             const QString& stripBoardDayUUID);
bool anyStripsForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID);
// Whether a live strip of the day is a scene or non-scene strip (not a banner).
bool anyNonBannerStripsForStripBoardDayUUID(Production& production,
                                            const QString& stripBoardDayUUID);
// The board's days of which that holds, in one read; empty when the query fails.
QSet<QString> stripBoardDayUUIDsWithNonBannerStripsForStripBoardUUID(Production& production,
                                                                     const QString& stripBoardUUID);
qint64 maxPersonnelNeededForStripBoardDayUUID(Production& production,
                                              const QString& stripBoardDayUUID);
// Whether a crew member on the day's call sheet, or an actor scheduled that day, shares data.
bool anyDataSharingParticipantsOrActorsForStripBoardDayUUID(Production& production,
                                                            const QString& stripBoardDayUUID);
bool hasCoverSetsForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID);
// Whether any call sheet, deleted ones included, names the day.
bool anyCallSheetsForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID);
// "n of m": the day's place among its board's days that hold strips (0 when it holds none), and
// how many those are.
QString dayWithStripsOfDaysWithStripsForStripBoardDayUUID(Production& production,
                                                          const QString& stripBoardDayUUID);
// The Title of the unit of the day's board; empty when there is none.
QString unitTitleForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID);

}  // namespace kestrin
