// Routes to the windows of the character views, opened through the production's document: the
// characters list, the editor of one character (with the list it steps through and that list's
// title), the extra types list and the character types editor.

#pragma once

#include "app/shell/window_route.h"

#include <QStringList>

namespace tarvo {

// Argument keys of the character editor's route.
inline constexpr char kEditorCharacterUUIDArgument[] = "characterUUID";
inline constexpr char kEditorCharacterUUIDsArgument[] = "characterUUIDs";
inline constexpr char kEditorListTitleArgument[] = "title";

WindowRoute charactersListWindowRoute();
// A window of the character opened from a list with the same title is reused.
WindowRoute characterEditorWindowRoute(const QString& characterUUID,
                                       const QStringList& characterUUIDs, const QString& title);

}  // namespace tarvo
