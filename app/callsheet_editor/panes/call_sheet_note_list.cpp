// One ordered list of a shoot day's call-sheet notes of one kind.

#include "app/callsheet_editor/panes/call_sheet_note_list.h"

#include "kestrin/callsheet/call_sheet_note_repository.h"
#include "kestrin/callsheet/call_sheet_note_texts.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/notes/note_writes.h"
#include "kestrin/records/participant.h"

#include <algorithm>

namespace tarvo {

// Keeps one day's notes of one kind in memory as an ordered list, and passes new orders, additions
// and deletions on to the kestrin write calls. refresh() remembers the day and fills two holdings,
// the call-sheet notes that make the rows and the Notes that carry their texts; both stay held
// until cleanHouse(). The remembered day is what newNote(), addNote() and a failed renumber() work
// with, so refresh() has to come before them.
CallSheetNoteList::CallSheetNoteList(kestrin::Production& production, qint64 callSheetNoteType,
                                     const QString& dragKind)
    : m_production(&production),
      m_type(callSheetNoteType),
      m_dragKind(dragKind),
      m_notes(production),
      m_texts(production) {}

// Gives the old records back before taking new ones, so notes of two days do not mix. renumber()
// passes m_stripBoardDayUUID itself as the argument, so cleanHouse() must leave that member alone.
void CallSheetNoteList::refresh(const QString& stripBoardDayUUID) {
    cleanHouse();
    m_stripBoardDayUUID = stripBoardDayUUID;
    kestrin::retainCallSheetNotesForStripBoardDayUUIDForCallSheetNoteType(
        *m_production, m_notes.list(), stripBoardDayUUID, m_type);
    kestrin::sortRowsBySortOrder(m_notes.list());
    kestrin::retainNotesForCallSheetNotesForStripBoardDayUUIDForCallSheetNoteType(
        *m_production, m_texts.list(), stripBoardDayUUID, m_type);
}

void CallSheetNoteList::cleanHouse() {
    m_texts.release();
    m_notes.release();
}

// Null for a row outside 0 to count() - 1. Callers rely on this and pass the -1 of an empty
// selection or an invalid index straight in.
kestrin::CallSheetNotePtr CallSheetNoteList::noteAt(int row) const {
    if (row < 0 || row >= count()) {
        return nullptr;
    }
    return m_notes[static_cast<size_t>(row)];
}

int CallSheetNoteList::rowOf(const QString& callSheetNoteUUID) const {
    for (int row = 0; row < count(); ++row) {
        if (m_notes[static_cast<size_t>(row)]->callSheetNoteUUID() == callSheetNoteUUID) {
            return row;
        }
    }
    return -1;
}

kestrin::NotePtr CallSheetNoteList::textNoteAt(int row) const {
    const auto note = noteAt(row);
    if (!note || note->noteUUID().isEmpty()) {
        return nullptr;
    }
    // A Note found in the cache is returned without adding it to m_texts; only one that had to be
    // read is added, so that the next paint finds it held.
    if (auto cached = kestrin::recordForUUID<kestrin::Note>(*m_production, note->noteUUID())) {
        return cached;
    }
    auto text = kestrin::retainRecordForUUID<kestrin::Note>(*m_production, note->noteUUID());
    if (text) {
        m_texts.list().push_back(text);
    }
    return text;
}

QString CallSheetNoteList::dragText(int row) const {
    const auto note = noteAt(row);
    return note ? m_dragKind + QLatin1Char(':') + note->callSheetNoteUUID() : QString();
}

bool CallSheetNoteList::dropAllowed(const DragRange& range, int row, bool mayManage) const {
    return mayManage && dropOutsideDraggedRows(range, row, count());
}

std::vector<RowMove> CallSheetNoteList::acceptDrop(const QStringList& texts, int row) {
    // The move happens in memory first, because renumber() takes the new order from the list's
    // positions. If the write fails, renumber() has already read the old order back, so the moves
    // are dropped and an empty result is given.
    std::vector<RowMove> moves = moveDraggedRecords(m_notes.list(), texts, row);
    if (!renumber()) {
        return {};
    }
    return moves;
}

bool CallSheetNoteList::renumber() {
    kestrin::UnitOfWork work(*m_production);
    // The commit is tried only when every new number was accepted; either failure rolls back and
    // rereads the day, since the list in memory may already be in an order the file does not have.
    if (!kestrin::renumberSortOrders(m_notes.list(), work) || !work.commit()) {
        work.rollback();
        refresh(m_stripBoardDayUUID);
        return false;
    }
    return true;
}

kestrin::NotePtr CallSheetNoteList::newNote(const QString& borderColor) const {
    return kestrin::newStyledNote(*m_production, m_stripBoardDayUUID, borderColor);
}

kestrin::CallSheetNotePtr CallSheetNoteList::addNote(const kestrin::NotePtr& text,
                                                     const QString& entityUUID) {
    if (!text) {
        return nullptr;
    }
    // An empty key marks a Note that was never stored, so it is written together with the
    // call-sheet note. A Note with a key is only referred to.
    auto note = text->noteUUID().isEmpty()
                    ? kestrin::insertCallSheetNoteWithNote(*m_production, m_stripBoardDayUUID,
                                                           m_type, text, entityUUID)
                    : kestrin::insertCallSheetNote(*m_production, m_stripBoardDayUUID, m_type,
                                                   text->noteUUID(), entityUUID);
    if (note) {
        // The insert counted the use this list holds.
        m_notes.list().push_back(note);
    }
    return note;
}

int CallSheetNoteList::deleteNote(const QString& callSheetNoteUUID) {
    const int row = rowOf(callSheetNoteUUID);
    // The row is looked up before the delete, while the note is still listed; the soft delete must
    // succeed before the list is touched.
    if (row < 0 || !kestrin::deleteCallSheetNote(*m_production, callSheetNoteUUID)) {
        return -1;
    }
    auto& list = m_notes.list();
    kestrin::releaseRecords(
        *m_production, kestrin::RecordList<kestrin::CallSheetNote>{list[static_cast<size_t>(row)]},
        true);
    list.erase(list.begin() + row);
    // A Note no other call-sheet note showed went with it and left the cache.
    auto& texts = m_texts.list();
    // Picks by the deleted flag rather than by the removed row, so a Note that another call-sheet
    // note still shows stays held.
    texts.erase(
        std::remove_if(texts.begin(), texts.end(),
                       [](const kestrin::NotePtr& text) { return text->deletedFlagValue() != 0; }),
        texts.end());
    return row;
}

}  // namespace tarvo
