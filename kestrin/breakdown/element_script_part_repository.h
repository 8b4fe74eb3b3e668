// Finders of breakdown elements' selections in the script text, by paragraph.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/element_script_part.h"

#include <QString>

namespace kestrin {

// The live selections in the paragraph, unordered.
void retainElementScriptPartsForScriptPartUUID(Production& production,
                                               RecordList<ElementScriptPart>& list,
                                               const QString& scriptPartUUID);

}  // namespace kestrin
