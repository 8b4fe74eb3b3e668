// The strip types list: the production's department groups (or the master ones) in title order,
// each with the unit roles its strips' crew must hold.

#pragma once

#include "app/list_editors/list_editor_kind.h"

namespace tarvo {

ListEditorKind stripTypesKind();

}  // namespace tarvo
