// The strip character editor's decisions.

#include "app/strip_editor/edit_strip_character_form.h"

#include "app/strip_editor/tr.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/single_save.h"
#include "kestrin/records/character.h"

#include <QCoreApplication>

namespace tarvo {

EditStripCharacterForm::EditStripCharacterForm(kestrin::Production& production,
                                               kestrin::StripCharacterPtr stripCharacter)
    : m_production(production), m_stripCharacter(std::move(stripCharacter)) {}

QString EditStripCharacterForm::heading() const {
    if (!m_stripCharacter) {
        return QString();
    }
    const auto character = kestrin::getRecordForUUID<kestrin::Character>(
        m_production, m_stripCharacter->characterUUID());
    return strip_editor::Tr::tr("Edit Strip Character: %1 - %2")
        .arg(character ? character->characterNumber() : QString(),
             character ? character->characterName() : QString());
}

TimeFields EditStripCharacterForm::prepTimeFields() const {
    return m_stripCharacter ? timeFieldsForMinutes(m_stripCharacter->prepMinutes()) : TimeFields{};
}

QString EditStripCharacterForm::notes() const {
    return m_stripCharacter ? m_stripCharacter->notes() : QString();
}

qint64 EditStripCharacterForm::prepMinutes(const QString& hours, const QString& minutes) {
    return minutesOfFields(hours, minutes);
}

TimeFields EditStripCharacterForm::normalisedTime(const QString& hours, const QString& minutes) {
    return timeFieldsForMinutes(minutesOfFields(hours, minutes));
}

bool EditStripCharacterForm::save(const QString& hours, const QString& minutes,
                                  const QString& notes) {
    if (!m_stripCharacter) {
        return true;
    }
    m_stripCharacter->setPrepMinutes(prepMinutes(hours, minutes));
    m_stripCharacter->setNotes(notes);
    if (m_stripCharacter->save()) {
        return true;
    }
    // The record is shared with the breakdown rows: they must not show a change that is not
    // stored.
    kestrin::putBackAfterFailedSave(m_production, *m_stripCharacter);
    return false;
}

}  // namespace tarvo
