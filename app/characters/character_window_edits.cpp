// The character window's field saves: number (with the swap a clash offers), name, alias, drop
// days, type, number lock, gender, stand-in and disable-hold, each written through
// CharacterEditing as its editing ends or its box is clicked; a refused write shows the stored
// value again beside a word.

#include "app/characters/character_window.h"

#include "app/characters/tr.h"
#include "app/shell/dialogs/change_not_saved.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace tarvo {

namespace {

using characters::Tr;

// Saves the editor's fields one at a time. A handler passes the typed or clicked value to
// m_editing and acts on the outcome: a success updates what depends on the value and, for some
// fields, announces the change, while a refusal shows the stored value again with a message at the
// field. Number and name can also clash with another character; the question or notice this opens
// comes back through swapNumbersAnswered or nameClashAnswered.
constexpr char kSwapAlert[] = "swapCharacterNumber";
constexpr char kNameAlert[] = "selectName";

}  // namespace

void CharacterWindow::numberEdited() {
    if (!m_editing) {
        return;
    }
    switch (m_editing->commitNumber(m_number->text())) {
        case CharacterEditing::NumberCommit::Saved:
            setTitle();
            announceNumberChanged();
            break;
        // The typed number stays in the field while the question is open, because
        // swapNumbersAnswered reads it from there. With 12 stored and 7 typed, "Swap Numbers"
        // passes "7" on, and "Cancel" puts 12 back.
        case CharacterEditing::NumberCommit::Swap:
            openAlert(QString::fromLatin1(kSwapAlert), Tr::tr("Duplicate Character Number"),
                      Tr::tr("Another character has this number."), Tr::tr("Cancel"),
                      Tr::tr("Swap Numbers"), m_number, &CharacterWindow::swapNumbersAnswered);
            break;
        case CharacterEditing::NumberCommit::LockedClash:
            // No swap is possible here, so the stored number returns at once. The alert has only
            // "Cancel", which leads swapNumbersAnswered to its restoring branch.
            m_number->setText(m_character->characterNumber());
            openAlert(QString::fromLatin1(kSwapAlert), Tr::tr("Duplicate Character Number"),
                      Tr::tr("Another character has this number, and its number is locked."),
                      Tr::tr("Cancel"), QString(), m_number, &CharacterWindow::swapNumbersAnswered);
            break;
        case CharacterEditing::NumberCommit::Failed:
            tellChangeNotSaved(m_shownAlert, Tr::tr("Character"), m_number,
                               m_character->characterNumber());
            break;
        case CharacterEditing::NumberCommit::Unchanged:
            break;
    }
}

void CharacterWindow::nameEdited() {
    if (!m_editing) {
        return;
    }
    // Names are compared and stored in capitals: "Anna" is committed as "ANNA". The copy is also
    // what the clash message quotes, since the field has gone back to the stored name by then.
    const QString typed = m_name->text().toUpper();
    switch (m_editing->commitName(typed)) {
        case CharacterEditing::NameCommit::Saved:
            setTitle();
            announceChanged();
            break;
        case CharacterEditing::NameCommit::Clash:
            m_name->setText(m_character->characterName());
            openAlert(QString::fromLatin1(kNameAlert), Tr::tr("Change Character Name"),
                      Tr::tr("%1 is already used by another character").arg(typed), Tr::tr("Ok"),
                      QString(), m_name, &CharacterWindow::nameClashAnswered);
            announceChanged();
            break;
        case CharacterEditing::NameCommit::Failed:
            tellChangeNotSaved(m_shownAlert, Tr::tr("Character"), m_name,
                               m_character->characterName());
            break;
        case CharacterEditing::NameCommit::Unchanged:
            break;
    }
}

void CharacterWindow::aliasEdited() {
    // The editing can end without a change; comparing first avoids a needless write and
    // announcement.
    if (!m_editing || m_alias->text() == m_character->aKA()) {
        return;
    }
    if (m_editing->commitAlias(m_alias->text())) {
        announceChanged();
    } else {
        tellChangeNotSaved(m_shownAlert, Tr::tr("Character"), m_alias, m_character->aKA());
    }
}

void CharacterWindow::dropDaysEdited() {
    if (!m_editing) {
        return;
    }
    const bool saved = m_editing->commitDropDays(m_dropDays->text());
    // Shown after success and failure alike, so the field holds the record's number rather than
    // the text as typed. The message below therefore needs no value to restore.
    showStoredValue(m_dropDays, QString::number(m_character->dropDays()));
    if (!saved) {
        tellChangeNotSaved(m_shownAlert, Tr::tr("Character"), m_dropDays);
    }
}

