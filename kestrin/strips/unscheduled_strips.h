// The strip lists that take more than a query: the unscheduled strips of a board (those of the
// board's phase that none of its live days holds) as the current user may see them, and the other
// strips of the production with those sharing a set with a given strip first.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"

#include <QString>

namespace kestrin {

// The current user's candidates, first match winning: the file owner, a schedule owner or a
// paperwork PA of the board's unit get the main strips of the board's phase and the type; a
// department head of the unit his department's strips of the phase and type; anybody else the
// department strips he owns, of every phase and type. Without a current user there are none. With
// an episode only strips with a scene of that episode count. Not sorted.
void retainUnscheduledStripsOfTypeForStripBoardUUIDForEpisodeUUID(Production& production,
                                                                  RecordList<Strip>& list,
                                                                  qint64 stripType,
                                                                  const QString& stripBoardUUID,
                                                                  const QString& episodeUUID);
// Whether the current user is offered scene strips of the board's phase that no day of the board
// holds (the unscheduled strips of the board, no episode filter).
bool stripBoardHasUnscheduledStrips(Production& production, const StripBoard& board);
// The main scene strips and then non-scene strips of the board's phase on none of its live days.
void retainUnscheduledStripsForStripBoardUUID(Production& production, RecordList<Strip>& list,
                                              const QString& stripBoardUUID);
// The same candidates not placed on that one day (another day of the board may hold them).
void retainUnscheduledStripsForStripBoardDayUUID(Production& production, RecordList<Strip>& list,
                                                 const QString& stripBoardDayUUID);

// The strips other than the given one that are main strips or of the current user's department:
// those sharing a set with the given strip's scenes first, then the rest, each group by
// sortBySceneStripTitle.
void retainStripsExceptStripUUID(Production& production, RecordList<Strip>& list,
                                 const QString& stripUUID);
// The same over the strips with an element row that is shared or of the user's department.
void retainStripsWithElementsExceptStripUUID(Production& production, RecordList<Strip>& list,
                                             const QString& stripUUID);

}  // namespace kestrin
