// The clean-out of a shoot day's call-sheet data: its call-sheet versions with their approvals and
// PDFs, the call-sheet attachments everyone or the user's department sees, the scheduled extras,
// departments, cast and crew, and the call-sheet note links. The stripboard's day row runs it,
// through the day-row form below, each time it hides the day's call-sheet button.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// What a clean-out removed, by kind.
struct CallSheetCleanOut {
    bool succeeded = true;  // false: a write failed and nothing was removed
    qint64 callSheets = 0;
    qint64 callSheetApprovals = 0;
    qint64 callSheetPDFs = 0;
    qint64 callSheetAttachments = 0;
    qint64 scheduledExtras = 0;
    qint64 scheduledExtraTimes = 0;
    qint64 extraActorLinks = 0;
    qint64 scheduledDepartments = 0;
    qint64 departmentItems = 0;
    qint64 additionalCrewLines = 0;
    qint64 additionalCrewNotes = 0;
    qint64 castRows = 0;
    qint64 crewCalls = 0;
    qint64 crewAssignments = 0;
    qint64 callSheetNotes = 0;

    qint64 total() const;
};

// Soft-deletes the day's call-sheet data under one new delete group, in one transaction. Actors
// cast as extras, stand-in and photo-double rows, other departments' attachments, the notes
// behind call-sheet note links, transportation, additional crew entered for the day, extras
// casting, shared extra types and shoot-day notes stay. A second run removes nothing.
CallSheetCleanOut cleanOutCallSheetDataForStripBoardDayUUID(Production& production,
                                                            const QString& stripBoardDayUUID);

// The clean-out of a day that may not have a call sheet, as the stripboard's day row runs it on
// each refresh that hides the day's call-sheet button, with ChangeLogChanges::dataChangeLogged
// announced after its commit. Nothing is removed from a day that holds a call-sheet version: a
// row hides its button whenever the board is made inactive, loses its approval or has the day's
// strips moved off, even for a moment, and the versions with their approvals and PDFs are the
// sheets issued for the day, which such a moment would delete without a word. Nor is anything
// removed for a user who may not manage the call sheets of the board's unit: merely showing the
// board would delete call-sheet data that user has no right to change. Answers whether it ran
// and was written.
bool cleanOutCallSheetDataOfDayWithoutCallSheet(Production& production,
                                                const QString& stripBoardDayUUID);

}  // namespace kestrin
