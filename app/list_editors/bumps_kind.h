// The bumps list: a title, a type and an amount per bump.

#pragma once

#include "app/list_editors/list_editor_kind.h"

namespace tarvo {

// The payload's columns.
inline constexpr char kBumpTypeColumn[] = "BumpType";
inline constexpr char kBumpAmountColumn[] = "BumpAmount";

// The word of a bump type in the list and the sheet ("Multiplier", "Percentage", "Fixed Amount");
// "" for another code.
QString bumpTypeWord(qint64 bumpType);

ListEditorKind bumpsKind();

}  // namespace tarvo
