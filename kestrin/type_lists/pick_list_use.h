// Whether rows of other tables still name a pick-list entry: the list editors offer to delete only
// an entry that is not in use. Each test counts the live rows that name the entry, table by table,
// and stops at the first that has any. A count that can't be taken answers "in use" (logged), so
// a failed query never lets an entry go that rows still name.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Live strips, then live scenes, with that IntExtUUID.
bool intExtInUseForIntExtUUID(Production& production, const QString& intExtUUID);
// Live strips, then live scenes, with that DayNightUUID.
bool dayNightInUseForDayNightUUID(Production& production, const QString& dayNightUUID);
// Live scheduled extras with that ReportPickupUUID; live scheduled actors that have it as their
// stand-in's place (StandInReportPickupUUID) or as their report, pick-up or leave place
// (ReportPickupLeaveUUID), which the call sheet shows; live scheduled department items with that
// ReportPickupUUID.
bool reportPickupTypeInUseForReportPickupUUID(Production& production,
                                              const QString& reportPickupUUID);

}  // namespace kestrin
