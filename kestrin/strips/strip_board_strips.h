// The strips of one stripboard read in a single query, for views that show a whole board at once:
// a board of hundreds of strips then costs one statement instead of one look-up per placement.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace kestrin {

// Adds the live strips a live placement puts on one of the board's days or at its head (the
// placements filed under the board's own key), one use each, none twice; keeps what the list held.
void retainStripsOnStripBoardUUID(Production& production, RecordList<Strip>& list,
                                  const QString& stripBoardUUID);

// Adds the board's live placements (on its days and at its head) and the live strips they place,
// read together in one statement, one use each, none twice; keeps what the lists held. A
// placement whose strip is deleted or gone is added without a strip.
void retainPlacementsAndStripsOnStripBoardUUID(Production& production,
                                               RecordList<StripBoardDayStrip>& placements,
                                               RecordList<Strip>& strips,
                                               const QString& stripBoardUUID);

// The scene keys of the live strip scenes of every strip the board places, by strip key, each
// strip's in the order its own finder (retainStripScenesForStripUUID) gives them; a strip without
// scenes has no entry. Empty when SQLite refuses the query.
QHash<QString, QStringList> sceneUUIDsOfStripsOnStripBoardUUID(Production& production,
                                                               const QString& stripBoardUUID);

}  // namespace kestrin
