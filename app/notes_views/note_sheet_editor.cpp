// The note sheet opened on one note of a kind, written at Save by the kind's operation.

#include "app/notes_views/note_sheet_editor.h"

#include "app/notes_views/tr.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/callsheet/call_sheet_text_note_writes.h"
#include "kestrin/core/repository.h"
#include "kestrin/notes/note_writes.h"
#include "kestrin/records/participant.h"

#include <QPushButton>
#include <QWidget>

namespace tarvo {

namespace {

// The live record of the key, or none.
template <class R>
std::shared_ptr<R> liveRecord(kestrin::DatabaseObject& owner, const QString& key) {
    // An empty key is answered without a lookup; approvals reach this with the owner key, the
    // other kinds through recordToEdit with a note key.
    if (key.isEmpty()) {
        return nullptr;
    }
    auto record = kestrin::getRecordForUUID<R>(owner, key);
    // A record whose deleted flag is set counts as absent, so a note removed while its row was
    // still shown cannot be opened for editing.
    return record && record->deletedFlag() == 0 ? record : nullptr;
}

// The record to edit, or for no key a new one for the sheet to title "Add ..."; none when the key
// names no live record.
template <class R>
std::shared_ptr<R> recordToEdit(kestrin::DatabaseObject& owner, const QString& key, bool& found) {
    // With an empty key `found` is not touched, so the caller has to start it as true. giveRecord
    // does, and a new note therefore never counts as missing.
    if (key.isEmpty()) {
        // The blank record only fills the sheet and is not added to the database here. write()
        // tells it from a stored one by its empty key and then calls the kind's add operation.
        return std::make_shared<R>();
    }
    auto record = liveRecord<R>(owner, key);
    found = record != nullptr;
    return record;
}

// The key of a record an operation added, giving back the use the add counted for its caller.
template <class R>
QString keyOfAdded(kestrin::DatabaseObject& owner, const std::shared_ptr<R>& added) {
    // A null record means the add failed. The empty key passes that on through write() to the Save
    // handler, which keeps the sheet open.
    if (!added) {
        return QString();
    }
    const QString key = added->key();
    // The key is copied out first, so the result does not depend on the record once its use is
    // given back. Leaving this call out would keep the count raised for every note added through
    // the sheet.
    kestrin::releaseRecords(owner, kestrin::RecordList<R>{added}, false);
    return key;
}

// A stored day note gets the text; a new one is added by `add`.
template <class R, class Add>
QString writeDayNote(kestrin::Production& production, const std::shared_ptr<R>& shown,
                     const QString& text, Add add) {
    // Exactly one of the two writes happens: `add` is not run for a stored note. It runs before
    // this function returns, which is why the callers' lambdas may capture their locals by
    // reference.
    if (shown && !shown->key().isEmpty()) {
        return kestrin::changeNotesText(production, shown, text) ? shown->key() : QString();
    }
    return keyOfAdded(production, add());
}

}  // namespace

// One of `production` and `masterData` is null: open() passes the first, openSaved() the second.
// The kind in the target tells the other methods which one they may use. The window is the QObject
// parent, so the editor goes with it at the latest.
NoteSheetEditor::NoteSheetEditor(kestrin::Production* production, kestrin::MasterData* masterData,
                                 const NoteSheetTarget& target, QWidget* window)
    : QObject(window), m_production(production), m_masterData(masterData), m_target(target) {}

NoteSheetEditor* NoteSheetEditor::open(kestrin::Production& production,
                                       const NoteSheetTarget& target, QWidget* window) {
    // A MasterNote would send giveRecord() to m_masterData, which is null for an editor made here,
    // so that kind is turned away before anything is built.
    if (target.kind == NoteKind::MasterNote || target.ownerKey.isEmpty()) {
        return nullptr;
    }
    auto* editor = new NoteSheetEditor(&production, nullptr, target, window);
    if (!editor->giveRecord()) {
        // A plain delete is enough, since giveRecord() has already deleted its sheet and no caller
        // has seen the editor yet.
        delete editor;
        return nullptr;
    }
    editor->show(window);
    return editor;
}

NoteSheetEditor* NoteSheetEditor::openSaved(kestrin::MasterData& masterData,
                                            const QString& ownerKey, const QString& noteKey,
                                            QWidget* window) {
    if (ownerKey.isEmpty()) {
        return nullptr;
    }
    // The kind is fixed here rather than taken from the caller, so an editor with only master data
    // always takes the MasterNote branches of giveRecord() and write().
    auto* editor = new NoteSheetEditor(
        nullptr, &masterData, NoteSheetTarget(NoteKind::MasterNote, ownerKey, noteKey), window);
    if (!editor->giveRecord()) {
        delete editor;
        return nullptr;
    }
    editor->show(window);
    return editor;
}

// Builds the sheet in a fixed order: database first, then the record through the setter of the
// kind, then the delegate and load(). The setter used here must match the getter write() uses for
// the same kind, or the text would be saved against the wrong record.
bool NoteSheetEditor::giveRecord() {
    auto* sheet = new AddEditNoteSheet;
    // m_sheet is a QPointer, so it turns null by itself when the sheet is deleted, as on the
    // not-found path below.
    m_sheet = sheet;
    sheet->setProduction(m_production);
    const QString& key = m_target.noteKey;
    bool found = true;
    if (m_target.kind == NoteKind::MasterNote) {
        sheet->setMasterData(m_masterData, QString());
        sheet->setMasterNote(recordToEdit<kestrin::MasterNote>(*m_masterData, key, found));
    } else {
        kestrin::Production& production = *m_production;
        switch (m_target.kind) {
            case NoteKind::NewNote:
            case NoteKind::Note:
                // A new note has no record: the sheet names the current user and today.
                if (!key.isEmpty()) {
                    sheet->setNote(recordToEdit<kestrin::Note>(production, key, found));
                }
                break;
            case NoteKind::Footnote:
                // Footnotes and plain notes share the Note record type and differ in the setter.
                // Unlike a plain note, a new footnote does hand the sheet a blank record.
                sheet->setFootnote(recordToEdit<kestrin::Note>(production, key, found));
                break;
            case NoteKind::CallSheetTransportationNote:
                sheet->setCallSheetTransportationNote(
                    recordToEdit<kestrin::CallSheetTransportationNote>(production, key, found));
                break;
            case NoteKind::ProductionNote:
                sheet->setProductionNote(
                    recordToEdit<kestrin::CallSheetProductionNote>(production, key, found));
                break;
            case NoteKind::SceneNote:
                sheet->setSceneNote(
                    recordToEdit<kestrin::CallSheetSceneNote>(production, key, found));
                break;
            case NoteKind::CallSheetCastNote:
                sheet->setCallSheetCastNote(
                    recordToEdit<kestrin::CallSheetCastNote>(production, key, found));
                break;
            case NoteKind::CallSheetApproval: {
                // An approval's text is a field of the approval itself, so it is looked up by
                // ownerKey and noteKey is ignored. There is no blank record to fall back on: a
                // missing approval fails the open.
                const auto approval =
                    liveRecord<kestrin::CallSheetApproval>(production, m_target.ownerKey);
                found = approval != nullptr;
                sheet->setCallSheetApproval(approval);
                break;
            }
            case NoteKind::ProductionReportVersionApproval: {
                const auto approval = liveRecord<kestrin::ProductionReportVersionApproval>(
                    production, m_target.ownerKey);
                found = approval != nullptr;
                sheet->setProductionReportVersionApproval(approval);
                break;
            }
            case NoteKind::CallSheetHeaderNote:
                sheet->setCallSheetHeaderNote(
                    recordToEdit<kestrin::CallSheetHeaderNote>(production, key, found));
                break;
            case NoteKind::CallSheetFooterNote:
                sheet->setCallSheetFooterNote(
                    recordToEdit<kestrin::CallSheetFooterNote>(production, key, found));
                break;
            // MasterNote took the branch above and does not get here.
            case NoteKind::MasterNote:
                break;
        }
    }
    // The sheet has been neither given its delegate nor presented, so it is deleted directly and
    // no callback can reach the editor.
    if (!found) {
        delete sheet;
        return false;
    }
    sheet->setDelegate(this);
    sheet->load();
    return true;
}

void NoteSheetEditor::show(QWidget* window) {
    m_sheet->presentAsSheet(window);
}

// Chooses between change and add by the key of the record the sheet holds: a key means stored, no
// record or an empty key means new. Every path gives "" on failure, which is the only error sign
// the Save handler gets.
QString NoteSheetEditor::write() {
    const QString text = m_sheet->noteText();
    const bool isPrivate = m_sheet->isPrivate();
    if (m_target.kind == NoteKind::MasterNote) {
        const auto& shown = m_sheet->masterNote();
        if (shown && !shown->key().isEmpty()) {
            return kestrin::changeMasterNoteText(*m_masterData, shown, text, isPrivate)
                       ? shown->key()
                       : QString();
        }
        return keyOfAdded(*m_masterData, kestrin::addMasterNoteForEntityUUID(
                                             *m_masterData, m_target.ownerKey, text, isPrivate));
    }
    kestrin::Production& production = *m_production;
    // For the section, header and footer kinds the owner is the shoot day. The note and approval
    // cases do not use this name.
    const QString& day = m_target.ownerKey;
    switch (m_target.kind) {
        case NoteKind::NewNote:
        case NoteKind::Note:
        case NoteKind::Footnote: {
            const bool footnote = m_target.kind == NoteKind::Footnote;
            const auto& shown = footnote ? m_sheet->footnote() : m_sheet->note();
            // `shown` can be null for a plain note, because giveRecord() sets no record when there
            // is no key.
            if (shown && !shown->key().isEmpty()) {
                // A footnote's private box is hidden: it keeps its flag.
                return kestrin::changeNoteText(production, shown, text,
                                               footnote ? shown->privateFlag() == 1 : isPrivate)
                           ? shown->key()
                           : QString();
            }
            // Without a current user the note is still added, with an empty participant key. A new
            // footnote is added as not private, whatever the hidden box holds.
            const auto user = production.currentUser();
            return keyOfAdded(production, kestrin::addNoteForEntityUUID(
                                              production, m_target.ownerKey,
                                              user ? user->participantUUID() : QString(), text,
                                              !footnote && isPrivate));
        }
        case NoteKind::CallSheetTransportationNote:
            return writeDayNote(production, m_sheet->callSheetTransportationNote(), text, [&] {
                return kestrin::addCallSheetTransportationNote(production, day, text);
            });
        case NoteKind::ProductionNote:
            return writeDayNote(production, m_sheet->productionNote(), text, [&] {
                return kestrin::addCallSheetProductionNote(production, day, text);
            });
        case NoteKind::SceneNote:
            return writeDayNote(production, m_sheet->sceneNote(), text, [&] {
                return kestrin::addCallSheetSceneNote(production, day, text);
            });
        case NoteKind::CallSheetCastNote:
            return writeDayNote(production, m_sheet->callSheetCastNote(), text, [&] {
                return kestrin::addCallSheetCastNote(production, day, text);
            });
        // Approvals are only changed, never added. giveRecord() refused to open without a live
        // approval, so the pointer is used without a check.
        case NoteKind::CallSheetApproval: {
            const auto& approval = m_sheet->callSheetApproval();
            return kestrin::changeNotesText(production, approval, text) ? approval->key()
                                                                        : QString();
        }
        case NoteKind::ProductionReportVersionApproval: {
            const auto& approval = m_sheet->productionReportVersionApproval();
            return kestrin::changeNotesText(production, approval, text) ? approval->key()
                                                                        : QString();
        }
        case NoteKind::CallSheetHeaderNote:
            // The page goes only into the add; changing a stored header or footer note passes its
            // text alone.
            return writeDayNote(production, m_sheet->callSheetHeaderNote(), text, [&] {
                return kestrin::addCallSheetHeaderNote(production, day, m_target.page, text);
            });
        case NoteKind::CallSheetFooterNote:
            return writeDayNote(production, m_sheet->callSheetFooterNote(), text, [&] {
                return kestrin::addCallSheetFooterNote(production, day, m_target.page, text);
            });
        case NoteKind::MasterNote:
            break;
    }
    return QString();
}

// Ends the editor for both outcomes: an empty key means cancelled, any other means saved. A failed
// write must therefore not come here, or it would be reported as a cancel and the text would be
// lost.
void NoteSheetEditor::finish(const QString& key) {
    if (m_sheet) {
        // The delegate is taken off before the dismissal, so closing the sheet cannot call back
        // into this editor and finish it twice.
        m_sheet->setDelegate(nullptr);
        m_sheet->dismiss();
    }
    if (key.isEmpty()) {
        Q_EMIT cancelled();
    } else {
        Q_EMIT saved(key);
    }
    // Deletion waits for the event loop, because this runs inside a call from the sheet and the
    // slots just signalled may still read target().
    deleteLater();
}

void NoteSheetEditor::addEditNoteViewWantsToCancel(AddEditNoteSheet* sheet) {
    Q_UNUSED(sheet);
    finish(QString());
}

void NoteSheetEditor::addEditNoteViewWantsToSave(AddEditNoteSheet* sheet) {
    Q_UNUSED(sheet);
    const QString key = write();
    if (key.isEmpty()) {
        // Nothing was written; the sheet stays with the text for another try.
        AlertViewController::showMessageInPopover(
            AlertViewController::kMessageOnly, notes_views::Tr::tr("Save Note"),
            notes_views::Tr::tr("The note could not be saved."), nullptr, m_sheet->cmdSave());
        // The delegate is still set and the editor still alive, so the next press of Save runs
        // write() again with the text as it then stands.
        return;
    }
    finish(key);
}

void NoteSheetEditor::addEditNoteViewWantsToSaveCallSheetTransportationNote(
    AddEditNoteSheet* sheet) {
    // The kind in m_target already selects the transportation operation in write(), so this
    // callback needs no path of its own.
    addEditNoteViewWantsToSave(sheet);
}

}  // namespace tarvo
