// The call-sheet window's edits of its shoot day's own columns: the header and footer fields, the
// production script counts and lists, the second time column, and the four call times with the
// defaults a day without them takes from the day before. Each touches the day before changing it
// and saves it in the caller's unit of work, so a rollback puts the day back as the file holds it;
// the call times are announced after the commit.

#pragma once

#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_board_day.h"

#include <QString>

namespace kestrin {

// One column of the day, by its StripBoardDay column number (StripBoardDay::kSunrise, ...). Only
// the columns the call sheet edits are taken: any other is refused (logged) and dooms the unit.
bool setCallSheetDayText(UnitOfWork& work, const StripBoardDayPtr& day, int column,
                         const QString& value);
bool setCallSheetDayInteger(UnitOfWork& work, const StripBoardDayPtr& day, int column,
                            qint64 value);

enum class CallSheetCallTime { CrewCall, ShootingCall, Rehearsal, NextDayCall };

// Stores the time ("HH:mm:ss" or "") and announces it: the crew and shooting calls when the value
// changed, the rehearsal time whenever it is stored, the next day's call never.
bool setCallSheetCallTime(UnitOfWork& work, const StripBoardDayPtr& day, CallSheetCallTime slot,
                          const QString& stored);
// Gives a day its missing crew, shooting and rehearsal calls from the day before (its next day's
// call first), or the 08:00 defaults of a first day (`previous` null), in a unit of its own;
// nothing is announced. Answers whether the day was saved (false too when nothing was missing).
bool applyCallSheetCallTimeDefaults(DatabaseObject& owner, const StripBoardDayPtr& day,
                                    const StripBoardDay* previous);

}  // namespace kestrin
