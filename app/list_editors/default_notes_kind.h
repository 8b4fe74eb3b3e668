// The default notes list: the notes every call sheet of the production (or, in master mode, of
// every new production) carries, edited in the note sheet and reordered by dragging.

#pragma once

#include "app/list_editors/list_editor_kind.h"

namespace tarvo {

ListEditorKind defaultNotesKind();

}  // namespace tarvo
