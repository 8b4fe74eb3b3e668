// The new production's owner's entries written: the current user's names (and those of the saved
// participant of the same online account), and the department and title of every membership of
// the user, with the user's own department: kestrin's operations, the production's in one unit of
// work.

#pragma once

#include <QString>

namespace kestrin {
class MasterData;
class Production;
}  // namespace kestrin

namespace tarvo {

// False, with nothing of the production written, when there is no current user or a write
// failed. The saved participant's names are written after the production's are kept.
bool updateUserDepartmentAndTitle(kestrin::Production& production, kestrin::MasterData* masterData,
                                  const QString& firstName, const QString& lastName,
                                  const QString& departmentUUID, const QString& titleUUID);

}  // namespace tarvo
