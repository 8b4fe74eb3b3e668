// The note fields and note lists shared by the sections of the call-sheet file.

#include "app/callsheet_output/call_sheet_file_context.h"

#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/callsheet/call_sheet_note_repository.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/call_sheet_note.h"
#include "kestrin/records/note.h"

namespace tarvo {

// Gives the sections of the call-sheet file their shared pieces: note fields, whole note lists and
// the text for a day's date. The methods are const yet write to the stream, since the context
// holds only references and a board pointer that may be null. writeCallSheetNotes opens and closes
// its own wrapper, while writeNoteFields expects the caller to have an element open.
void CallSheetFileContext::writeNoteFields(const QString& noteUUID) const {
    const auto note = noteUUID.isEmpty()
                          ? nullptr
                          : kestrin::getRecordForUUID<kestrin::Note>(production, noteUUID);
    stream.text("notetext", note ? note->note() : QString());
    stream.text("notefont", note ? note->fontName() : QString());
    stream.integer("notefontsize", note ? note->fontSize() : 0);
    stream.text("notebordercolor", note ? note->borderColor() : QString());
    stream.text("notebackgroundcolor", note ? note->backgroundColor() : QString());
    stream.text("notetextcolor", note ? note->textColor() : QString());
}

void CallSheetFileContext::writeCallSheetNotes(const char* wrapper, const char* element,
                                               qint64 noteType, Included included,
                                               Order order) const {
    kestrin::RetainedRecords<kestrin::CallSheetNote> notes(production);
    if (included == Included::Every) {
        kestrin::retainCallSheetNotesForStripBoardDayUUIDForCallSheetNoteType(
            production, notes.list(), day.stripBoardDayUUID(), noteType);
    } else {
        kestrin::retainCallSheetNotesForCallSheetForStripBoardDayUUIDForCallSheetNoteType(
            production, notes.list(), day.stripBoardDayUUID(), noteType);
    }
    // AsRead skips the sort and leaves the order of the query.
    if (order == Order::SortOrder) {
        kestrin::sortRowsBySortOrder(notes.list());
    }
    stream.begin(wrapper);
    for (const auto& note : notes) {
        // A row whose note cannot be found still gets its element, so the number of elements
        // equals the number of rows.
        stream.begin(element);
        writeNoteFields(note->noteUUID());
        stream.end(element);
    }
    stream.end(wrapper);
}

QString CallSheetFileContext::dayDate(const kestrin::StripBoardDay& shootDay,
                                      const QString& missing) const {
    // The date needs a phase, and the phase is found through the board's calendar and phase keys,
    // so no board means no date.
    if (board == nullptr) {
        return missing;
    }
    const auto phase = kestrin::getCalendarPhaseForCalendarUUIDForPhaseUUID(
        production, board->calendarUUID(), board->phaseUUID());
    // The day number only counts within the phase; without a start date there is nothing to count
    // from.
    if (!phase || phase->startDate().isEmpty()) {
        return missing;
    }
    return kestrin::localizedShortDateStringWithWeekdayForDays(shootDay.phaseDayNumber(),
                                                               phase->startDate());
}

QString CallSheetFileContext::unitUUID() const {
    return board ? board->unitUUID() : QString();
}

}  // namespace tarvo
