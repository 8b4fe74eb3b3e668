// The camera rolls and sound rolls shot on a shoot day, or on every day of its report group, as
// the texts of the day's report ("A001-A003, A005  B001 *"), from the script-supervisor data: the
// day's shots, their takes, camera settings and clips.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Runs of consecutive rolls of one camera type are written "first-last", runs of one type are
// separated by ", " and camera types by two spaces; " *" ends the text when a clip of a shot that
// is not a wild track names no roll. With includeOtherUnits the rolls of every day with the same
// ReportGroup count too; a day of no report group (0) counts alone.
QString cameraRollsForReportForStripBoardDayUUID(Production& production,
                                                 const QString& stripBoardDayUUID,
                                                 bool includeOtherUnits);
// The distinct sound rolls, those without a number first, then by number, separated by ", ";
// " *" ends the text when a clip names no sound roll.
QString soundRollsForReportForStripBoardDayUUID(Production& production,
                                                const QString& stripBoardDayUUID,
                                                bool includeOtherUnits);

}  // namespace kestrin
