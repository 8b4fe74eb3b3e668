// The regeneration of a shoot day's call-sheet rows from the strips placed on it: scheduled
// departments, extras with their call-time groups and the actors cast as extras, the cast with
// their stand-in and photo-double groups and the actors on hold, the crew booked on the strips
// with their department assignments, the generated additional-crew lines and the generated
// department items. It adds what the strips call for, removes generated rows the strips no longer
// justify, and leaves hand-made and overridden lines and everything entered on existing rows.
// The call-sheet window runs it when a user who may manage the call sheet asks for a refresh.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// What a regeneration did.
struct CallSheetRegeneration {
    // false: nothing was written, for the reason in `error` (a day or stripboard that can't be
    // read, a file that can't be written, a write that failed and was undone).
    bool succeeded = true;
    QString error;
    qint64 inserted = 0;  // new rows
    qint64 updated = 0;   // generated lines whose quantities changed
    // Rows removed; a cascade the run hands a row to counts once, for that row.
    qint64 deleted = 0;

    qint64 written() const { return inserted + updated + deleted; }
};

// Brings the day's daily-schedule rows into line with its strips, in one transaction. With
// deleteDepartments, a scheduled department whose department neither the day's strips nor the
// additional crew asked for on the day need is deleted with everything in it; without, no
// scheduled department is deleted. A department there only for additional crew is a department of
// the day, so a second run on an unchanged day writes nothing. Generated department items whose
// department has no block on the day are not stored (logged).
CallSheetRegeneration updateCallSheetDataForStripBoardDayUUID(Production& production,
                                                              const QString& stripBoardDayUUID,
                                                              bool deleteDepartments);

}  // namespace kestrin
