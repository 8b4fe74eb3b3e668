// The Day-Out-of-Days of one item on one stripboard: for each shoot day of the caller's list, the
// code of the item's day there ("SW", "W", "TR", "FT", a last code with "F", "/" for a blocked
// working day between the first and last worked day), the counts of travel, work, blocked and
// total days, and the first and last worked day's dates. One calculation for locations, sets,
// elements and special equipment; each kind has its own source of worked days:
// - a location or a set works on the listed days that hold a placed strip of it;
// - an element or an item of special equipment works on every day of the board that holds a placed
//   strip carrying it in a strip department (days outside the list count for the first and last
//   day, the one-day case and the dates, but get no code).
//
// Before the call the item's doodCodes hold one text per listed day (the reports put ""); the
// calculation replaces the codes of the days it codes and sets the other results. An item with no
// worked day keeps its codes and counts 0. Everything it retains is given back before it returns.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/element.h"
#include "kestrin/records/location.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/special_equipment.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

namespace kestrin {

void calculateDOODForStripBoard(Production& production, Location& location,
                                const StripBoard& stripBoard,
                                const RecordList<StripBoardDay>& stripBoardDays);
void calculateDOODForStripBoard(Production& production, SceneLocation& sceneLocation,
                                const StripBoard& stripBoard,
                                const RecordList<StripBoardDay>& stripBoardDays);
void calculateDOODForStripBoard(Production& production, Element& element,
                                const StripBoard& stripBoard,
                                const RecordList<StripBoardDay>& stripBoardDays);
void calculateDOODForStripBoard(Production& production, SpecialEquipment& specialEquipment,
                                const StripBoard& stripBoard,
                                const RecordList<StripBoardDay>& stripBoardDays);

}  // namespace kestrin
