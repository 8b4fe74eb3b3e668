// Who may change a call sheet: the file owner, or a schedule owner or paperwork PA of the unit
// concerned. Bump changes in the actor editors are narrower: file owner or paperwork PA.

#pragma once

#include <QString>

namespace kestrin {

class Production;

// Whether the production's current user may manage the call sheets of `unitUUID`.
bool canManageCallSheetForUnitUUID(Production& production, const QString& unitUUID);
// Whether the current user may change pay bumps on the call sheets of `unitUUID`.
bool canChangeBumpsForUnitUUID(Production& production, const QString& unitUUID);

}  // namespace kestrin
