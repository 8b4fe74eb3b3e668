// A scene's own breakdown: strip departments whose StripUUID holds the scene's key, one set of
// sections per owner department. The ordered list of the current user's department's breakdown
// of a scene, and the removal of one department from every scene's breakdown.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"

#include <QString>

namespace kestrin {

// The live rows of the scene's live sections that the current user's department owns (the file
// owner's: the shared rows), sorted for the scene breakdown and headed: the rows without a
// character, each department's section before its rows; then each character before its own
// sections and rows. The list mixes StripDepartment, StripDepartmentElement and Character records,
// each with one use; give them back with releaseRecords.
void retainStripDepartmentElementsForSceneUUID(Production& production, RecordList<Record>& list,
                                               const QString& sceneUUID);

// Under the group, one transaction: for each current scene, its live section of the model
// section's department and owner department is deleted with its children when it carries no live
// note and no live row (sections that carry some stay), and dropped from the cache either way;
// then the model section itself with everything it holds. Nothing when the model section is not
// live. Gives whether everything was written (a failed write undoes it all, logged).
bool deleteStripDepartmentUUIDFromAllScenesWithDepartmentOwnerUUID(
    Production& production, const QString& modelStripDepartmentUUID,
    const QString& departmentOwnerUUID, const QString& deleteGroupUUID);

}  // namespace kestrin
