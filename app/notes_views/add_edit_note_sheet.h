// The note sheet: the one sheet in which a note of any kind is typed or changed. It shows the
// text of the record it is given with, as the kind calls for, the note's owner, its creation date
// and whether it is private: a production note on any record, a saved (master) note, a call-sheet
// footnote, section note (transportation, production, scene, cast), header or footer note, or an
// approver's note on a call-sheet or production report version. The sheet writes nothing: its
// opener reads the text and the private box back, writes the record and dismisses it
// (NoteSheetEditor does that for an opener that keeps no list of its own).

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/call_sheet_approval.h"
#include "kestrin/records/call_sheet_cast_note.h"
#include "kestrin/records/call_sheet_footer_note.h"
#include "kestrin/records/call_sheet_header_note.h"
#include "kestrin/records/call_sheet_production_note.h"
#include "kestrin/records/call_sheet_scene_note.h"
#include "kestrin/records/call_sheet_transportation_note.h"
#include "kestrin/records/master_note.h"
#include "kestrin/records/note.h"
#include "kestrin/records/production_report_version_approval.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QDialog;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tarvo {

class AddEditNoteSheet;

// The kinds of note, in the order in which a sheet given records of several kinds picks the one it
// shows.
enum class NoteKind {
    MasterNote,
    Note,
    CallSheetTransportationNote,
    Footnote,
    ProductionNote,
    SceneNote,
    CallSheetCastNote,
    CallSheetApproval,
    ProductionReportVersionApproval,
    CallSheetHeaderNote,
    CallSheetFooterNote,
    // No record: a new note of the production's current user.
    NewNote,
};

class AddEditNoteViewDelegate {
public:
    virtual ~AddEditNoteViewDelegate() = default;
    virtual void addEditNoteViewWantsToCancel(AddEditNoteSheet* sheet) = 0;
    // Save of every kind but the four section notes.
    virtual void addEditNoteViewWantsToSave(AddEditNoteSheet* sheet) { Q_UNUSED(sheet); }
    // Save of a transportation, production, scene or cast note.
    virtual void addEditNoteViewWantsToSaveCallSheetTransportationNote(AddEditNoteSheet* sheet) {
        Q_UNUSED(sheet);
    }
};

// Main thread only. The production and the master database outlive the sheet.
class AddEditNoteSheet : public QWidget {
    Q_OBJECT

public:
    // Set the records (one, or none for a new note), the production and the master database, then
    // load() before the sheet is shown.
    explicit AddEditNoteSheet(QWidget* parent = nullptr);
    // `note` is the note to edit; none for a new note. Loaded.
    AddEditNoteSheet(kestrin::Production& production, const kestrin::NotePtr& note,
                     QWidget* parent = nullptr);
    // A saved note of the user's master database (`note`; none for a new one), the user named by
    // their master participant. Loaded.
    AddEditNoteSheet(kestrin::MasterData& masterData, const QString& tarvoSystemUserUUID,
                     const kestrin::MasterNotePtr& note, QWidget* parent = nullptr);

    // The approver's name of an approval and the current user of a new note come from it.
    void setProduction(kestrin::Production* production) { m_production = production; }
    // A saved note's owner: the master participant of the user ("": the user the master database
    // is open for).
    void setMasterData(kestrin::MasterData* masterData, const QString& tarvoSystemUserUUID);
    void setMasterNote(const kestrin::MasterNotePtr& note) { m_masterNote = note; }
    void setNote(const kestrin::NotePtr& note) { m_note = note; }
    void setCallSheetTransportationNote(const kestrin::CallSheetTransportationNotePtr& note) {
        m_transportationNote = note;
    }
    void setFootnote(const kestrin::NotePtr& note) { m_footnote = note; }
    void setProductionNote(const kestrin::CallSheetProductionNotePtr& note) {
        m_productionNote = note;
    }
    void setSceneNote(const kestrin::CallSheetSceneNotePtr& note) { m_sceneNote = note; }
    void setCallSheetCastNote(const kestrin::CallSheetCastNotePtr& note) { m_castNote = note; }
    void setCallSheetApproval(const kestrin::CallSheetApprovalPtr& approval) {
        m_approval = approval;
    }
    void setProductionReportVersionApproval(
        const kestrin::ProductionReportVersionApprovalPtr& approval) {
        m_reportApproval = approval;
    }
    void setCallSheetHeaderNote(const kestrin::CallSheetHeaderNotePtr& note) {
        m_headerNote = note;
    }
    void setCallSheetFooterNote(const kestrin::CallSheetFooterNotePtr& note) {
        m_footerNote = note;
    }
    // Fills the sheet from the first record set in the order of NoteKind.
    void load();
    // The kind shown; NewNote before load().
    NoteKind kind() const { return m_kind; }

