/*
 * Sorts the unit's shoot days in ascending order, then walks the whole list and overwrites the
 * chosen day whenever a day has shots, so the last such day wins. The clip rows of that day are
 * then built and sorted, and the final row gives the answer.
 */
#include "kestrin/crew/last_shot_of_unit.h"

#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/continuity/clip_list_queries.h"
#include "kestrin/continuity/shot_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/crew/current_user.h"

namespace kestrin {

QString lastShotUUIDForCurrentUser(Production& production) {
    RetainedRecords<StripBoardDay> days(production);
    retainStripBoardDaysForUnitUUID(production, days.list(), defaultUnitForCurrentUser(production));
    mergeSort(days.list(),
              [&production](const StripBoardDayPtr& later, const StripBoardDayPtr& earlier) {
                  return sortByStripBoardTitlePhaseDayNumber(production, *later, *earlier) < 0;
              });
    QString chosenDay;
    for (const StripBoardDayPtr& day : days) {
        RetainedRecords<Shot> shots(production);
        retainShotsForStripBoardDayUUID(production, shots.list(), day->stripBoardDayUUID());
        // If days A, B and C are in order and just A and B have shots, chosenDay ends as B.
        if (!shots.empty()) {
            chosenDay = day->stripBoardDayUUID();
        }
    }
    CompleteClips rows;
    retainCompleteClipsForStripBoardDayUUID(production, rows, chosenDay, QStringLiteral("SHOT"),
                                            true, 0);
    sortClipsForFaceSheet(production, rows);
    // The key is read before the rows are released, and back() needs at least one row.
    const QString last = rows.empty() ? QStringLiteral("") : rows.back()->shot->shotUUID();
    releaseCompleteClips(production, rows, false);
    return last;
}

}  // namespace kestrin
