// What the current user of a production may do in the character views: the file owner's and the
// script manager's rights, read afresh from the current user at each question (a flag counts
// only when it is exactly 1), and the user's own keys for the owner tests of notes, attachments
// and element links.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace tarvo {

// A snapshot of the current user's rights; take a new one at every configureForCurrentUser.
struct CharacterRights {
    bool fileOwner = false;
    bool scriptManager = false;
    QString participantUUID;
    QString permissionsDepartmentUUID;

    // Adding characters to a type, reordering, and the editor's guarded fields.
    bool mayEdit() const { return fileOwner; }
    // Deleting characters from the list.
    bool mayDelete() const { return fileOwner || scriptManager; }
    // Whether the user owns a record whose owner column holds `ownerUUID`.
    bool owns(const QString& ownerUUID) const {
        return !participantUUID.isEmpty() && ownerUUID == participantUUID;
    }

    // The rights of the production's current user; none without one.
    static CharacterRights forCurrentUser(const kestrin::Production& production);
};

}  // namespace tarvo
