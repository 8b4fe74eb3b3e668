// Notes of one section of a shoot day's call sheet kept as text rows: cast, transportation, scene
// and production notes (tblCallSheetCastNote, tblCallSheetTransportationNote,
// tblCallSheetSceneNote, tblCallSheetProductionNote), one family of tables in an order of the
// user's choosing. Their finders by day, the highest SortOrder of a table, the row copies and the
// copy of the transportation notes from another day. Production reports print the scene and
// production notes.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/call_sheet_cast_note.h"
#include "kestrin/records/call_sheet_production_note.h"
#include "kestrin/records/call_sheet_scene_note.h"
#include "kestrin/records/call_sheet_transportation_note.h"

#include <QString>

namespace kestrin {

// Ascending SortOrder; never the same (the receiver goes after on a tie). Lists sort with
// sortRowsBySortOrder (call_sheet_row_order.h).
int sortBySortOrder(const CallSheetCastNote& receiver, const CallSheetCastNote& other);
int sortBySortOrder(const CallSheetTransportationNote& receiver,
                    const CallSheetTransportationNote& other);
int sortBySortOrder(const CallSheetSceneNote& receiver, const CallSheetSceneNote& other);
int sortBySortOrder(const CallSheetProductionNote& receiver, const CallSheetProductionNote& other);

// Take the other note's day, text and place, and its key as the origin, through the setters; the
// key and the deleted flag stay.
void copyFromCallSheetCastNote(CallSheetCastNote& target, const CallSheetCastNote& source);
void copyFromCallSheetTransporationNote(CallSheetTransportationNote& target,
                                        const CallSheetTransportationNote& source);

// The day's live notes, one use each; unordered.
void retainCallSheetCastNotesForStripBoardDayUUID(Production& production,
                                                  RecordList<CallSheetCastNote>& list,
                                                  const QString& stripBoardDayUUID);
void retainCallSheetTransportationNotesForStripBoardDayUUID(
    Production& production, RecordList<CallSheetTransportationNote>& list,
    const QString& stripBoardDayUUID);
void retainCallSheetSceneNotesForStripBoardDayUUID(Production& production,
                                                   RecordList<CallSheetSceneNote>& list,
                                                   const QString& stripBoardDayUUID);
void retainCallSheetProductionNotesForStripBoardDayUUID(Production& production,
                                                        RecordList<CallSheetProductionNote>& list,
                                                        const QString& stripBoardDayUUID);

// The highest SortOrder of the table's live notes, over every day; 0 without one or when the
// query fails.
qint64 maxCallSheetCastNoteSortOrder(Production& production);
qint64 maxCallSheetTransporationNoteSortOrder(Production& production);
qint64 maxCallSheetSceneNoteSortOrder(Production& production);
qint64 maxCallSheetProductionNoteSortOrder(Production& production);

// Copies the other day's live transportation notes that no live note of the day names as its
// origin, keeping their text and place. One transaction; false, with nothing copied, when a write
// failed.
bool copyCallSheetTransportationNotesFromStripBoardDayUUID(Production& production,
                                                           const QString& fromStripBoardDayUUID,
                                                           const QString& toStripBoardDayUUID);

}  // namespace kestrin
