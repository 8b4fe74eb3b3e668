// Shot looks: the production's pick list of framings (tblShotLook) and its master twin in the
// master database (tblMasterShotLook), each in the order of its SortOrder. A production with no
// live shot look is filled from the master list, with the master keys.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/master_shot_look.h"
#include "kestrin/records/shot_look.h"

#include <QString>

namespace kestrin {

// -1 when the first's SortOrder is smaller, else 1 (never 0).
int sortBySortOrder(const ShotLook& first, const ShotLook& second);
int sortBySortOrder(const MasterShotLook& first, const MasterShotLook& second);
// Gives the production's look the master's key, title and sort order.
void copyFromMasterShotLook(ShotLook& look, const MasterShotLook& master);

// The number of live shot looks; 0 when it can't be counted.
qint64 totalShotLookRecords(Production& production);
// Whether a live planned shot of a scene names the look; yes (logged) when it can't be counted,
// as the answer guards a delete.
bool shotLookInUseForShotLookUUID(Production& production, const QString& shotLookUUID);
// The highest SortOrder among the live looks; 0 for none, when all are negative or when it can't
// be read.
qint64 maxShotLookSortOrder(Production& production);
qint64 maxMasterShotLookSortOrder(MasterData& master);

// When the production has no live shot look, copies every live master look into it in one unit of
// work, leaving out a key the file already holds (a deleted row keeps its key). Answers whether
// the file holds what it should (also when there was nothing to copy); a failed write is rolled
// back and logged.
bool copyMasterShotLooksIntoEmptyProduction(Production& production, MasterData& master);

}  // namespace kestrin
