// Who may delete in the strip window's notes and attachments tabs: a note only its owner; an
// attachment the file owner on a strip without department, its owner, the strip's owner, or a
// department head of the strip's department (a file owner on a department's strip as everyone
// else).

#pragma once

#include "app/notes_views/entity_notes_editing.h"
#include "kestrin/core/production.h"
#include "kestrin/records/strip.h"

#include <functional>

namespace tarvo {

// `strip` gives the strip shown when a rule is asked.
NotesPaneRules stripNotesRules(kestrin::Production& production,
                               std::function<kestrin::StripPtr()> strip);
NotesPaneRules stripAttachmentsRules(kestrin::Production& production,
                                     std::function<kestrin::StripPtr()> strip);

// The attachment rule itself, for the owner of an attachment of the strip.
bool userMayDeleteStripAttachment(kestrin::Production& production, const kestrin::Strip& strip,
                                  const QString& attachmentOwnerUUID);

}  // namespace tarvo
