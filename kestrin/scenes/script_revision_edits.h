// The script revisions sheet's writes: a new revision of an episode (titled "NEW REVISION",
// dated today, numbered after the episode's live revisions, not imported), and a revision's title
// and revision date. Each runs in the caller's unit of work; a revision is touched before it
// changes, so a rollback puts it back as the file holds it.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/script_revision.h"

#include <QString>

namespace kestrin {

// Null when the insert failed (the unit is doomed). It joins the cache once the caller has
// committed (addInsertedRecord).
ScriptRevisionPtr addScriptRevision(Production& production, UnitOfWork& work,
                                    const QString& episodeUUID);
bool setScriptRevisionTitle(UnitOfWork& work, const ScriptRevisionPtr& revision,
                            const QString& title);
// `date` is "MM/dd/yyyy" or empty for none.
bool setScriptRevisionDate(UnitOfWork& work, const ScriptRevisionPtr& revision,
                           const QString& date);

}  // namespace kestrin
