// Opens the note sheet for one note of a kind and writes it at Save through that kind's own
// operation: the way in for a window that keeps no list of the notes it opens (an approval row's
// note, a shoot day's section and page notes, a footnote, a note on a record, a saved note). The
// window hears of the written note through saved() and reads it again from the file.
//
//     auto* editor = NoteSheetEditor::open(production, {NoteKind::CallSheetApproval, approvalUUID},
//                                          this);
//     if (editor) connect(editor, &NoteSheetEditor::saved, this, [this] { reload(); });

#pragma once

#include "app/notes_views/add_edit_note_sheet.h"
#include "kestrin/callsheet/call_sheet_page_note_repository.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace tarvo {

// Which note the sheet opens on.
struct NoteSheetTarget {
    NoteSheetTarget(NoteKind noteKind, const QString& owner, const QString& note = QString(),
                    qint64 notePage = kestrin::kCallSheetFrontPage)
        : kind(noteKind), ownerKey(owner), noteKey(note), page(notePage) {}

    NoteKind kind;
    // The record the note belongs to: the record annotated (a note, a footnote, a saved note), the
    // shoot day (section, header and footer notes), the approval itself (its note).
    QString ownerKey;
    // The note to edit; "" adds one. An approval has no note of its own: its key is ownerKey.
    QString noteKey;
    // The page of a new header or footer note.
    qint64 page;
};

// Main thread only. Lives while its sheet is shown, a child of the window it was opened over; it
// goes once the sheet is saved or cancelled. The database outlives it.
class NoteSheetEditor : public QObject, public AddEditNoteViewDelegate {
    Q_OBJECT

public:
    // Shows the sheet over `window`. Null, nothing shown, when the target names no owner, or a
    // note (or approval) that is not a live record of the production. A MasterNote target takes
    // openSaved.
    static NoteSheetEditor* open(kestrin::Production& production, const NoteSheetTarget& target,
                                 QWidget* window);
    // A saved note of the master record `ownerKey` (the owner named from the user the master
    // database is open for), `noteKey` to edit or "" to add.
    static NoteSheetEditor* openSaved(kestrin::MasterData& masterData, const QString& ownerKey,
                                      const QString& noteKey, QWidget* window);

    const NoteSheetTarget& target() const { return m_target; }
    AddEditNoteSheet* sheet() const { return m_sheet; }

    void addEditNoteViewWantsToCancel(AddEditNoteSheet* sheet) override;
    void addEditNoteViewWantsToSave(AddEditNoteSheet* sheet) override;
    void addEditNoteViewWantsToSaveCallSheetTransportationNote(AddEditNoteSheet* sheet) override;

Q_SIGNALS:
    // The note was written; `key` is the record's (the new one's after an add, the approval's).
    void saved(const QString& key);
    void cancelled();

private:
    NoteSheetEditor(kestrin::Production* production, kestrin::MasterData* masterData,
                    const NoteSheetTarget& target, QWidget* window);
    // Gives the sheet its record; false when the record to edit is not found.
    bool giveRecord();
    void show(QWidget* window);
    // Writes the sheet's text (and private box) the kind's way: the key written, "" on failure.
    QString write();
    void finish(const QString& key);

    kestrin::Production* m_production = nullptr;
    kestrin::MasterData* m_masterData = nullptr;
    NoteSheetTarget m_target;
    QPointer<AddEditNoteSheet> m_sheet;
};

}  // namespace tarvo
