// The "share project data" box of the person editors and the actor editor: what a click does to a
// person's data-sharing status, which question it asks first, and what each answer decides.

#pragma once

#include "app/crew_views/participant_editor_form.h"
#include "app/shell/dialogs/alert_answer.h"

#include <QString>
#include <optional>

namespace tarvo {

// A click by the file owner on the box of a person of data-sharing `status`: pending and
// re-invite marks are set or taken back in `status` (the caller stores it when the answer is
// Applied); an invited, sharing or removed person gets a question first. `acceptedAsksRemoval`:
// an accepted person (99) is asked about like one sharing the data, else the click does nothing
// for them.
EditorClick sharingBoxClicked(qint64& status, bool acceptedAsksRemoval, EditorQuestion& question);

// The answer to the question (0, a window closed without a click, is no answer): the removal
// option to send ("0", "6" or "7"), or none. "Yes" to including a removed person again marks
// them for a new invitation (`status` changed; the caller stores it).
std::optional<QString> sharingQuestionAnswered(EditorQuestion question, AlertAnswer button,
                                               qint64& status);

}  // namespace tarvo
