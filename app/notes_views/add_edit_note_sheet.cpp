// The note sheet.

#include "app/notes_views/add_edit_note_sheet.h"

#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/crew/participant_record.h"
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

AddEditNoteSheet::AddEditNoteSheet(kestrin::Production& production, const kestrin::NotePtr& note,
                                   QWidget* parent)
    : QWidget(parent), m_note(note) {
    build();
    if (m_note) {
        m_lblTitle->setText(m_note->noteUUID().isEmpty() ? tr("Add Note") : tr("Edit Note"));
        m_txtNote->setPlainText(m_note->note());
        const auto owner =
            kestrin::getRecordForUUID<kestrin::Participant>(production, m_note->noteOwnerUUID());
        m_lblOwner->setText(owner ? kestrin::fullName(*owner) : QString());
        const auto created = kestrin::dateFromString(m_note->createdDate());
        m_lblCreatedDate->setText(created ? shortDate(created->date()) : QString());
        m_chkPrivate->setChecked(m_note->privateFlag() == 1);
    } else {
        m_lblTitle->setText(tr("Add Note"));
        const auto user = production.currentUser();
        m_lblOwner->setText(user ? kestrin::fullName(*user) : QString());
        m_lblCreatedDate->setText(shortDate(QDate::currentDate()));
    }
    // Filling the text is no change of the user's.
    m_cmdSave->setEnabled(false);
}

AddEditNoteSheet::AddEditNoteSheet(const kestrin::MasterNotePtr& masterNote, QWidget* parent)
    : QWidget(parent), m_masterNote(masterNote) {
    build();
    if (m_masterNote) {
        m_lblTitle->setText(tr("Edit Saved Note"));
        m_txtNote->setPlainText(m_masterNote->note());
        const auto created = kestrin::dateFromString(m_masterNote->createdDate());
        m_lblCreatedDate->setText(created ? shortDate(created->date()) : QString());
        m_chkPrivate->setChecked(m_masterNote->privateFlag() == 1);
    } else {
        m_lblTitle->setText(tr("Add Saved Note"));
        m_lblCreatedDate->setText(shortDate(QDate::currentDate()));
    }
    // Filling the text is no change of the user's.
    m_cmdSave->setEnabled(false);
}

void AddEditNoteSheet::build() {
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

    connect(m_txtNote, &QPlainTextEdit::textChanged, this, [this] { m_cmdSave->setEnabled(true); });
    connect(m_chkPrivate, &QCheckBox::clicked, this, [this] { m_cmdSave->setEnabled(true); });
    buttonRow.connectTo(this, &AddEditNoteSheet::cancel, &AddEditNoteSheet::save);
    resize(440, 300);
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
