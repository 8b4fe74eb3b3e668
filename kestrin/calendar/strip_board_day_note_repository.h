// Notes of a shoot day by note type (1 production, 2 editor, 3 on-set notes), written by the
// conversion of a script-supervisor project: the finders, the public notes of a type, the delete
// of a day's links (the notes themselves stay) and the SortOrder order.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board_day_note.h"

#include <QString>

namespace kestrin {

void retainStripBoardDayNotesForStripBoardDayUUID(Production& production,
                                                  RecordList<StripBoardDayNote>& list,
                                                  const QString& stripBoardDayUUID);
void retainStripBoardDayNotesForStripBoardDayUUIDForNoteType(Production& production,
                                                             RecordList<StripBoardDayNote>& list,
                                                             const QString& stripBoardDayUUID,
                                                             qint64 noteType);
// Only links whose live note is not private.
void retainPublicStripBoardDayNotesForStripBoardDayUUIDForNoteType(
    Production& production, RecordList<StripBoardDayNote>& list, const QString& stripBoardDayUUID,
    qint64 noteType);
// Soft-deletes every note link of the day under the group. Gives whether every delete was written.
bool deleteStripBoardDayNotesForStripBoardDayUUID(Production& production,
                                                  const QString& stripBoardDayUUID,
                                                  const QString& deleteGroupUUID);

// -1 when the receiver's SortOrder is smaller, else +1.
int sortBySortOrder(const StripBoardDayNote& receiver, const StripBoardDayNote& other);

}  // namespace kestrin
