/*
 * Adds a shoot day's text notes and rewrites the text of existing records, each in a unit of work
 * opened and committed here. The add functions choose the record type and read the highest sort
 * order; a shared template fills the row, inserts it and, after the commit, adds it to the
 * production's records. The text change is a template too, instantiated at the end for the record
 * types it serves.
 */
#include "kestrin/callsheet/call_sheet_text_note_writes.h"

#include "kestrin/callsheet/call_sheet_page_note_repository.h"
#include "kestrin/callsheet/call_sheet_section_note_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"

namespace kestrin {

namespace {

// The caller passes a fresh record with anything beyond day, text and order already set. The
// highest sort order comes in as an argument, so it is read before the unit of work opens.
template <class N>
std::shared_ptr<N> insertDayNote(Production& production, const std::shared_ptr<N>& note,
                                 const QString& stripBoardDayUUID, const QString& text,
                                 qint64 highestSortOrder) {
    note->setStripBoardDayUUID(stripBoardDayUUID);
    note->setNotes(text);
    // The highest order is asked for without a day, so numbering runs across the whole table: a
    // day whose notes hold 1 and 2 gets 9 next when another day holds 8.
    note->setSortOrder(highestSortOrder + 1);
    UnitOfWork work(production);
    // A failed insert skips the commit, and the unit then goes out of scope uncommitted.
    if (!work.insert(note) || !work.commit()) {
        return nullptr;
    }
    // Comes after the commit, so a note whose write failed is not added to the production's
    // records.
    addInsertedRecord(production, note);
    return note;
}

}  // namespace

CallSheetCastNotePtr addCallSheetCastNote(Production& production, const QString& stripBoardDayUUID,
                                          const QString& text) {
    return insertDayNote(production, std::make_shared<CallSheetCastNote>(), stripBoardDayUUID, text,
                         maxCallSheetCastNoteSortOrder(production));
}

CallSheetTransportationNotePtr addCallSheetTransportationNote(Production& production,
                                                              const QString& stripBoardDayUUID,
                                                              const QString& text) {
    return insertDayNote(production, std::make_shared<CallSheetTransportationNote>(),
                         stripBoardDayUUID, text,
                         maxCallSheetTransporationNoteSortOrder(production));
}

CallSheetSceneNotePtr addCallSheetSceneNote(Production& production,
                                            const QString& stripBoardDayUUID, const QString& text) {
    return insertDayNote(production, std::make_shared<CallSheetSceneNote>(), stripBoardDayUUID,
                         text, maxCallSheetSceneNoteSortOrder(production));
}

CallSheetProductionNotePtr addCallSheetProductionNote(Production& production,
                                                      const QString& stripBoardDayUUID,
                                                      const QString& text) {
    return insertDayNote(production, std::make_shared<CallSheetProductionNote>(), stripBoardDayUUID,
                         text, maxCallSheetProductionNoteSortOrder(production));
}

CallSheetHeaderNotePtr addCallSheetHeaderNote(Production& production,
                                              const QString& stripBoardDayUUID, qint64 page,
                                              const QString& text) {
    auto note = std::make_shared<CallSheetHeaderNote>();
    // The shared template knows nothing of pages and inserts the row itself, so a page set after
    // that call would miss the insert.
    note->setPage(page);
    return insertDayNote(production, note, stripBoardDayUUID, text,
                         maxCallSheetHeaderNoteSortOrder(production));
}

CallSheetFooterNotePtr addCallSheetFooterNote(Production& production,
                                              const QString& stripBoardDayUUID, qint64 page,
                                              const QString& text) {
    auto note = std::make_shared<CallSheetFooterNote>();
    note->setPage(page);
    return insertDayNote(production, note, stripBoardDayUUID, text,
                         maxCallSheetFooterNoteSortOrder(production));
}

// The body is not in the header, so a further record type needs its own line in the instantiations
// below, or callers in other source files won't link.
template <class R>
bool changeNotesText(Production& production, const std::shared_ptr<R>& record,
                     const QString& text) {
    if (!record) {
        return false;
    }
    UnitOfWork work(production);
    // The unit takes the record before its text changes, and the commit is reached only when the
    // save succeeded.
    work.touch(record);
    record->setNotes(text);
    return work.save(record) && work.commit();
}

template bool changeNotesText(Production&, const CallSheetCastNotePtr&, const QString&);
template bool changeNotesText(Production&, const CallSheetTransportationNotePtr&, const QString&);
template bool changeNotesText(Production&, const CallSheetSceneNotePtr&, const QString&);
template bool changeNotesText(Production&, const CallSheetProductionNotePtr&, const QString&);
template bool changeNotesText(Production&, const CallSheetHeaderNotePtr&, const QString&);
template bool changeNotesText(Production&, const CallSheetFooterNotePtr&, const QString&);
// Only the Notes of an approval are written, so its ApprovedByUUID, and with it the version's
// approval, stays as it was.
template bool changeNotesText(Production&, const CallSheetApprovalPtr&, const QString&);
template bool changeNotesText(Production&, const ProductionReportVersionApprovalPtr&,
                              const QString&);

}  // namespace kestrin
