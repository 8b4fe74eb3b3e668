// The note sheet.

#include "app/notes_views/add_edit_note_sheet.h"

#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/crew/participant_lookups.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/records/participant.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

QString shortDate(const QDate& date) {
    return QLocale().toString(date, QLocale::ShortFormat);
}

}  // namespace

AddEditNoteSheet::AddEditNoteSheet(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("addEditNoteSheet"));
    auto* layout = new QVBoxLayout(this);
    m_lblTitle = newBoldLabel(QString(), this);
    layout->addWidget(m_lblTitle);
    auto* facts = new QFormLayout;
    m_lblOwner = new QLabel(this);
    m_lblCreatedDate = new QLabel(this);
    facts->addRow(tr("Created by:"), m_lblOwner);
    facts->addRow(tr("Created on:"), m_lblCreatedDate);
    layout->addLayout(facts);
    m_txtNote = new QPlainTextEdit(this);
    QFont textFont = m_txtNote->font();
    textFont.setPointSize(13);
    m_txtNote->setFont(textFont);
    layout->addWidget(m_txtNote, 1);
    m_chkPrivate = new QCheckBox(tr("Private"), this);
    layout->addWidget(m_chkPrivate);
    const auto buttonRow =
        SheetButtonRow::make(this, tr("Save"), SheetButtonRow::SaveStartsDisabled);
    m_cmdSave = buttonRow.save;
    layout->addLayout(buttonRow.layout);
    buttonRow.connectTo(this, &AddEditNoteSheet::cancel, &AddEditNoteSheet::save);
    resize(440, 300);
}

AddEditNoteSheet::AddEditNoteSheet(kestrin::Production& production, const kestrin::NotePtr& note,
                                   QWidget* parent)
    : AddEditNoteSheet(parent) {
    m_note = note;
    if (m_note) {
        const auto owner =
            kestrin::getRecordForUUID<kestrin::Participant>(production, m_note->noteOwnerUUID());
        const auto created = kestrin::dateFromString(m_note->createdDate());
        showNote(m_note->noteUUID().isEmpty() ? tr("Add Note") : tr("Edit Note"), m_note->note(),
                 owner ? kestrin::fullName(*owner) : QString(),
                 created ? shortDate(created->date()) : QString(), m_note->privateFlag() == 1);
    } else {
        const auto user = production.currentUser();
        showNote(tr("Add Note"), QString(), user ? kestrin::fullName(*user) : QString(),
                 shortDate(QDate::currentDate()), false);
    }
}

AddEditNoteSheet::AddEditNoteSheet(kestrin::MasterData& masterData,
                                   const QString& tarvoSystemUserUUID,
                                   const kestrin::MasterNotePtr& note, QWidget* parent)
    : AddEditNoteSheet(parent) {
    const auto user =
        kestrin::getMasterParticipantForTarvoSystemUserUUID(masterData, tarvoSystemUserUUID);
    const QString owner = user ? kestrin::fullNameFromNames(user->firstName(), user->lastName())
                               : tr("Current Owner");
    const bool saved = note && !note->masterNoteUUID().isEmpty();
    const auto created = note ? kestrin::dateFromString(note->createdDate()) : std::nullopt;
    showNote(saved ? tr("Edit Saved Note") : tr("Add Saved Note"), note ? note->note() : QString(),
             owner, created ? shortDate(created->date()) : shortDate(QDate::currentDate()),
             note && note->privateFlag() == 1);
}

void AddEditNoteSheet::showNote(const QString& heading, const QString& text, const QString& owner,
                                const QString& createdDate, bool isPrivate) {
    m_lblTitle->setText(heading);
    m_txtNote->setPlainText(text);
    m_lblOwner->setText(owner);
    m_lblCreatedDate->setText(createdDate);
    m_chkPrivate->setChecked(isPrivate);
    // Shown values enable nothing; the user's changes enable Save.
    connect(m_txtNote, &QPlainTextEdit::textChanged, this, [this] { m_cmdSave->setEnabled(true); });
    connect(m_chkPrivate, &QCheckBox::clicked, this, [this] { m_cmdSave->setEnabled(true); });
}

QDialog* AddEditNoteSheet::presentAsSheet(QWidget* window) {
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

void AddEditNoteSheet::save() {
    if (m_delegate) {
        m_delegate->addEditNoteViewWantsToSave(this);
    }
}

void AddEditNoteSheet::cancel() {
    if (m_delegate) {
        m_delegate->addEditNoteViewWantsToCancel(this);
    }
}

}  // namespace tarvo
