// The strip character editor's widgets over its form.

#include "app/strip_editor/edit_strip_character_view_controller.h"

#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// Shows the preparation time and notes of one strip character and writes them through m_form on
// Save. Typing enables the Save button, leaving a field splits the time again, and save stores the
// record before it tells the delegate. When delegate() gives none, save and cancel close the sheet
// themselves. A failed write raises an alert held in m_shownAlert, which dismiss takes down before
// the sheet.
EditStripCharacterViewController::EditStripCharacterViewController(
    kestrin::Production& production, const kestrin::StripCharacterPtr& stripCharacter,
    QWidget* parent)
    : QWidget(parent), m_form(production, stripCharacter) {
    setObjectName(QStringLiteral("editStripCharacterViewController"));
    auto* layout = new QVBoxLayout(this);
    m_lblHeading = newBoldLabel(tr("Edit Strip Character"), this);
    layout->addWidget(m_lblHeading);

    auto* fields = new QFormLayout;
    m_tfPrepHours = new QLineEdit(this);
    m_tfPrepMinutes = new QLineEdit(this);
    NumberFieldLimit::watch({m_tfPrepHours, m_tfPrepMinutes});
    m_tfPrepHours->setMaximumWidth(60);
    m_tfPrepMinutes->setMaximumWidth(60);
    auto* prepRow = new QHBoxLayout;
    prepRow->addWidget(m_tfPrepHours);
    prepRow->addWidget(new QLabel(tr("hours"), this));
    prepRow->addWidget(m_tfPrepMinutes);
    prepRow->addWidget(new QLabel(tr("minutes"), this));
    prepRow->addStretch(1);
    fields->addRow(tr("Prep Time"), prepRow);
    m_tfNotes = new QLineEdit(this);
    fields->addRow(tr("Notes"), m_tfNotes);
    layout->addLayout(fields);

    const auto buttonRow = SheetButtonRow::make(this, tr("Save"), SheetButtonRow::SaveIsDefault);
    m_cmdSave = buttonRow.save;
    layout->addLayout(buttonRow.layout);

    // Without a strip character the fields stay empty and the heading keeps the general text set
    // above.
    if (stripCharacter) {
        m_lblHeading->setText(m_form.heading());
        const TimeFields prep = m_form.prepTimeFields();
        m_tfPrepHours->setText(prep.hours);
        m_tfPrepMinutes->setText(prep.minutes);
        m_tfNotes->setText(m_form.notes());
    }
    // Save waits for a change.
    m_cmdSave->setEnabled(false);
    for (QLineEdit* field : {m_tfPrepHours, m_tfPrepMinutes, m_tfNotes}) {
        // textEdited is sent for the user's typing but not for setText, so neither filling the
        // fields nor splitting the time again enables Save.
        connect(field, &QLineEdit::textEdited, this, [this] { m_cmdSave->setEnabled(true); });
        connect(field, &QLineEdit::editingFinished, this,
                &EditStripCharacterViewController::controlTextDidEndEditing);
    }
    buttonRow.connectTo(this, &EditStripCharacterViewController::cancel,
                        &EditStripCharacterViewController::save);
    resize(420, 150);
}

void EditStripCharacterViewController::setDelegate(EditStripCharacterViewDelegate* delegate) {
    m_delegate = delegate;
    // The delegate interface is not a QObject itself, so the cast looks for a QObject in the
    // object behind it. A plain delegate, or null, gives null here and is not watched.
    m_delegateObject = dynamic_cast<QObject*>(delegate);
    // A null QPointer alone cannot tell a delegate that never was a QObject from one that has been
    // destroyed; this flag keeps the two apart.
    m_delegateWatched = m_delegateObject != nullptr;
}

EditStripCharacterViewDelegate* EditStripCharacterViewController::delegate() const {
    // Only a watched delegate can be found gone. One that is not a QObject is returned as it was
    // set, so its owner must keep it alive or set null first.
    return m_delegateWatched && !m_delegateObject ? nullptr : m_delegate;
}

QDialog* EditStripCharacterViewController::presentAsSheet(QWidget* window) {
    return SheetHost::presentAsSheet(this, window);
}

void EditStripCharacterViewController::dismiss() {
    m_shownAlert.dismiss();
    SheetHost::dismissSheet(this);
}

void EditStripCharacterViewController::controlTextDidEndEditing() {
    // Both texts are read before either is written, because the split depends on their total: 1
    // and 125 make 185 minutes, shown as 3 and 05.
    const TimeFields prep =
        EditStripCharacterForm::normalisedTime(m_tfPrepHours->text(), m_tfPrepMinutes->text());
    m_tfPrepHours->setText(prep.hours);
    m_tfPrepMinutes->setText(prep.minutes);
}

void EditStripCharacterViewController::save() {
    // Ends the field being edited, as leaving it would.
    controlTextDidEndEditing();
    if (!m_form.save(m_tfPrepHours->text(), m_tfPrepMinutes->text(), m_tfNotes->text())) {
        m_shownAlert.showMessage(
            AlertViewController::kMessageOnly, tr("Edit Strip Character"),
            tr("The strip character could not be saved."),
            answerWhileAlive(this, [this](AlertAnswer) { m_shownAlert.dismiss(); }), m_cmdSave);
        // The delegate is not told, and the typed text stays in the fields so that Save can be
        // tried again.
        return;
    }
    // Goes through delegate() rather than m_delegate, so a watched delegate that has been
    // destroyed is not called. The record is already saved by now, and closing the sheet is all
    // that remains.
    if (auto* opener = delegate()) {
        opener->editStripCharacterViewWantsToSave(this);
    } else {
        dismiss();
    }
}

void EditStripCharacterViewController::cancel() {
    // The edits sit only in the fields until save, so there is nothing to undo in the record.
    if (auto* opener = delegate()) {
        opener->editStripCharacterViewWantsToCancel(this);
    } else {
        dismiss();
    }
}

}  // namespace tarvo
