// The current user's rights in the character views.

#include "app/characters/character_rights.h"

#include "kestrin/records/participant.h"

namespace tarvo {

CharacterRights CharacterRights::forCurrentUser(const kestrin::Production& production) {
    CharacterRights rights;
    const auto user = production.currentUser();
    // Without a user the defaults go back: both flags false and both keys empty. owns() refuses an
    // empty participant key, so a record with an empty owner column is not owned either.
    if (!user) {
        return rights;
    }
    rights.fileOwner = user->fileOwnerFlag() == 1;
    rights.scriptManager = user->scriptManagerFlag() == 1;
    rights.participantUUID = user->participantUUID();
    rights.permissionsDepartmentUUID = user->permissionsDepartmentUUID();
    return rights;
}

}  // namespace tarvo
