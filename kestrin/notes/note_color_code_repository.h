// The production's note colour codes and scratch pads: the copy of a master colour code, whether
// a note names a code, and their orders.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/master_note_color_code.h"
#include "kestrin/records/note_color_code.h"
#include "kestrin/records/scratch_pad.h"

#include <QString>

namespace kestrin {

// Takes the master code's key, title, colour and sort order; the production and DeletedFlag stay.
void copyFromMasterNoteColorCode(NoteColorCode& target, const MasterNoteColorCode& source);
// The lower SortOrder first; of one SortOrder the first stands after the second, so that a stable
// sort keeps their order.
int sortBySortOrder(const NoteColorCode& first, const NoteColorCode& second);
int sortBySortOrder(const MasterNoteColorCode& first, const MasterNoteColorCode& second);
// Whether a note row, soft-deleted ones included, names the code; no when the count can't be
// taken.
bool noteColorCodeInUseForNoteColorCodeUUID(Production& production,
                                            const QString& noteColorCodeUUID);

// Topics in alphabetical order without regard to letter case.
int sortByTopic(const ScratchPad& first, const ScratchPad& second);

}  // namespace kestrin
