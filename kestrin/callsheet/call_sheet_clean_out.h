// The clean-out of a shoot day's call-sheet data: its issued call-sheet versions with their
// approvals and PDFs, the call-sheet attachments everyone or the user's department sees, the
// scheduled extras, departments, cast and crew, and the call-sheet note links. It removes issued
// documents, so it is an explicit operation that says what it removed. Nothing in the application
// runs it: run on a day cell's refresh, it would delete a day's issued call sheets, their PDFs and
// approvals as soon as the board went inactive or the day's strips moved off, even for a moment,
// while the refresh's regeneration already empties a day without strips of what it schedules.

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

}  // namespace kestrin