void CharacterWindow::typeChosen(int index) {
    // The index is used directly on m_types, so the box's entries must keep the order of m_types.
    // An index of -1, Qt's value for no selection, is ignored, as is any change while m_skip is
    // set.
    if (m_skip || !m_editing || index < 0 || index >= static_cast<int>(m_types.size())) {
        return;
    }
    if (m_editing->chooseType(*m_types[static_cast<size_t>(index)])) {
        // Choosing a type can change the character's number too, so the number field and title are
        // renewed and the change is announced as one of the number.
        m_number->setText(m_character->characterNumber());
        setTitle();
        configureForCurrentUser();
        announceNumberChanged();
    } else {
        // The editor is filled from the record again before the message opens, so that the refused
        // type does not stay in the box.
        fill();
        tellChangeNotSaved(m_shownAlert, Tr::tr("Character"), m_type);
    }
}

void CharacterWindow::typeTyped() {
    if (m_skip || !m_character || !m_type->isEnabled()) {
        return;
    }
    // The box has chosen the type the text names, if any; Return may have stored it already.
    const int index = m_type->currentIndex();
    // Only a type that differs from the stored one is written; otherwise a Return followed by the
    // end of editing would save the same choice twice.
    if (index >= 0 && index < static_cast<int>(m_types.size()) &&
        m_types[static_cast<size_t>(index)]->characterTypeUUID() !=
            m_character->characterTypeUUID()) {
        typeChosen(index);
    }
}

void CharacterWindow::lockClicked() {
    if (m_editing) {
        // The lock is flipped from its stored state, not read from the check box; the box is then
        // set from the flag, which also undoes the click when the write fails.
        const bool saved = m_editing->toggleNumberLock();
        showStoredValue(m_locked, m_character->numberLockedFlag() == 1);
        configureForCurrentUser();
        if (!saved) {
            tellChangeNotSaved(m_shownAlert, Tr::tr("Character"), m_locked);
        }
    }
}

void CharacterWindow::genderClicked(const QString& gender) {
    const CharacterRights rights = CharacterRights::forCurrentUser(m_production);
    const bool saved = m_editing && m_editing->setGender(rights, gender);
    if (saved) {
        announceChanged();
    }
    if (m_character) {
        showStoredValue(m_male, m_character->gender() == QLatin1String("M"));
        showStoredValue(m_female, m_character->gender() == QLatin1String("F"));
        // Derived from the two buttons above, so it has to be set after them.
        showStoredValue(m_unknown, !m_male->isChecked() && !m_female->isChecked());
    }
    if (m_editing && rights.fileOwner && !saved) {
        tellChangeNotSaved(m_shownAlert, Tr::tr("Character"), m_unknown);
    }
}

void CharacterWindow::standInClicked() {
    if (m_editing) {
        const CharacterRights rights = CharacterRights::forCurrentUser(m_production);
        const bool saved = m_editing->setHasStandIn(rights, m_standIn->isChecked());
        showStoredValue(m_standIn, m_character->hasStandInFlag() == 1);
        if (rights.fileOwner && !saved) {
            tellChangeNotSaved(m_shownAlert, Tr::tr("Character"), m_standIn);
        }
    }
}

void CharacterWindow::disableHoldClicked() {
    if (m_editing) {
        const CharacterRights rights = CharacterRights::forCurrentUser(m_production);
        const bool saved = m_editing->setDisableHold(rights, m_disableHold->isChecked());
        showStoredValue(m_disableHold, m_character->disableHoldFlag() == 1);
        // Drop days are read back along with the flag, so both fields match the record whether or
        // not the write succeeded.
        showStoredValue(m_dropDays, QString::number(m_character->dropDays()));
        if (rights.fileOwner && !saved) {
            tellChangeNotSaved(m_shownAlert, Tr::tr("Character"), m_disableHold);
        }
    }
}

void CharacterWindow::swapNumbersAnswered(AlertAnswer button) {
    const auto other = m_editing->clashingCharacter();
    // The clashing character is looked up again at the time of the answer; if it is gone, or the
    // swap fails, the field returns to the stored number.
    if (button == AlertAnswer::Second && other && m_editing->swapNumbers(m_number->text())) {
        setTitle();
    } else {
        m_number->setText(m_character->characterNumber());
    }
}

void CharacterWindow::nameClashAnswered(AlertAnswer) {
    m_name->setFocus();
}

}  // namespace tarvo
