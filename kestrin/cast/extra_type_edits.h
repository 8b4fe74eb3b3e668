// The writes of the extra-type editor: a new title, refused while any other live extra type has
// it, and a change of the description or the recurring flag; each saved in one unit of work, the
// title and description announced after commit with ExtraTypeChanges::extraTypeChanged. Also the
// new extra type a user types where one is chosen, and the extra types list's delete.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/extra_type.h"

#include <QString>
#include <functional>

namespace kestrin {

enum class ExtraTypeTitleChange { Saved, TakenByAnother, Failed };
// The title in upper case; every live extra type of that title is looked at, not the first only.
ExtraTypeTitleChange changeExtraTypeTitle(Production& production, const ExtraTypePtr& extraType,
                                          const QString& title);
// A new extra type of the production with the title as given, in its own unit of work; the cache
// holds it (one use, the caller's) once it is stored. None when the write failed.
ExtraTypePtr addExtraType(Production& production, const QString& title);
// The delete of deleteExtraTypeUUID in the caller's unit, announced once the unit commits: each
// strip that lost the type's extras, and the extras of strips as a whole, so that every open board,
// strip window and extras list reads them again.
bool deleteExtraType(Production& production, const QString& extraTypeUUID, UnitOfWork& work);
// Runs `change` and saves; `announce` posts the change. False, the record as the file holds it,
// when the write failed.
bool changeExtraType(Production& production, const ExtraTypePtr& extraType,
                     const std::function<void(ExtraType&)>& change, bool announce);

}  // namespace kestrin
