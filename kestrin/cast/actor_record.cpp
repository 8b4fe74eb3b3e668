/*
 * Builds an actor's display names and puts actors in order, by name or by the first character each
 * one plays. Two routes lead to the character order: a pairwise comparison that queries the
 * characters on every call, and a list sort that gathers them beforehand; both share one rule for
 * actors without a character. The copy from a master actor only sets fields and saves nothing.
 */
#include "kestrin/cast/actor_record.h"

#include "kestrin/cast/character_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/records/character_type.h"

#include <QHash>
#include <functional>

namespace kestrin {

namespace {

// The actor's first character in type and number order, or none.
CharacterPtr firstCharacter(Production& production, const Actor& actor) {
    // The retained list ends with this function; the returned shared pointer keeps the character
    // object alive for the comparison that uses it.
    RetainedRecords<Character> characters(production);
    retainCharactersForActorUUID(production, characters.list(), actor.actorUUID());
    sortCharactersByTypeCharacterNumber(production, characters.list());
    return characters.empty() ? nullptr : characters.front();
}

// Actors without a character first, by name; then by the characters.
int compareFirstCharacters(const Actor& receiver, const CharacterPtr& receiverCharacter,
                           const Actor& other, const CharacterPtr& otherCharacter,
                           const std::function<int(const Character&, const Character&)>& byType) {
    if (!receiverCharacter && !otherCharacter) {
        return sortByLastNameFirstName(receiver, other);
    }
    // Exactly one of the two has a character: 1 puts a receiver with a character behind the other,
    // -1 puts one without in front. Past this point neither pointer is null, so both can be
    // dereferenced.
    if (!receiverCharacter || !otherCharacter) {
        return receiverCharacter ? 1 : -1;
    }
    return byType(*receiverCharacter, *otherCharacter);
}

}  // namespace

ActorPtr newActor() {
    // The record's own starting values are these defaults (the catalogue's init marks).
    return std::make_shared<Actor>();
}

QString fullName(const Actor& actor) {
    if (!actor.firstName().isEmpty() && !actor.lastName().isEmpty()) {
        return QStringLiteral("%1 %2").arg(actor.firstName(), actor.lastName());
    }
    return actor.firstName().isEmpty() ? actor.lastName() : actor.firstName();
}

QString lastNameFirstName(const Actor& actor) {
    if (!actor.firstName().isEmpty() && !actor.lastName().isEmpty()) {
        return QStringLiteral("%1, %2").arg(actor.lastName(), actor.firstName());
    }
    return actor.firstName().isEmpty() ? actor.lastName() : actor.firstName();
}

QString characterName(const Actor& actor) {
    Production* production = actor.production();
    if (production) {
        RetainedRecords<Character> characters(*production);
        retainCharactersForActorUUID(*production, characters.list(), actor.actorUUID());
        if (!characters.empty()) {
            // Takes the first character as the database returns it, without a sort, so it can
            // differ from the one firstCharacter picks for ordering.
            return characters.front()->characterName();
        }
    }
    return fullName(actor);
}

QString nameForCallSheet(const Actor& actor) {
    switch (actor.callSheetNameType()) {
        case kCallSheetAlias:
            return actor.callSheetAlias();
        case kCallSheetCharacterName:
            return characterName(actor);
        default:
            return fullName(actor);
    }
}

int sortByLastNameFirstName(const Actor& receiver, const Actor& other) {
    const int lastNames = receiver.lastName().compare(other.lastName(), Qt::CaseInsensitive);
    if (lastNames != 0) {
        return compareSign(lastNames);
    }
    return compareSign(receiver.firstName().compare(other.firstName(), Qt::CaseInsensitive));
}

int sortByCharacterOrder(const Actor& receiver, const Actor& other) {
    // Either actor's production will do; with neither, no characters can be read and the names
    // decide.
    Production* production = receiver.production() ? receiver.production() : other.production();
    if (!production) {
        return sortByLastNameFirstName(receiver, other);
    }
    return compareFirstCharacters(
        receiver, firstCharacter(*production, receiver), other, firstCharacter(*production, other),
        [](const Character& a, const Character& b) { return sortByTypeCharacterNumber(a, b); });
}

void sortActorsByCharacterOrder(Production& production, RecordList<Actor>& list) {
    // Both maps are filled before the sort, so comparing needs no look-up of characters or types.
    // A null character is stored too and marks an actor without a role.
    QHash<QString, CharacterPtr> firsts;
    QHash<QString, qint64> typeOrders;
    for (const auto& actor : list) {
        const CharacterPtr character = firstCharacter(production, *actor);
        firsts.insert(actor->actorUUID(), character);
        if (character && !typeOrders.contains(character->characterTypeUUID())) {
            const auto type =
                getRecordForUUID<CharacterType>(production, character->characterTypeUUID());
            // A type whose record is gone sorts as 0.
            typeOrders.insert(character->characterTypeUUID(), type ? type->sortOrder() : 0);
        }
    }
    const auto byType = [&typeOrders](const Character& a, const Character& b) {
        const qint64 first = typeOrders.value(a.characterTypeUUID());
        const qint64 second = typeOrders.value(b.characterTypeUUID());
        // Types are compared by sort order, not by key: with orders 1 and 2, number 9 of the first
        // type comes before number 1 of the second, while types that share an order are mixed by
        // character number.
        if (first != second) {
            return first < second ? -1 : 1;
        }
        return sortByCharacterNumber(a, b);
    };
    // True moves the later actor ahead, so testing for strictly below zero leaves equal actors in
    // the order they came.
    mergeSort(list, [&](const ActorPtr& later, const ActorPtr& earlier) {
        return compareFirstCharacters(*later, firsts.value(later->actorUUID()), *earlier,
                                      firsts.value(earlier->actorUUID()), byType) < 0;
    });
}

void copyMasterActor(Actor& actor, const MasterActor& masterActor) {
    // The actor takes over the master's key, just as copyActorToSavedActors looks for a saved
    // actor under the production actor's key.
    actor.setActorUUID(masterActor.masterActorUUID());
    actor.setFirstName(masterActor.firstName());
    actor.setLastName(masterActor.lastName());
    actor.setAgent(masterActor.agent());
    actor.setAgentPhone(masterActor.agentPhone());
    actor.setTarvoSystemUserUUID(masterActor.tarvoSystemUUID());
    actor.setEmailAddress(masterActor.emailAddress());
    actor.setPhone(masterActor.phone());
    actor.setDataMethod(masterActor.dataMethod());
    actor.setNotes(masterActor.notes());
    actor.setSAGFlag(masterActor.sAGFlag());
    actor.setSundayFlag(masterActor.sundayFlag());
    actor.setMondayFlag(masterActor.mondayFlag());
    actor.setTuesdayFlag(masterActor.tuesdayFlag());
    actor.setWednesdayFlag(masterActor.wednesdayFlag());
    actor.setThursdayFlag(masterActor.thursdayFlag());
    actor.setFridayFlag(masterActor.fridayFlag());
    actor.setSaturdayFlag(masterActor.saturdayFlag());
    actor.setSidesSize(masterActor.sidesSize());
}

}  // namespace kestrin
