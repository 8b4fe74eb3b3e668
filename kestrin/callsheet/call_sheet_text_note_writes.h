// The writes of the note sheet for the call-sheet notes kept as text in a row of their own: a
// shoot day's new section note (cast, transportation, scene, production) or page note (header,
// footer) placed after every live note of its table, the new text of one, and an approver's note
// on a call-sheet version. Each is one unit of work; a write that fails leaves the record as the
// file holds it.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/call_sheet_approval.h"
#include "kestrin/records/call_sheet_cast_note.h"
#include "kestrin/records/call_sheet_footer_note.h"
#include "kestrin/records/call_sheet_header_note.h"
#include "kestrin/records/call_sheet_production_note.h"
#include "kestrin/records/call_sheet_scene_note.h"
#include "kestrin/records/call_sheet_transportation_note.h"
#include "kestrin/records/production_report_version_approval.h"

#include <QString>
#include <memory>

namespace kestrin {

// A new note of the day with the text, its SortOrder one above the highest of the table's live
// notes (so the first gets 1); it joins the cache with one use for the caller. None when the write
// failed.
CallSheetCastNotePtr addCallSheetCastNote(Production& production, const QString& stripBoardDayUUID,
                                          const QString& text);
CallSheetTransportationNotePtr addCallSheetTransportationNote(Production& production,
                                                              const QString& stripBoardDayUUID,
                                                              const QString& text);
CallSheetSceneNotePtr addCallSheetSceneNote(Production& production,
                                            const QString& stripBoardDayUUID, const QString& text);
CallSheetProductionNotePtr addCallSheetProductionNote(Production& production,
                                                      const QString& stripBoardDayUUID,
                                                      const QString& text);
// The same on a page of the day (kCallSheetFrontPage or kCallSheetBackPage).
CallSheetHeaderNotePtr addCallSheetHeaderNote(Production& production,
                                              const QString& stripBoardDayUUID, qint64 page,
                                              const QString& text);
CallSheetFooterNotePtr addCallSheetFooterNote(Production& production,
                                              const QString& stripBoardDayUUID, qint64 page,
                                              const QString& text);

// Stores the text as the record's Notes; false, the record as the file holds it, when the write
// failed or there is no record. R is one of the six note records above, CallSheetApproval or
// ProductionReportVersionApproval (the approver's note on the version).
template <class R>
bool changeNotesText(Production& production, const std::shared_ptr<R>& record, const QString& text);

}  // namespace kestrin
