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
// Set on a route that shows the editor's elements tab.
inline constexpr char kEditorElementsTabArgument[] = "elementsTab";

// An open editor of the character with the same list title is brought to the front; else a new one
// opens.
WindowRoute characterWindowRoute(const QString& characterUUID, const QStringList& characterUUIDs,
                                 const QString& title);
// The same on the editor's elements tab: any open editor of the character is brought to the front
// whatever its list, and shows its elements tab.
WindowRoute characterElementsWindowRoute(const QString& characterUUID,
                                         const QStringList& characterUUIDs, const QString& title);

}  // namespace tarvo
