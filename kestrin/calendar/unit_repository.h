// Production units: the main unit, the units of a strip's boards, of a shoot day and of the
// current user's roles, the next sort position, titles, and the order of units in lists.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/unit.h"

#include <QString>
#include <vector>

namespace kestrin {

// `mainUnitUUID`: the key of the last live unit whose MainUnitFlag is 1; empty when none.
QString mainUnitUUID(Production& production);

// The live units whose RecurringFlag is 1.
void retainRecurringUnits(Production& production, RecordList<Unit>& list);
// The units whose live stripboards have the strip on a live day (each once).
void retainUnitsForStripboardUnitsForStripUUID(Production& production, RecordList<Unit>& list,
                                               const QString& stripUUID);

// The unit of the board that owns the shoot day (deleted board or day included); not held for
// the caller; none when there is none.
UnitPtr unitForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID);
// The unit's Title; empty for a unit that is absent or deleted.
QString titleForUnitUUID(Production& production, const QString& unitUUID);
// The greatest SortOrder of the live units, at least 0.
qint64 maxUnitSortOrder(Production& production);
// Every live unit by SortOrder; not held for the caller.
std::vector<UnitPtr> getUnitsForPickList(Production& production);
// The units in which the current user holds a live role of the type through a live membership,
// once per such role, in the database's order; every live unit by SortOrder for the file owner.
std::vector<UnitPtr> unitsForCurrentUserForUnitRoleType(Production& production,
                                                        qint64 unitRoleType);
// Whether another live unit has the title, letters a to z compared without case.
bool unitTitleExistsExceptForUnitUUID(Production& production, const QString& title,
                                      const QString& unitUUID);

// -1 when the receiver's SortOrder is smaller, else +1 (never "same").
int sortBySortOrder(const Unit& receiver, const Unit& other);
void sortUnitListBySortOrder(std::vector<UnitPtr>& units);

}  // namespace kestrin
