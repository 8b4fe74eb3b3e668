// The note sheet.

#include "app/notes_views/add_edit_note_sheet.h"

#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/crew/participant_lookups.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/records/participant.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// Builds the note sheet's widgets, fills them from one record and hands Save and Cancel to the
// delegate. The plain constructor lays the widgets out; the other two call it, set their records
// and load at once, while an opener of the plain one sets the records itself before loading.
// picked() turns the records into a Shown value without touching a widget, and load() copies that
// value into the widgets a single time. What the user then typed or ticked stays in the widgets
// until noteText() and isPrivate() read it.
QString shortDate(const QDate& date) {
    return QLocale().toString(date, QLocale::ShortFormat);
}

// "Add ..." while the record has no key yet, "Edit ..." once it has one.
QString addOrEdit(const QString& key, const QString& add, const QString& edit) {
    return key.isEmpty() ? add : edit;
}

}  // namespace

// Lays out empty widgets and leaves m_loaded false, so records can still be set afterwards. The
// other constructors delegate to it, so their bodies can rely on the widgets being there.
AddEditNoteSheet::AddEditNoteSheet(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("addEditNoteSheet"));
    auto* layout = new QVBoxLayout(this);
    // The title as laid out, for the kinds that set none.
    m_lblTitle = newBoldLabel(tr("Add Note"), this);
    layout->addWidget(m_lblTitle);
    auto* facts = new QGridLayout;
    m_lblCreatedByLabel = new QLabel(tr("Created by:"), this);
    m_lblOwner = new QLabel(this);
    m_lblCreatedOnLabel = new QLabel(tr("Created on:"), this);
    m_lblCreatedDate = new QLabel(this);
    facts->addWidget(m_lblCreatedByLabel, 0, 0);
    facts->addWidget(m_lblOwner, 0, 1);
    facts->addWidget(m_lblCreatedOnLabel, 1, 0);
    facts->addWidget(m_lblCreatedDate, 1, 1);
    // The value column takes the spare width, so the captions beside it stay narrow.
    facts->setColumnStretch(1, 1);
    layout->addLayout(facts);
    m_txtNote = new QPlainTextEdit(this);
    QFont textFont = m_txtNote->font();
    textFont.setPointSize(13);
    m_txtNote->setFont(textFont);
    // The stretch of 1 gives the text field the extra height when the sheet grows.
    layout->addWidget(m_txtNote, 1);
    m_chkPrivate = new QCheckBox(tr("Private"), this);
    layout->addWidget(m_chkPrivate);
    const auto buttonRow =
        SheetButtonRow::make(this, tr("Save"), SheetButtonRow::SaveStartsDisabled);
    m_cmdSave = buttonRow.save;
    layout->addLayout(buttonRow.layout);
    // Cancel is passed before Save. Both handlers have the same signature, so swapping them would
    // still compile.
    buttonRow.connectTo(this, &AddEditNoteSheet::cancel, &AddEditNoteSheet::save);
    resize(440, 300);
}

// The production has to be set before load(), because the owner's name is looked up in it. With a
// null note no record is set, and the sheet opens as a NewNote with the production's current user
// and today's date.
AddEditNoteSheet::AddEditNoteSheet(kestrin::Production& production, const kestrin::NotePtr& note,
                                   QWidget* parent)
    : AddEditNoteSheet(parent) {
    setProduction(&production);
    setNote(note);
    load();
}

// A null note is replaced by a fresh record before loading; otherwise picked() would find no
// record and show a NewNote instead of a saved one. The master database and the user are set
// first, as the owner's name comes from them.
AddEditNoteSheet::AddEditNoteSheet(kestrin::MasterData& masterData,
                                   const QString& tarvoSystemUserUUID,
                                   const kestrin::MasterNotePtr& note, QWidget* parent)
    : AddEditNoteSheet(parent) {
    setMasterData(&masterData, tarvoSystemUserUUID);
    // A new saved note is an unsaved record, titled as one to add.
    setMasterNote(note ? note : std::make_shared<kestrin::MasterNote>());
    load();
}

// With an empty UUID and no master database the stored UUID stays empty, and masterOwnerName()
// then uses its fallback text.
void AddEditNoteSheet::setMasterData(kestrin::MasterData* masterData,
                                     const QString& tarvoSystemUserUUID) {
    m_masterData = masterData;
    // Without a user named, the user the master database is open for.
    m_tarvoSystemUserUUID = tarvoSystemUserUUID.isEmpty() && masterData
                                ? masterData->currentUserTarvoSystemUUID()
                                : tarvoSystemUserUUID;
}

