// What the character editor decides and writes, apart from its widgets: the number (with the
// swap when another character of the series or the episode has it), the name (refused when
// another character has it), alias, drop days, type choice with its first number, the lock,
// gender, stand-in and disable-hold flags for the file owner, casting and removing the actor, and
// stepping through the list the editor was opened with. The swap and the cast of a saved actor are
// operations of the data layer, which announce them; the other notifications are the caller's.

#pragma once

#include "app/characters/character_rights.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_type.h"
#include "kestrin/records/master_actor.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace tarvo {

// Main thread only. The character is held by the caller.
class CharacterEditing {
public:
    enum class NumberCommit {
        Unchanged,    // the text is the stored number
        Saved,        // stored
        Swap,         // another character has it: ask to swap (clashingCharacter())
        LockedClash,  // another character whose number is locked has it: refused
        Failed        // the write failed; the stored number stays
    };
    enum class NameCommit { Unchanged, Saved, Clash, Failed };

    CharacterEditing(kestrin::Production& production, kestrin::CharacterPtr character)
        : m_production(production), m_character(std::move(character)) {}

    const kestrin::CharacterPtr& character() const { return m_character; }

    // The number typed into the number field.
    NumberCommit commitNumber(const QString& text);
    // The character the last commitNumber clashed with.
    const kestrin::CharacterPtr& clashingCharacter() const { return m_clash; }
    // "Swap Numbers": the other character takes the stored number, the edited one the typed
    // text, both or neither.
    bool swapNumbers(const QString& text);
    NameCommit commitName(const QString& text);
    bool commitAlias(const QString& text);
    // Stores the text's integer value; the record holds the stored value either way.
    bool commitDropDays(const QString& text);
    // A type chosen for a character without one: its next number ("%1%2" with the type's
    // suffix), from the type's highest number or its first number. A locked number stays.
    bool chooseType(const kestrin::CharacterType& type);
    // The number that choosing the type gives.
    static QString nextNumberForType(kestrin::Production& production,
                                     const kestrin::CharacterType& type);
    bool toggleNumberLock();
    // The gated flags, for the file owner only: false (and nothing written) for others.
    bool setGender(const CharacterRights& rights, const QString& gender);
    bool setHasStandIn(const CharacterRights& rights, bool on);
    bool setDisableHold(const CharacterRights& rights, bool on);

    // Casts a production actor.
    bool castActor(const kestrin::Actor& actor);
    // Casts a saved actor of the master database: the production actor of its key (revived when
    // deleted) or a new one copied from it with its attachments. Gives the production actor, none
    // when it could not be written (then nothing is).
    kestrin::ActorPtr castMasterActor(kestrin::MasterData& master,
                                      const kestrin::MasterActor& masterActor);
    bool removeActor();

    // The neighbours of the character in the list it was opened with; empty at an end or when
    // the character is not in the list.
    static QString previousInList(const QStringList& list, const QString& characterUUID);
    static QString nextInList(const QStringList& list, const QString& characterUUID);

private:
    // One change of the character, written at once in a unit of work of its own.
    bool write(const std::function<void(kestrin::Character&)>& change);

    kestrin::Production& m_production;
    kestrin::CharacterPtr m_character;
    kestrin::CharacterPtr m_clash;
};

}  // namespace tarvo
