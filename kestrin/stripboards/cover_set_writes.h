// A day's cover sets changed as a whole: strips put in after the last one, rows taken out. Each
// runs in the caller's unit of work and announces the day's change after commit
// (StripBoardChanges::coverSetsChanged) when it wrote a row.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_cover_set_strip.h"

#include <QString>
#include <QStringList>

namespace kestrin {

// Puts the strips into the day's cover sets in order after every row the day ever had, a strip
// named twice once.
bool addCoverSetStrips(Production& production, const QString& stripBoardDayUUID,
                       const QStringList& stripUUIDs, UnitOfWork& work);
// Soft-deletes the day's rows under one new delete group; a day left without cover sets is
// announced after commit.
bool deleteCoverSetStrips(Production& production, const StripBoardDayPtr& day,
                          const RecordList<StripBoardDayCoverSetStrip>& rows, UnitOfWork& work);

}  // namespace kestrin