// Falls back to "Current Owner" when there is no master database, no user UUID or no master
// participant for that user, so a saved note's owner is not left blank for lack of a match.
QString AddEditNoteSheet::masterOwnerName() const {
    const auto user = m_masterData && !m_tarvoSystemUserUUID.isEmpty()
                          ? kestrin::getMasterParticipantForTarvoSystemUserUUID(
                                *m_masterData, m_tarvoSystemUserUUID)
                          : nullptr;
    return user ? kestrin::fullNameFromNames(user->firstName(), user->lastName())
                : tr("Current Owner");
}

// Returns an empty name, which leaves the owner label blank, when the production, the UUID or the
// participant is missing.
QString AddEditNoteSheet::participantName(kestrin::Production* production,
                                          const QString& participantUUID) const {
    if (!production || participantUUID.isEmpty()) {
        return QString();
    }
    const auto person =
        kestrin::getRecordForUUID<kestrin::Participant>(*production, participantUUID);
    return person ? kestrin::fullName(*person) : QString();
}

// The order of the tests is the order of NoteKind, and the first record set wins: with both a note
// and a footnote set, the note is shown. Keep the two orders in step when adding a kind. Fields a
// branch leaves alone keep Shown's defaults, which show the owner, the date and the private box.
AddEditNoteSheet::Shown AddEditNoteSheet::picked() const {
    Shown shown;
    // The kinds that show their text alone.
    const auto textOnly = [&shown](NoteKind kind, const QString& title, const QString& text) {
        shown.kind = kind;
        shown.title = title;
        shown.text = text;
        shown.ownerShown = false;
        shown.dateShown = false;
        shown.privateShown = false;
    };
    if (m_masterNote) {
        shown.kind = NoteKind::MasterNote;
        shown.title =
            addOrEdit(m_masterNote->masterNoteUUID(), tr("Add Saved Note"), tr("Edit Saved Note"));
        shown.text = m_masterNote->note();
        shown.owner = masterOwnerName();
        // A saved note's date is left as laid out.
        shown.isPrivate = m_masterNote->privateFlag() == 1;
    } else if (m_note) {
        shown.kind = NoteKind::Note;
        shown.title = addOrEdit(m_note->noteUUID(), tr("Add Note"), tr("Edit Note"));
        shown.text = m_note->note();
        // The owner is a participant of the note's own production.
        kestrin::Production* production =
            m_note->production() ? m_note->production() : m_production;
        shown.owner = participantName(production, m_note->noteOwnerUUID());
        // A creation date that cannot be parsed is shown as blank; the sheet still opens.
        const auto created = kestrin::dateFromString(m_note->createdDate());
        shown.createdDate = created ? shortDate(created->date()) : QString();
        // Only the value 1 counts as private; a flag with another value leaves the box unticked.
        shown.isPrivate = m_note->privateFlag() == 1;
    } else if (m_transportationNote) {
        textOnly(NoteKind::CallSheetTransportationNote,
                 addOrEdit(m_transportationNote->callSheetTransportationNoteUUID(),
                           tr("Add Transportation Note"), tr("Edit Transportation Note")),
                 m_transportationNote->notes());
    } else if (m_footnote) {
        textOnly(NoteKind::Footnote,
                 addOrEdit(m_footnote->noteUUID(), tr("Add Call Sheet Footnote"),
                           tr("Edit Call Sheet Footnote")),
                 m_footnote->note());
    } else if (m_productionNote) {
        textOnly(NoteKind::ProductionNote,
                 addOrEdit(m_productionNote->callSheetProductionNoteUUID(),
                           tr("Add Production Note"), tr("Edit Production Note")),
                 m_productionNote->notes());
    } else if (m_sceneNote) {
        textOnly(NoteKind::SceneNote,
                 addOrEdit(m_sceneNote->callSheetSceneNoteUUID(), tr("Add Scene Note"),
                           tr("Edit Scene Note")),
                 m_sceneNote->notes());
    } else if (m_castNote) {
        textOnly(NoteKind::CallSheetCastNote,
                 addOrEdit(m_castNote->callSheetCastNoteUUID(), tr("Add Cast Note"),
                           tr("Edit Cast Note")),
                 m_castNote->notes());
    } else if (m_approval || m_reportApproval) {
        // The approver owns the note; it has no date and is never private.
        shown.kind =
            m_approval ? NoteKind::CallSheetApproval : NoteKind::ProductionReportVersionApproval;
        // No title is set in this branch, so load() keeps the one laid out.
        shown.text = m_approval ? m_approval->notes() : m_reportApproval->notes();
        // Unlike a note, which may bring its own production, an approval is looked up in
        // m_production alone, so without setProduction() the owner stays blank.
        shown.owner =
            participantName(m_production, m_approval ? m_approval->participantUUID()
                                                     : m_reportApproval->participantUUID());
        shown.dateShown = false;
        shown.privateShown = false;
    } else if (m_headerNote) {
        // The empty title makes load() keep the laid-out one, here and for the footer note.
        textOnly(NoteKind::CallSheetHeaderNote, QString(), m_headerNote->notes());
    } else if (m_footerNote) {
        textOnly(NoteKind::CallSheetFooterNote, QString(), m_footerNote->notes());
    } else {
        // No record is set: the kind stays NewNote, the text empty and the box unticked. Without a
        // production or a current user the owner is blank.
        const auto user = m_production ? m_production->currentUser() : nullptr;
        shown.owner = user ? kestrin::fullName(*user) : QString();
        shown.createdDate = shortDate(QDate::currentDate());
    }
    return shown;
}

