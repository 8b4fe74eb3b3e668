// Taking a strip away: deleting it with everything that hangs from it, under one delete group of
// its own, and taking it off one stripboard so that it is unscheduled there again.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip.h"

#include <QString>

namespace kestrin {

// Soft-deletes, under one new delete group (never the caller's), the strip's characters, extras,
// script parts with their selections, strip departments with their crew, elements, additional
// crew and notes, its placements and strip scenes, then the strip; with deleteStripBoardIfEmpty
// each board it stood on that has no strips left goes too, in the same group. Notes, attachments,
// shots and cover-set rows of the strip itself stay (the days leave a deleted strip's cover sets
// out until it is recovered). One transaction, not a delete that goes on past a refused record,
// which would leave a half-deleted strip: gives whether it was all written; nothing is when not.
// The caller still holds its use of the strip.
bool deleteStrip(Production& production, Strip& strip, bool deleteStripBoardIfEmpty);

// Deletes each strip as deleteStrip does (its boards stay), in the caller's unit of work.
bool deleteStrips(Production& production, const RecordList<Strip>& strips, UnitOfWork& work);

// Deletes a strip of the scene as deleteStrips does; when it was a main strip and the scene is left
// with one, that strip's title goes back to the bare scene number. In the caller's unit of work.
bool deleteSceneStrip(Production& production, const StripPtr& strip, const QString& sceneUUID,
                      UnitOfWork& work);

// Soft-deletes, under one new delete group, the strip's live placements on live days of the board
// and the board's crew rows of the strip's live departments, in one transaction; they leave their
// caches. Placements and crew of other boards stay. Soft deletes, not removals of the rows, so
// that the change log carries them: a removal never reaches the other users' copies, which would
// keep the strip on the board. Gives whether it was all written.
bool moveStripToUnscheduledFromStripBoardUUID(Production& production, const QString& stripUUID,
                                              const QString& stripBoardUUID);

}  // namespace kestrin
