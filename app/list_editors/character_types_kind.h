// The character types list: a title, a starting number and a suffix per type, and the starting
// episode character number under the list.

#pragma once

#include "app/list_editors/list_editor_kind.h"

namespace tarvo {

// The payload's columns.
inline constexpr char kFirstNumberColumn[] = "FirstNumber";
inline constexpr char kSuffixColumn[] = "Suffix";

ListEditorKind characterTypesKind();

}  // namespace tarvo
