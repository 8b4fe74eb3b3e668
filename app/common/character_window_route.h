// The character editor's route: how any view opens the character editor on a character, with the
// list of characters it steps through and that list's title, and the argument keys the editor
// reads back.

#pragma once

#include "app/shell/window_route.h"

#include <QStringList>

namespace tarvo {

inline constexpr WindowIdentifier kCharacterWindow{"Character", "characterWindowController",
                                                   "CharacterWindowController"};

inline constexpr char kEditorCharacterUUIDArgument[] = "characterUUID";
inline constexpr char kEditorCharacterUUIDsArgument[] = "characterUUIDs";
inline constexpr char kEditorListTitleArgument[] = "title";

WindowRoute characterWindowRoute(const QString& characterUUID, const QStringList& characterUUIDs,
                                 const QString& title);

}  // namespace tarvo
