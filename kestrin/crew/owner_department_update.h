// The new production's owner's entries: the current user's names, the department and title of
// every membership of the user with the user's own department, and the names of the saved
// participant of the same online account.

#pragma once

#include <QString>

namespace kestrin {

class MasterData;
class Production;
class UnitOfWork;

// Writes the user's names and memberships in the caller's unit of work. False when there is no
// current user or a write failed (the unit is doomed; its rollback reads the user and the
// memberships again).
bool updateUserDepartmentAndTitle(Production& production, const QString& firstName,
                                  const QString& lastName, const QString& departmentUUID,
                                  const QString& titleUUID, UnitOfWork& work);
// Gives the saved participant of the current user's online account the names; nothing without
// master data, an account or such a participant. Written once the production's names are kept.
bool renameSavedParticipantOfCurrentUser(Production& production, MasterData* masterData,
                                         const QString& firstName, const QString& lastName);

}  // namespace kestrin
