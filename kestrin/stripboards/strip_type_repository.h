// Strip types: a titled, coloured pick list in each production (tblStripType) filled from the
// user's master list (tblMasterStripType), stored, copied and shared but edited by nothing. A
// production entry copied from a master one keeps the master key.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/master_strip_type.h"
#include "kestrin/records/strip_type.h"

#include <QString>

namespace kestrin {

// New records are opaque black (alpha 255, not the engine's 0).
StripTypePtr newStripType();
MasterStripTypePtr newMasterStripType();

// Takes the master key, title, sort order and colour through the setters (marked dirty); the
// production key column stays.
void copyFromMasterStripType(StripType& target, const MasterStripType& master);

// -1 when the receiver's SortOrder is lower, else +1: never "same".
int sortBySortOrder(const StripType& receiver, const StripType& other);
int sortBySortOrder(const MasterStripType& receiver, const MasterStripType& other);
// Titles without regard to case; equal titles are the same.
int sortByTitle(const MasterStripType& receiver, const MasterStripType& other);

// Whether a live strip type has the title, without regard to case. No when the query fails.
bool stripTypeExistsForTitle(Production& production, const QString& title);
// The highest live SortOrder, from 0.
qint64 maxStripTypeSortOrder(Production& production);
qint64 maxMasterStripTypeSortOrder(MasterData& masterData);
// Whether a live strip names the strip type. No when the query fails.
bool stripTypeInUseForStripTypeUUID(Production& production, const QString& stripTypeUUID);

}  // namespace kestrin
