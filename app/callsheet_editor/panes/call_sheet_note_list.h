// One ordered list of a shoot day's call-sheet notes of one kind (a header or footer list, the
// transportation, production, script, cast or extras notes, the on-site notes): which notes it
// shows, its drag texts and drops, the renumbering after a move, a new note's defaults, adding the
// note an editor wrote and deleting a note by its key. The panes show it through a model; this
// class holds the records and decides.

#pragma once

#include "app/common/drag_reorder.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/call_sheet_note.h"
#include "kestrin/records/note.h"

#include <QString>
#include <QStringList>

namespace tarvo {

// Main thread only. Holds one use of each listed note until cleanHouse() or its end.
class CallSheetNoteList {
public:
    // `dragKind` is the first field of the rows' drag texts ("HeaderNoteFront", "CallSheetNote").
    CallSheetNoteList(kestrin::Production& production, qint64 callSheetNoteType,
                      const QString& dragKind);

    kestrin::Production& production() const { return *m_production; }
    qint64 callSheetNoteType() const { return m_type; }
    const QString& stripBoardDayUUID() const { return m_stripBoardDayUUID; }

    // Gives the notes back and lists the day's live notes of the kind, whatever their include
    // flag, in ascending SortOrder, holding the Notes that carry their texts (one query each).
    void refresh(const QString& stripBoardDayUUID);
    // Gives the notes back and empties the list.
    void cleanHouse();

    int count() const { return static_cast<int>(m_notes.size()); }
    const kestrin::RecordList<kestrin::CallSheetNote>& notes() const { return m_notes.list(); }
    // The listed notes, for the model that shows them and moves them for a drop.
    kestrin::RecordList<kestrin::CallSheetNote>& noteRecords() { return m_notes.list(); }
    kestrin::CallSheetNotePtr noteAt(int row) const;
    // The row of the note with that key, -1 for none.
    int rowOf(const QString& callSheetNoteUUID) const;
    // The Note that carries a listed note's text and style, or null. Held Notes are read from
    // the cache; another (one an editor has just stored) is read and held from then on.
    kestrin::NotePtr textNoteAt(int row) const;

    // "<kind>:<callSheetNoteUUID>".
    QString dragText(int row) const;
    // Whether a drop of this list's own drag above `row` moves rows: a manager only, between
    // rows, never inside or right below the dragged block.
    bool dropAllowed(const DragRange& range, int row, bool mayManage) const;
    // Moves the notes the texts name for a drop above `row`, in order, then renumbers the list.
    // Gives the moves made; when the renumbering could not be written the list is read again and
    // no move is given.
    std::vector<RowMove> acceptDrop(const QStringList& texts, int row);
    // Gives the notes in list order SortOrder 1, 2, 3, ... in one transaction; when that could
    // not be written the list is read again and false is given.
    bool renumber();

    // A new, unsaved Note of the day for the editor: owned by the current user, with the colours
    // given and a white background.
    kestrin::NotePtr newNote(const QString& borderColor) const;
    // Files the Note as a new note of the kind after the last one, printed, naming `entityUUID`
    // (the on-site item): a Note without a key is written with it, in one unit of work. The list
    // holds it at its end. Null when a write failed (nothing is added or kept).
    kestrin::CallSheetNotePtr addNote(const kestrin::NotePtr& note,
                                      const QString& entityUUID = QString());
    // Soft-deletes the note with that key and its Note and takes it out of the list. Gives the
    // row it stood in, or -1 when it is not listed or the delete failed (nothing changes then).
    int deleteNote(const QString& callSheetNoteUUID);

private:
    kestrin::Production* m_production;
    qint64 m_type;
    QString m_dragKind;
    QString m_stripBoardDayUUID;
    kestrin::RetainedRecords<kestrin::CallSheetNote> m_notes;
    // The Notes of the listed notes, held so that painting a row reads no file.
    mutable kestrin::RetainedRecords<kestrin::Note> m_texts;
};

}  // namespace tarvo
