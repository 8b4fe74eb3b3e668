// The call sheet crew colour codes list: a title, a fill colour and a text colour per code.

#pragma once

#include "app/list_editors/list_editor_kind.h"

namespace tarvo {

// The payload's columns.
inline constexpr char kFillColorColumn[] = "FillColor";
inline constexpr char kTextColorColumn[] = "TextColor";

ListEditorKind crewColorCodesKind();

}  // namespace tarvo