// Runs once. presentAsSheet() calls it again, and a second pass would overwrite what the user
// typed and connect the signals twice. A record set after the first call is therefore not shown.
void AddEditNoteSheet::load() {
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    const Shown shown = picked();
    m_kind = shown.kind;
    if (!shown.title.isEmpty()) {
        m_lblTitle->setText(shown.title);
    }
    // This must come before the connections below, since setPlainText() emits textChanged and
    // would enable Save on opening.
    m_txtNote->setPlainText(shown.text);
    m_lblCreatedByLabel->setVisible(shown.ownerShown);
    m_lblOwner->setVisible(shown.ownerShown);
    m_lblOwner->setText(shown.owner);
    m_lblCreatedOnLabel->setVisible(shown.dateShown);
    m_lblCreatedDate->setVisible(shown.dateShown);
    m_lblCreatedDate->setText(shown.createdDate);
    m_chkPrivate->setVisible(shown.privateShown);
    // Set even when the box is hidden, so isPrivate() answers false for the kinds that do not show
    // it.
    m_chkPrivate->setChecked(shown.isPrivate);
    // Shown values enable nothing; the user's changes enable Save.
    connect(m_txtNote, &QPlainTextEdit::textChanged, this, [this] { m_cmdSave->setEnabled(true); });
    // clicked is emitted for the user's clicks but not for setChecked(), so ticking the box from
    // code leaves Save as it is. Once enabled, Save stays so, even if the old text is typed back.
    connect(m_chkPrivate, &QCheckBox::clicked, this, [this] { m_cmdSave->setEnabled(true); });
}

// Loads first for an opener that set its records but did not call load(); for a loaded sheet that
// call does nothing.
QDialog* AddEditNoteSheet::presentAsSheet(QWidget* window) {
    load();
    return SheetHost::presentAsSheet(this, window);
}

void AddEditNoteSheet::dismiss() {
    SheetHost::dismissSheet(this);
}

QString AddEditNoteSheet::noteText() const {
    return m_txtNote->toPlainText();
}

bool AddEditNoteSheet::isPrivate() const {
    return m_chkPrivate->isChecked();
}

// Does nothing without a delegate. The sheet does not close itself here; the delegate does that
// through dismiss().
void AddEditNoteSheet::save() {
    if (!m_delegate) {
        return;
    }
    // Decided by the records set, not by the one shown.
    if (m_transportationNote || m_productionNote || m_sceneNote || m_castNote) {
        // A sheet with both a note and a cast note shows the note but still saves through this
        // call. The delegate's default for it is empty, so an opener of these four kinds has to
        // override it.
        m_delegate->addEditNoteViewWantsToSaveCallSheetTransportationNote(this);
    } else {
        m_delegate->addEditNoteViewWantsToSave(this);
    }
}

void AddEditNoteSheet::cancel() {
    if (m_delegate) {
        m_delegate->addEditNoteViewWantsToCancel(this);
    }
}

}  // namespace tarvo
