// The character editor's rules and writes.

#include "app/characters/character_editing.h"

#include "kestrin/cast/character_numbering.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/cast/character_writes.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/single_save.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/unit_of_work.h"

#include <utility>

namespace tarvo {

using kestrin::Character;
using kestrin::CharacterPtr;
using kestrin::RetainedRecords;

bool CharacterEditing::save() {
    // On failure the record holds what is stored again, which the fields then show.
    return kestrin::saveAlone(m_production, m_character);
}

CharacterEditing::NumberCommit CharacterEditing::commitNumber(const QString& text) {
    m_clash.reset();
    if (text == m_character->characterNumber()) {
        return NumberCommit::Unchanged;
    }
    // A clash is a series-wide character with the number, or one of the character's own
    // episode; in a single production both look-ups find the same characters.
    RetainedRecords<Character> found(m_production);
    kestrin::retainCharacterForCharacterNumberForEpisodeUUID(m_production, found.list(), text,
                                                             QString());
    kestrin::retainCharacterForCharacterNumberForEpisodeUUID(m_production, found.list(), text,
                                                             m_character->episodeUUID());
    for (const auto& other : found) {
        if (other->characterUUID() == m_character->characterUUID()) {
            continue;
        }
        m_clash = other;
        return other->numberLockedFlag() == 1 ? NumberCommit::LockedClash : NumberCommit::Swap;
    }
    m_character->setCharacterNumber(text);
    return save() ? NumberCommit::Saved : NumberCommit::Failed;
}

bool CharacterEditing::swapNumbers(const QString& text) {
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
    const QString name = text.toUpper();
    if (name == m_character->characterName()) {
        return NameCommit::Unchanged;
    }
    RetainedRecords<Character> found(m_production);
    kestrin::retainCharacterForName(m_production, found.list(), name);
    if (!found.empty() && found.front()->characterUUID() != m_character->characterUUID()) {
        return NameCommit::Clash;
    }
    m_character->setCharacterName(name);
    return save() ? NameCommit::Saved : NameCommit::Failed;
}

bool CharacterEditing::commitAlias(const QString& text) {
    m_character->setAKA(text);
    return save();
}

bool CharacterEditing::commitDropDays(const QString& text) {
    m_character->setDropDays(kestrin::longLongValue(text));
    return save();
}

QString CharacterEditing::nextNumberForType(kestrin::Production& production,
                                            const kestrin::CharacterType& type) {
    qint64 base = kestrin::maxCharacterNumberForCharacterType(production, type);
    if (base == 0) {
        base = type.firstNumber() - 1;
    }
    return QString::number(base + 1) + type.suffix();
}

bool CharacterEditing::chooseType(const kestrin::CharacterType& type) {
    const QString number = nextNumberForType(m_production, type);
    m_character->setCharacterTypeUUID(type.characterTypeUUID());
    if (m_character->numberLockedFlag() != 1) {
        m_character->setCharacterNumber(number);
    }
    return save();
}

bool CharacterEditing::toggleNumberLock() {
    m_character->setNumberLockedFlag(m_character->numberLockedFlag() == 1 ? 0 : 1);
    return save();
}

bool CharacterEditing::setGender(const CharacterRights& rights, const QString& gender) {
    if (!rights.fileOwner) {
        return false;
    }
    m_character->setGender(gender);
    return save();
}

bool CharacterEditing::setHasStandIn(const CharacterRights& rights, bool on) {
    if (!rights.fileOwner) {
        return false;
    }
    m_character->setHasStandInFlag(on ? 1 : 0);
    return save();
}

bool CharacterEditing::setDisableHold(const CharacterRights& rights, bool on) {
    if (!rights.fileOwner) {
        return false;
    }
    m_character->setDisableHoldFlag(on ? 1 : 0);
    if (on) {
        m_character->setDropDays(0);
    }
    return save();
}

bool CharacterEditing::castActor(const kestrin::Actor& actor) {
    m_character->setActorUUID(actor.actorUUID());
    return save();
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
    if (casting.heldUse) {
        // The cache keeps the record while the character names it.
        kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::Actor>{casting.actor},
                                false);
    }
    return casting.actor;
}

bool CharacterEditing::removeActor() {
    m_character->setActorUUID(QString());
    return save();
}

QString CharacterEditing::previousInList(const QStringList& list, const QString& characterUUID) {
    const qsizetype at = list.indexOf(characterUUID);
    return at > 0 ? list.at(at - 1) : QString();
}

QString CharacterEditing::nextInList(const QStringList& list, const QString& characterUUID) {
    const qsizetype at = list.indexOf(characterUUID);
    return at >= 0 && at + 1 < list.size() ? list.at(at + 1) : QString();
}

}  // namespace tarvo
