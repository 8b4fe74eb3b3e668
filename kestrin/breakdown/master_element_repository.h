// The user's library of breakdown elements in the master database (tblMasterElement) and the
// links between them (tblMasterElementLink): the title test, the kit lists, the links that start
// from an element and their order, and the delete of an element with the links that start from it.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_element.h"
#include "kestrin/records/master_element_link.h"

#include <QString>

namespace kestrin {

// Whether a master element, deleted ones included, has the title apart from case; no when it
// can't be asked.
bool masterElementExistsWithTitle(MasterData& masterData, const QString& title);
// The live master elements with KitFlag 1, respectively 0, one use each, unordered.
void retainMasterElementsInKit(MasterData& masterData, RecordList<MasterElement>& list);
void retainMasterElementsNotInKit(MasterData& masterData, RecordList<MasterElement>& list);

// Soft-deletes (empty delete group) the live links that start from the element, then the element
// when it is live, each leaving its cache; links that point to it stay. One transaction: a failed
// write undoes it all (logged). Gives whether everything was written.
bool deleteMasterElementForMasterElementUUID(MasterData& masterData,
                                             const QString& masterElementUUID);

// The element's own live links, one use each, unordered.
void retainMasterElementLinksForLinkedFromMasterElementUUID(MasterData& masterData,
                                                            RecordList<MasterElementLink>& list,
                                                            const QString& masterElementUUID);
// By the linked master elements' titles ignoring case; a link whose linked element is missing
// compares as the same as any other.
int sortByLinkedMasterElementTitle(MasterData& masterData, const MasterElementLink& receiver,
                                   const MasterElementLink& other);

}  // namespace kestrin
