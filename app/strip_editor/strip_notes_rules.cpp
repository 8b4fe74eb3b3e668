/*
 * Builds the checks that decide who may add and delete notes and attachments of a strip. Each rule
 * looks up the user or the strip at the moment it is asked, so it follows a change of either. The
 * attachment rule passes its decision on to userMayDeleteStripAttachment().
 */
#include "app/strip_editor/strip_notes_rules.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/records/participant.h"

namespace tarvo {

NotesPaneRules stripNotesRules(kestrin::Production& production,
                               std::function<kestrin::StripPtr()> strip) {
    NotesPaneRules rules;
    rules.mayAdd = [strip] { return strip() != nullptr; };
    // The production is captured by reference and must outlive the rules. Without a current user
    // nobody may delete.
    rules.mayDelete = [&production](const QString& ownerUUID) {
        const auto user = production.currentUser();
        return user && ownerUUID == user->participantUUID();
    };
    rules.reorderNotes = true;
    rules.newNotesFirst = true;
    return rules;
}

NotesPaneRules stripAttachmentsRules(kestrin::Production& production,
                                     std::function<kestrin::StripPtr()> strip) {
    NotesPaneRules rules;
    rules.mayAdd = [strip] { return strip() != nullptr; };
    rules.mayDelete = [&production, strip](const QString& ownerUUID) {
        // The pointer is kept for the whole check, so the strip asked about stays the same one
        // throughout.
        const auto shown = strip();
        return shown && userMayDeleteStripAttachment(production, *shown, ownerUUID);
    };
    return rules;
}

bool userMayDeleteStripAttachment(kestrin::Production& production, const kestrin::Strip& strip,
                                  const QString& attachmentOwnerUUID) {
    const auto user = production.currentUser();
    if (!user) {
        return false;
    }
    const QString& me = user->participantUUID();
    if (user->fileOwnerFlag() == 1 && strip.departmentUUID().isEmpty()) {
        return true;
    }
    if (attachmentOwnerUUID == me || strip.stripOwnerUUID() == me) {
        return true;
    }
    // The test for an empty department comes first; without it, a strip and a user that both have
    // no department would count as a match.
    return !strip.departmentUUID().isEmpty() &&
           strip.departmentUUID() == user->permissionsDepartmentUUID() &&
           kestrin::participantUUIDHasRoleForUnitRoleType(production, me,
                                                          kestrin::kUnitRoleDepartmentHead);
}

}  // namespace tarvo
