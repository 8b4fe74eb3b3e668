// The character editor's rules and writes.

#include "app/characters/character_editing.h"

#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/character_numbering.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/transaction.h"
#include "kestrin/notes/attachment_creation.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/notes/master_attachment_repository.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/master_attachment.h"

namespace tarvo {

using kestrin::Character;
using kestrin::CharacterPtr;
using kestrin::RetainedRecords;

bool CharacterEditing::save() {
    if (m_character->save()) {
        return true;
    }
    // The record shows what is stored, so the fields are filled from the file again.
    m_character->loadFromPrimaryKey(m_character->characterUUID(), m_production);
    return false;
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
    const CharacterPtr other = m_clash;
    m_clash.reset();
    if (!other || other->numberLockedFlag() == 1 || m_character->numberLockedFlag() == 1) {
        return false;
    }
    const QString stored = m_character->characterNumber();
    kestrin::Transaction transaction(m_production.database());
    other->setCharacterNumber(stored);
    m_character->setCharacterNumber(text);
    if (other->save() && m_character->save() && transaction.commit()) {
        return true;
    }
    transaction.rollback();
    other->loadFromPrimaryKey(other->characterUUID(), m_production);
    m_character->loadFromPrimaryKey(m_character->characterUUID(), m_production);
    return false;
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

qint64 CharacterEditing::commitDropDays(const QString& text) {
    m_character->setDropDays(kestrin::longLongValue(text));
    save();
    return m_character->dropDays();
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
    const QString key = masterActor.masterActorUUID();
    if (key.isEmpty()) {
        return nullptr;
    }
    // An actor cast from this saved actor before keeps its key: it is used (and revived when it
    // was deleted) rather than inserted twice.
    if (auto existing = kestrin::getRecordForUUID<kestrin::Actor>(m_production, key)) {
        return castActor(*existing) ? existing : nullptr;
    }
    kestrin::Transaction transaction(m_production.database());
    auto actor = kestrin::loadRecord<kestrin::Actor>(m_production, key);
    const bool stored = actor->loadFromPrimaryKey(key, m_production);
    kestrin::copyMasterActor(*actor, masterActor);
    actor->setActorType(1);
    actor->setProductionUUID(m_production.productionUUID());
    bool written = stored ? (actor->setDeletedFlag(0), actor->save())
                          : actor->insertIntoDatabase(m_production, false);
    if (written && !stored) {
        RetainedRecords<kestrin::MasterAttachment> attachments(master);
        kestrin::retainMasterAttachmentsForEntityUUID(master, attachments.list(), key);
        for (const auto& source : attachments) {
            auto copy = std::make_shared<kestrin::Attachment>();
            kestrin::copyFromMasterAttachment(*copy, *source);
            copy->setEntityUUID(key);
            written = copy->insertIntoDatabase(m_production, false) &&
                      kestrin::saveObjectFromData(*copy, kestrin::getObject(*source)) &&
                      kestrin::saveThumbnail(*copy, kestrin::getThumbnail(*source));
            if (!written) {
                break;
            }
        }
    }
    m_character->setActorUUID(key);
    written = written && m_character->save();
    if (!written || !transaction.commit()) {
        transaction.rollback();
        m_character->loadFromPrimaryKey(m_character->characterUUID(), m_production);
        return nullptr;
    }
    kestrin::addInsertedRecord(m_production, actor);
    // The list's use of the new record is the caller's to give back; the cache keeps the record
    // while the character names it.
    kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::Actor>{actor}, false);
    return actor;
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
