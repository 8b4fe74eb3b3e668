// The character editor's rules and writes.

#include "app/characters/character_editing.h"

#include "kestrin/cast/character_edits.h"
#include "kestrin/cast/character_numbering.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/cast/character_writes.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/unit_of_work.h"

#include <utility>

namespace tarvo {

using kestrin::Character;
using kestrin::CharacterPtr;
using kestrin::RetainedRecords;

// Shared path of the edits that touch only this character. The setters in `change` run inside
// changeCharacter, and the commit is tried only when that succeeds; either failure ends in the
// same rollback. swapNumbers and castMasterActor open units of work of their own instead, because
// they also involve a second record.
bool CharacterEditing::write(const std::function<void(Character&)>& change) {
    // On failure the record holds what is stored again, which the fields then show.
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::changeCharacter(work, m_character, change) || !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

CharacterEditing::NumberCommit CharacterEditing::commitNumber(const QString& text) {
    // Cleared before any return, so the clash of an earlier attempt is not left behind for
    // swapNumbers after Unchanged, Saved or Failed.
    m_clash.reset();
    // The comparison is exact: "12a" typed over a stored "12A" counts as a change and goes on to
    // the look-ups.
    if (text == m_character->characterNumber()) {
        return NumberCommit::Unchanged;
    }
    // A clash is a series-wide character with the number, or one of the character's own
    // episode; in a single production both look-ups find the same characters.
    RetainedRecords<Character> found(m_production);
    // A character found by both look-ups does no harm, because the loop below returns at the first
    // one that is not the edited character.
    kestrin::retainCharacterForCharacterNumberForEpisodeUUID(m_production, found.list(), text,
                                                             QString());
    kestrin::retainCharacterForCharacterNumberForEpisodeUUID(m_production, found.list(), text,
                                                             m_character->episodeUUID());
    for (const auto& other : found) {
        // Told apart by UUID, so the edited character is not taken for its own clash.
        if (other->characterUUID() == m_character->characterUUID()) {
            continue;
        }
        // Held in a member because `found` ends with this call, while the user confirms the swap
        // later. It is set for a locked clash too.
        m_clash = other;
        return other->numberLockedFlag() == 1 ? NumberCommit::LockedClash : NumberCommit::Swap;
    }
    return write([&](Character& character) { character.setCharacterNumber(text); })
               ? NumberCommit::Saved
               : NumberCommit::Failed;
}

bool CharacterEditing::swapNumbers(const QString& text) {
    // Takes the clash and empties the member in one step, so one Swap result serves one attempt,
    // even a failed one. Another try has to go through commitNumber again, which looks the clash
    // up afresh.
    const CharacterPtr other = std::exchange(m_clash, nullptr);
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::swapCharacterNumbers(m_production, m_character, other, text, work) ||
        !work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

CharacterEditing::NameCommit CharacterEditing::commitName(const QString& text) {
    // Look-up, comparison and storing all use the upper-case form: "Anna" typed over a stored
    // "ANNA" is Unchanged and writes nothing.
    const QString name = text.toUpper();
    if (name == m_character->characterName()) {
        return NameCommit::Unchanged;
    }
    RetainedRecords<Character> found(m_production);
    kestrin::retainCharacterForName(m_production, found.list(), name);
    if (!found.empty() && found.front()->characterUUID() != m_character->characterUUID()) {
        return NameCommit::Clash;
    }
    return write([&](Character& character) { character.setCharacterName(name); })
               ? NameCommit::Saved
               : NameCommit::Failed;
}

bool CharacterEditing::commitAlias(const QString& text) {
    return write([&](Character& character) { character.setAKA(text); });
}

bool CharacterEditing::commitDropDays(const QString& text) {
    return write(
        [&](Character& character) { character.setDropDays(kestrin::longLongValue(text)); });
}

QString CharacterEditing::nextNumberForType(kestrin::Production& production,
                                            const kestrin::CharacterType& type) {
    qint64 base = kestrin::maxCharacterNumberForCharacterType(production, type);
    // A highest number of 0 is taken as no number yet, so the base starts one below the first
    // number. With a first number of 100 and suffix "X" the result is "100X"; with a highest
    // number of 107 it is "108X".
    if (base == 0) {
        base = type.firstNumber() - 1;
    }
    return QString::number(base + 1) + type.suffix();
}

bool CharacterEditing::chooseType(const kestrin::CharacterType& type) {
    const QString number = nextNumberForType(m_production, type);
    return write([&](Character& character) {
        character.setCharacterTypeUUID(type.characterTypeUUID());
        // The type is stored even when the number is locked; only the new number is dropped.
        if (character.numberLockedFlag() != 1) {
            character.setCharacterNumber(number);
        }
    });
}

bool CharacterEditing::toggleNumberLock() {
    return write([](Character& character) {
        // Any value other than 1 counts as unlocked and becomes 1.
        character.setNumberLockedFlag(character.numberLockedFlag() == 1 ? 0 : 1);
    });
}

bool CharacterEditing::setGender(const CharacterRights& rights, const QString& gender) {
    // Tested before a unit of work is opened. The caller cannot tell this false from that of a
    // failed write.
    if (!rights.fileOwner) {
        return false;
    }
    return write([&](Character& character) { character.setGender(gender); });
}

bool CharacterEditing::setHasStandIn(const CharacterRights& rights, bool on) {
    if (!rights.fileOwner) {
        return false;
    }
    return write([on](Character& character) { character.setHasStandInFlag(on ? 1 : 0); });
}

bool CharacterEditing::setDisableHold(const CharacterRights& rights, bool on) {
    if (!rights.fileOwner) {
        return false;
    }
    return write([on](Character& character) {
        character.setDisableHoldFlag(on ? 1 : 0);
        // Zeroed in the same write as the flag, so both are stored or neither. Switching the flag
        // off later does not bring the earlier drop days back.
        if (on) {
            character.setDropDays(0);
        }
    });
}

bool CharacterEditing::castActor(const kestrin::Actor& actor) {
    return write([&](Character& character) { character.setActorUUID(actor.actorUUID()); });
}

kestrin::ActorPtr CharacterEditing::castMasterActor(kestrin::MasterData& master,
                                                    const kestrin::MasterActor& masterActor) {
    kestrin::UnitOfWork work(m_production);
    const auto casting =
        kestrin::castMasterActorOnCharacter(m_production, master, m_character, masterActor, work);
    if (!casting.actor || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    // Reached only after the commit. The use that the cast left with this caller is given back
    // here, since no later step does it.
    if (casting.heldUse) {
        // The cache keeps the record while the character names it.
        kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::Actor>{casting.actor},
                                false);
    }
    return casting.actor;
}

bool CharacterEditing::removeActor() {
    return write([](Character& character) { character.setActorUUID(QString()); });
}

QString CharacterEditing::previousInList(const QStringList& list, const QString& characterUUID) {
    const qsizetype at = list.indexOf(characterUUID);
    // indexOf gives -1 for a UUID not in the list and 0 for the first entry, so this one test
    // covers both cases without a predecessor.
    return at > 0 ? list.at(at - 1) : QString();
}

QString CharacterEditing::nextInList(const QStringList& list, const QString& characterUUID) {
    const qsizetype at = list.indexOf(characterUUID);
    // Index 0 is a valid start here, so the missing UUID needs its own test: -1 + 1 would
    // otherwise be 0 and give the first entry.
    return at >= 0 && at + 1 < list.size() ? list.at(at + 1) : QString();
}

}  // namespace tarvo
