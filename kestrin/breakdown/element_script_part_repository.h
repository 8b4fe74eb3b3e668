// Finders of breakdown elements' selections in the script text (tblElementScriptPart): by element
// and by paragraph, and whether an element has any.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/element_script_part.h"

#include <QString>

namespace kestrin {

// The element's live selections, one use each, in the order the database gives.
void retainElementScriptPartsForElementUUID(Production& production,
                                            RecordList<ElementScriptPart>& list,
                                            const QString& elementUUID);
// The live selections in the paragraph, unordered.
void retainElementScriptPartsForScriptPartUUID(Production& production,
                                               RecordList<ElementScriptPart>& list,
                                               const QString& scriptPartUUID);
// Whether the element has a live selection; no, logged, when the count can't be taken.
bool anyElementScriptPartsForElementUUID(Production& production, const QString& elementUUID);

}  // namespace kestrin
