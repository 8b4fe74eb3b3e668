// The argument keys of the character editor's route (app/scenes/scene_window_routes.h makes the
// routes of the character views): the character, the list of characters it steps through and that
// list's title.

#pragma once

namespace tarvo {

inline constexpr char kEditorCharacterUUIDArgument[] = "characterUUID";
inline constexpr char kEditorCharacterUUIDsArgument[] = "characterUUIDs";
inline constexpr char kEditorListTitleArgument[] = "title";

}  // namespace tarvo
