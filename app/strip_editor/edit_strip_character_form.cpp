// The strip character editor's decisions.

#include "app/strip_editor/edit_strip_character_form.h"

#include "app/strip_editor/tr.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/character.h"
#include "kestrin/strips/strip_field_edits.h"

#include <QCoreApplication>

namespace tarvo {

// Keeps the strip character editor's reading, time conversion and saving free of widgets. Stored
// minutes go through timeFieldsForMinutes to become two texts, and minutesOfFields turns the texts
// back into the single total that is saved. A null strip character is accepted by the getters,
// which give empty values, and by save, which reports success.
EditStripCharacterForm::EditStripCharacterForm(kestrin::Production& production,
                                               kestrin::StripCharacterPtr stripCharacter)
    : m_production(production), m_stripCharacter(std::move(stripCharacter)) {}

QString EditStripCharacterForm::heading() const {
    if (!m_stripCharacter) {
        return QString();
    }
    const auto character = kestrin::getRecordForUUID<kestrin::Character>(
        m_production, m_stripCharacter->characterUUID());
    // Passing both texts to one arg call fills the two places in a single pass, so a number or
    // name that itself contains %2 is not substituted again.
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
    // Converts there and back without touching the record: 1 and 75 make 135 minutes, which come
    // back as 2 and 15.
    return timeFieldsForMinutes(minutesOfFields(hours, minutes));
}

bool EditStripCharacterForm::save(const QString& hours, const QString& minutes,
                                  const QString& notes) {
    if (!m_stripCharacter) {
        return true;
    }
    kestrin::UnitOfWork work(m_production);
    // The commit is tried only once the edit has been accepted, and a failure of either step ends
    // in the same rollback.
    if (!kestrin::setStripCharacterPrep(work, m_stripCharacter, prepMinutes(hours, minutes),
                                        notes) ||
        !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

}  // namespace tarvo
