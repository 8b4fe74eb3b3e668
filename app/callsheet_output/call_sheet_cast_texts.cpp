// The actors' character texts of one shoot day, read once.

#include "app/callsheet_output/call_sheet_cast_texts.h"

#include "kestrin/cast/character_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/row_retain.h"

#include <QStringList>

namespace tarvo {

// Groups the day's characters by actor once, so that each text is then a hash lookup. The actors
// are retained in the body, and the groups keep the order of the list passed in, which must
// already be in number order. Only numbers may read again, for an actor with no character on the
// day.
CallSheetCastTexts::CallSheetCastTexts(
    kestrin::Production& production, const QString& stripBoardDayUUID,
    const QStringList& castActorUUIDs,
    const kestrin::RecordList<kestrin::Character>& dayCharactersInNumberOrder)
    : m_production(production),
      m_actors(production),
      m_statuses(production, stripBoardDayUUID, castActorUUIDs) {
    kestrin::retainRecordsForKeys(production, m_actors.list(), castActorUUIDs);
    for (const auto& character : dayCharactersInNumberOrder) {
        m_onDay[character->actorUUID()].push_back(character);
    }
}

QString CallSheetCastTexts::numbers(const QString& actorUUID) const {
    const auto found = m_onDay.constFind(actorUUID);
    // An empty UUID takes this path even when characters without an actor were grouped under it,
    // so their numbers are never joined as one actor's.
    if (found == m_onDay.constEnd() || actorUUID.isEmpty()) {
        kestrin::RetainedRecords<kestrin::Character> anyDay(m_production);
        kestrin::retainCharactersForActorUUID(m_production, anyDay.list(), actorUUID);
        return anyDay.empty() ? QString() : anyDay.front()->characterNumber();
    }
    QStringList texts;
    for (const auto& character : *found) {
        texts << character->characterNumber();
    }
    return texts.join(QLatin1Char(','));
}

// Has no fallback to other days, unlike numbers: an actor without a character on the day gives an
// empty text.
QString CallSheetCastTexts::names(const QString& actorUUID) const {
    QStringList texts;
    for (const auto& character : m_onDay.value(actorUUID)) {
        texts << character->characterName();
    }
    return texts.join(QLatin1Char(','));
}

QString CallSheetCastTexts::dayOutOfDaysStatus(const QString& actorUUID) const {
    return m_statuses.statusForActorUUID(actorUUID);
}

}  // namespace tarvo
