// The "share project data" box of both person editors: what a click does to a person's
// data-sharing status, which question it asks first, and what each answer decides.

#pragma once

#include "app/crew_views/participant_editor_form.h"

#include <QString>
#include <optional>

namespace kestrin {
class Participant;
}

namespace tarvo {

// A click by the file owner: pending and re-invite marks are set or taken back on the person (the
// caller saves it when the answer is Applied); an invited, sharing or removed person gets a
// question first. `acceptedAsksRemoval`: an accepted person (99) is asked about like one sharing
// the data, else the click does nothing for them.
EditorClick sharingBoxClicked(kestrin::Participant& participant, bool acceptedAsksRemoval,
                              EditorQuestion& question);

// The answer to the question: the removal option to send ("0", "6" or "7"), or none. "Yes" to
// including a removed person again marks them for a new invitation (`participant` changed; the
// caller saves it).
std::optional<QString> sharingQuestionAnswered(EditorQuestion question, qint64 button,
                                               kestrin::Participant& participant);

}  // namespace tarvo
