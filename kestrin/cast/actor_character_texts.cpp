/*
 * Builds comma-joined texts about one actor on one shoot day, by two separate routes. Names and
 * numbers come from DayCharacterTexts, which loads and sorts the day's characters in its
 * constructor; its queries then filter that list by actor, and the free functions for these texts
 * wrap a temporary instance. Strip titles instead start from the actor's characters, go to the
 * strips holding them on the day, then to those strips' placements, whose sort order sets the
 * order of the titles. Records taken from the repositories sit in RetainedRecords lists until the
 * text is built.
 */
#include "kestrin/cast/actor_character_texts.h"

#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/strips/strip_repository.h"

#include <algorithm>

#include <QStringList>

namespace kestrin {

namespace {

// Keeps the order of the list and skips nothing: a character whose text is empty still takes its
// place, so "A", "" and "B" give "A,,B". An empty list gives an empty string.
QString joined(const RecordList<Character>& characters, const QString& (Character::*text)() const) {
    QStringList texts;
    for (const auto& character : characters) {
        texts.append(((*character).*text)());
    }
    return texts.join(u',');
}

}  // namespace

QString charactersForActorForStripBoardDayUUID(Production& production, const QString& actorUUID,
                                               const QString& stripBoardDayUUID) {
    // The temporary reads and sorts the whole day for this one answer; a caller with several
    // actors does that work once by keeping a DayCharacterTexts of its own.
    return DayCharacterTexts(production, stripBoardDayUUID).namesForActorUUID(actorUUID);
}

QString characterNamesForActorForStripBoardDayUUID(Production& production, const QString& actorUUID,
                                                   const QString& stripBoardDayUUID) {
    return charactersForActorForStripBoardDayUUID(production, actorUUID, stripBoardDayUUID);
}

QString characterNumbersForActorForStripBoardDayUUID(Production& production,
                                                     const QString& actorUUID,
                                                     const QString& stripBoardDayUUID) {
    return DayCharacterTexts(production, stripBoardDayUUID).numbersForActorUUID(actorUUID);
}

QString lowestCharacterNumberForActorForStripBoardDayUUID(Production& production,
                                                          const QString& actorUUID,
                                                          const QString& stripBoardDayUUID) {
    return DayCharacterTexts(production, stripBoardDayUUID).lowestNumberForActorUUID(actorUUID);
}

QString stripsForActorForStripBoardDayUUID(Production& production, const QString& actorUUID,
                                           const QString& stripBoardDayUUID) {
    RetainedRecords<Character> characters(production);
    retainCharactersForActorUUID(production, characters.list(), actorUUID);
    // Every use taken is held until the end; each strip is collected once.
    RetainedRecords<Strip> held(production);
    RecordList<Strip> strips;
    for (const auto& character : characters) {
        RecordList<Strip> holding;
        retainStripsForCharacterUUIDForStripBoardDayUUID(
            production, holding, character->characterUUID(), stripBoardDayUUID);
        for (const auto& strip : holding) {
            // The use goes into held even for a strip already collected, because holding is a
            // plain list and each use taken needs its own release. A strip with two of the actor's
            // characters is thus in held twice but in strips once, so its placements are read once
            // and its title isn't doubled.
            held.list().push_back(strip);
            if (std::find(strips.begin(), strips.end(), strip) == strips.end()) {
                strips.push_back(strip);
            }
        }
    }
    RetainedRecords<StripBoardDayStrip> placements(production);
    for (const auto& strip : strips) {
        retainStripBoardDayStripsForStripBoardDayUUIDForStripUUID(
            production, placements.list(), stripBoardDayUUID, strip->stripUUID());
    }
    // Placements arrive grouped by strip, so they are sorted across strips here: A placed at 1 and
    // 3 and B at 2 arrive as A, A, B and print as "A,B,A".
    sortWithComparison<StripBoardDayStrip>(placements.list(), sortBySortOrder);
    QStringList titles;
    for (const auto& placement : placements) {
        const auto strip = std::find_if(strips.begin(), strips.end(), [&](const auto& collected) {
            return collected->stripUUID() == placement->stripUUID();
        });
        if (strip != strips.end()) {
            titles.append((*strip)->title());
        }
    }
    return titles.join(u',');
}

DayCharacterTexts::DayCharacterTexts(Production& production, const QString& stripBoardDayUUID)
    : m_production(production), m_onDay(production) {
    retainCharactersForStripBoardDayUUID(production, m_onDay.list(), stripBoardDayUUID);
    // The queries rely on this order: filtering preserves it, and the lowest number is simply the
    // front of the filtered list.
    sortWithComparison(m_onDay.list(), sortByCharacterNumber);
}

// The actor's characters on the day, in number order.
RecordList<Character> DayCharacterTexts::charactersOf(const QString& actorUUID) const {
    // These entries take no uses of their own; they lean on those m_onDay holds, so the list must
    // not outlive this object.
    RecordList<Character> selected;
    for (const auto& character : m_onDay) {
        if (character->actorUUID() == actorUUID) {
            selected.push_back(character);
        }
    }
    return selected;
}

QString DayCharacterTexts::namesForActorUUID(const QString& actorUUID) const {
    return joined(charactersOf(actorUUID), &Character::characterName);
}

QString DayCharacterTexts::numbersForActorUUID(const QString& actorUUID) const {
    const RecordList<Character> selected = charactersOf(actorUUID);
    if (!selected.empty()) {
        return joined(selected, &Character::characterNumber);
    }
    // Reached only when the actor has no character on the day. This list is left unsorted, and the
    // number is copied into the result before the records are released.
    RetainedRecords<Character> anyDay(m_production);
    retainCharactersForActorUUID(m_production, anyDay.list(), actorUUID);
    return anyDay.empty() ? QString() : anyDay.front()->characterNumber();
}

QString DayCharacterTexts::lowestNumberForActorUUID(const QString& actorUUID) const {
    const RecordList<Character> selected = charactersOf(actorUUID);
    // Unlike numbersForActorUUID, this doesn't look beyond the day: an actor whose only character,
    // "7", is on another day gets "7" there and an empty text here.
    return selected.empty() ? QString() : selected.front()->characterNumber();
}

}  // namespace kestrin
