// The writes of a first publish before its snapshot leaves: the production is published from
// today (so that every change from now on is logged and goes with the next update publish) and
// its soft-deleted rows are purged, since the shared database is built from the file as it is.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"

#include <QString>

namespace kestrin {

// Sets `publishedDate` ("MM/dd/yyyy") and saves it, then deletes the rows with DeletedFlag 1 of
// every table of the production's list that has the column, in the unit. Answers whether the unit
// is still whole; on rollback the published date in memory is put back. A first publish that fails
// later is undone with resetForPublication.
bool prepareFirstPublish(Production& production, UnitOfWork& unit, const QString& publishedDate);

}  // namespace kestrin
