// The edit-day sheet's write of one shoot day: its title and whether it is a non-shooting day, in
// the caller's unit of work. The day is touched before it changes, so a rollback puts it back as
// the file holds it; the board that shows it redraws the day itself.

#pragma once

#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_board_day.h"

#include <QString>

namespace kestrin {

bool setStripBoardDayTitle(UnitOfWork& work, const StripBoardDayPtr& day, const QString& title,
                           bool nonShootingDay);

}  // namespace kestrin
