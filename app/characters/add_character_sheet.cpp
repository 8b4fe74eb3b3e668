// The add-character sheet.

#include "app/characters/add_character_sheet.h"

#include "app/characters/add_character_form.h"
#include "app/common/upper_case_field.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// Builds a small form for one character type and takes it from a proposed number to an inserted
// character. The constructor fills in the number; save reads both fields, runs checkNewCharacter,
// and either shows the refusal in a popover and stops or inserts the character and tells the
// delegate. Neither save nor cancel closes the sheet: they only call the delegate, which ends it
// through dismiss, so the delegate has to be set before the user can press a button.
AddCharacterSheet::AddCharacterSheet(kestrin::Production& production,
                                     const kestrin::CharacterType& type, const QString& episodeUUID,
                                     QWidget* parent)
    : QWidget(parent), m_production(production), m_episodeUUID(episodeUUID) {
    setObjectName(QStringLiteral("addCharacterSheet"));
    // The sheet copies the fields it needs, so the caller's type may go away while the sheet is
    // open. If the form's rules come to use another field of the type, it has to be copied here
    // too.
    m_type.setCharacterTypeUUID(type.characterTypeUUID());
    m_type.setTitle(type.title());
    m_type.setFirstNumber(type.firstNumber());
    m_type.setSuffix(type.suffix());
    auto* layout = new QVBoxLayout(this);
    m_lblTitle = new QLabel(tr("Add Character of Type: %1").arg(type.title()), this);
    layout->addWidget(m_lblTitle);
    auto* form = new QFormLayout;
    // m_type must be filled before this line, as the proposal reads its key, first number and
    // suffix.
    m_tfNumber = new QLineEdit(proposedCharacterNumber(production, m_type, episodeUUID), this);
    m_tfName = new QLineEdit(this);
    form->addRow(tr("Number:"), m_tfNumber);
    form->addRow(tr("Name:"), m_tfName);
    layout->addLayout(form);
    upperCaseAsTyped(m_tfNumber);
    upperCaseAsTyped(m_tfName);
    const auto buttonRow =
        SheetButtonRow::make(this, tr("Save"), SheetButtonRow::SaveStartsDisabled);
    m_cmdSave = buttonRow.save;
    layout->addLayout(buttonRow.layout);
    // Connected after the proposed number is in place, so the prefilled text does not enable Save
    // but the first edit of either field does. Save then stays enabled even when a field is
    // emptied, and save itself does the checking.
    for (QLineEdit* field : {m_tfNumber, m_tfName}) {
        connect(field, &QLineEdit::textChanged, this, [this] { m_cmdSave->setEnabled(true); });
    }
    buttonRow.connectTo(this, &AddCharacterSheet::cancel, &AddCharacterSheet::save);
    m_tfName->setFocus();
}

QDialog* AddCharacterSheet::presentAsSheet(QWidget* window) {
    QDialog* sheet = SheetHost::presentAsSheet(this, window);
    // The number is already proposed, so the name, the field still to fill, gets the focus again
    // once the sheet has been presented.
    m_tfName->setFocus();
    return sheet;
}

void AddCharacterSheet::dismiss() {
    SheetHost::dismissSheet(this);
}

void AddCharacterSheet::save() {
    const QString number = m_tfNumber->text();
    const QString name = m_tfName->text();
    const AddCharacterRefusal refusal =
        checkNewCharacter(m_production, number, name, m_episodeUUID);
    if (refusal != AddCharacterRefusal::None) {
        QString alertName = AlertViewController::kMessageOnly;
        QString message;
        // The number field is the preset anchor; the two name cases move the popover to the name
        // field.
        QWidget* anchor = m_tfNumber;
        QString button = tr("Ok");
        switch (refusal) {
            case AddCharacterRefusal::NumberEmpty:
                message = tr("The character number must be filled in.");
                break;
            case AddCharacterRefusal::NameEmpty:
                message = tr("The character name must be filled in.");
                anchor = m_tfName;
                break;
            case AddCharacterRefusal::NumberTaken:
                // The alert's name also tells the answer below which field gets the focus. The two
                // empty cases keep the message-only name and move no focus.
                alertName = QStringLiteral("selectNumber");
                message = tr("Another character has this number.");
                button = tr("OK");
                break;
            case AddCharacterRefusal::NameTaken:
                alertName = QStringLiteral("selectName");
                message = tr("Another character has this name.");
                anchor = m_tfName;
                button = tr("OK");
                break;
            case AddCharacterRefusal::None:
                break;
        }
        auto* alert = new AlertViewController(alertName, tr("Save Character"), message, button,
                                              QString(), QString(), 1, 0, this);
        // The answer runs after save has returned, so it holds its own copy of the alert's name.
        // It uses the sheet's fields, so it is tied to the sheet's lifetime.
        alert->setAnswer(answerWhileAlive(this, [this, alert, alertName](AlertAnswer) {
            alert->dismiss();
            if (alertName == QLatin1String("selectNumber")) {
                m_tfNumber->setFocus();
            } else if (alertName == QLatin1String("selectName")) {
                m_tfName->setFocus();
            }
        }));
        // The member is a QPointer, so it reads null once the popover is deleted.
        m_popover = alert->showInPopover(anchor);
        // The sheet stays open with the typed texts, ready for another try.
        return;
    }
    const auto character = insertNewCharacter(m_production, m_type, m_episodeUUID, number, name);
    // A null character means that the insert was rolled back, so the delegate hears only of a
    // committed one.
    if (character && m_delegate) {
        m_delegate->addCharacterViewWantsToSaveCharacter(this, character);
    }
}

void AddCharacterSheet::cancel() {
    if (m_delegate) {
        m_delegate->addCharacterViewWantsToCancel(this);
    }
}

}  // namespace tarvo