    void setDelegate(AddEditNoteViewDelegate* delegate) { m_delegate = delegate; }
    QDialog* presentAsSheet(QWidget* window);
    void dismiss();
    void save();
    void cancel();

    const kestrin::MasterNotePtr& masterNote() const { return m_masterNote; }
    const kestrin::NotePtr& note() const { return m_note; }
    const kestrin::CallSheetTransportationNotePtr& callSheetTransportationNote() const {
        return m_transportationNote;
    }
    const kestrin::NotePtr& footnote() const { return m_footnote; }
    const kestrin::CallSheetProductionNotePtr& productionNote() const { return m_productionNote; }
    const kestrin::CallSheetSceneNotePtr& sceneNote() const { return m_sceneNote; }
    const kestrin::CallSheetCastNotePtr& callSheetCastNote() const { return m_castNote; }
    const kestrin::CallSheetApprovalPtr& callSheetApproval() const { return m_approval; }
    const kestrin::ProductionReportVersionApprovalPtr& productionReportVersionApproval() const {
        return m_reportApproval;
    }
    const kestrin::CallSheetHeaderNotePtr& callSheetHeaderNote() const { return m_headerNote; }
    const kestrin::CallSheetFooterNotePtr& callSheetFooterNote() const { return m_footerNote; }

    QString noteText() const;
    bool isPrivate() const;
    QPlainTextEdit* txtNote() const { return m_txtNote; }
    QCheckBox* chkPrivate() const { return m_chkPrivate; }
    QLabel* lblTitle() const { return m_lblTitle; }
    QLabel* lblOwner() const { return m_lblOwner; }
    QLabel* lblCreatedDate() const { return m_lblCreatedDate; }
    QLabel* lblCreatedByLabel() const { return m_lblCreatedByLabel; }
    QLabel* lblCreatedOnLabel() const { return m_lblCreatedOnLabel; }
    QPushButton* cmdSave() const { return m_cmdSave; }

private:
    // What load() shows of the record picked.
    struct Shown {
        NoteKind kind = NoteKind::NewNote;
        QString title;  // empty: the title as laid out
        QString text;
        bool ownerShown = true;
        QString owner;
        bool dateShown = true;
        QString createdDate;
        bool privateShown = true;
        bool isPrivate = false;
    };
    Shown picked() const;
    QString masterOwnerName() const;
    QString participantName(kestrin::Production* production, const QString& participantUUID) const;

    kestrin::Production* m_production = nullptr;
    kestrin::MasterData* m_masterData = nullptr;
    QString m_tarvoSystemUserUUID;
    kestrin::MasterNotePtr m_masterNote;
    kestrin::NotePtr m_note;
    kestrin::CallSheetTransportationNotePtr m_transportationNote;
    kestrin::NotePtr m_footnote;
    kestrin::CallSheetProductionNotePtr m_productionNote;
    kestrin::CallSheetSceneNotePtr m_sceneNote;
    kestrin::CallSheetCastNotePtr m_castNote;
    kestrin::CallSheetApprovalPtr m_approval;
    kestrin::ProductionReportVersionApprovalPtr m_reportApproval;
    kestrin::CallSheetHeaderNotePtr m_headerNote;
    kestrin::CallSheetFooterNotePtr m_footerNote;
    NoteKind m_kind = NoteKind::NewNote;
    bool m_loaded = false;

    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblCreatedByLabel = nullptr;
    QLabel* m_lblOwner = nullptr;
    QLabel* m_lblCreatedOnLabel = nullptr;
    QLabel* m_lblCreatedDate = nullptr;
    QPlainTextEdit* m_txtNote = nullptr;
    QCheckBox* m_chkPrivate = nullptr;
    QPushButton* m_cmdSave = nullptr;
    AddEditNoteViewDelegate* m_delegate = nullptr;
};

}  // namespace tarvo
