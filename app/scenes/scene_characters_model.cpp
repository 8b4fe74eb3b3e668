// Rows of a scene's characters.

#include "app/scenes/scene_characters_model.h"

#include "app/scenes/tr.h"
#include "kestrin/cast/scene_character_links.h"

#include "kestrin/cast/actor_record.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/participant.h"
#include "kestrin/strips/character_record.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using scenes::Tr;

}  // namespace

// Presents a scene's character links as editable rows. The roles of data are answered from the
// link itself or from the character and actor it leads to, which recordsReset holds for the rows
// on show. setProduction has to come before the rows are filled, since recordsReset loads through
// the production and data returns nothing without one. Edits go through setData, which checks the
// user, writes the type and announces the row as changed.
SceneCharactersModel::SceneCharactersModel(QObject* parent)
    : RecordRowsModel<kestrin::CharacterInScene>(QString(), parent) {}

void SceneCharactersModel::setProduction(kestrin::Production* production) {
    // The held records came from the production being left, so they are let go before the pointer
    // changes. Nothing is held again until the next recordsReset.
    m_actors.release();
    m_characters.release();
    m_production = production;
}

void SceneCharactersModel::recordsReset() {
    m_filledTypeTexts.clear();
    if (records()) {
        for (const auto& link : *records()) {
            m_filledTypeTexts.insert(link->key(), inSceneTypeText(link->characterInSceneType()));
        }
    }
    m_actors.release();
    // Characters come before actors, because the actor keys are read from the characters held
    // here. Distinct keys mean that a character linked twice is asked for once, and a model
    // without records asks for none.
    m_characters.hold(
        m_production,
        records() ? kestrin::distinctKeysOf(*records(), &kestrin::CharacterInScene::characterUUID)
                  : QStringList());
    m_actors.hold(m_production,
                  kestrin::distinctKeysOf(m_characters.records(), &kestrin::Character::actorUUID));
}

QString SceneCharactersModel::inSceneTypeText(qint64 type) {
    // SceneCharacterDelegate fills its combo box from these texts in the order 1 to 3 and stores
    // the position plus 1, so a number and its text must stay together.
    switch (type) {
        case 1:
            return Tr::tr("On Screen");
        case 2:
            return Tr::tr("Off Screen");
        case 3:
            return Tr::tr("Non-Speaking");
        default:
            return QString();
    }
}

QVariant SceneCharactersModel::data(const QModelIndex& index, int role) const {
    const auto link = recordAt(index.row());
    if (!link || !m_production) {
        return QVariant();
    }
    // The edit role gives the number and not the text, since an editor works with the stored type.
    if (role == InSceneTypeRole || role == Qt::EditRole) {
        return link->characterInSceneType();
    }
    if (role == InSceneTypeTextRole) {
        const auto filled = m_filledTypeTexts.constFind(link->key());
        return filled != m_filledTypeTexts.constEnd()
                   ? *filled
                   : inSceneTypeText(link->characterInSceneType());
    }
    if (role == CharacterUUIDRole) {
        return link->characterUUID();
    }
    if (role == ChosenRole) {
        // Unsaved candidates carry a mark in this field, "N" when created. A saved link carries a
        // scene key there and so counts as not chosen.
        return link->sceneUUID() == QLatin1String("Y");
    }
    // The roles above need only the link and still answer when the character is not found; the
    // ones below then give an empty value.
    const auto character =
        kestrin::getRecordForUUID<kestrin::Character>(*m_production, link->characterUUID());
    if (!character) {
        return QVariant();
    }
    switch (role) {
        case Qt::DisplayRole:
            // The two-argument arg replaces both places in one pass, so a "%2" inside a number
            // would not be filled in.
            return QStringLiteral("%1 %2").arg(character->characterNumber(),
                                               character->characterName());
        case CharacterNumberRole:
            return character->characterNumber();
        case CharacterNameRole:
            return character->characterName();
        case NumberNameRole:
            return kestrin::characterNumberName(*character);
        case ActorNameRole: {
            // No actor and an actor that is not found both give an empty string, on which the
            // delegate lets the name take the whole line.
            if (character->actorUUID().isEmpty()) {
                return QString();
            }
            const auto actor =
                kestrin::getRecordForUUID<kestrin::Actor>(*m_production, character->actorUUID());
            return actor ? kestrin::fullName(*actor) : QString();
        }
        default:
            return QVariant();
    }
}

bool SceneCharactersModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const auto link = recordAt(index.row());
    // Both roles that read the type also accept a write; the delegate uses Qt::EditRole.
    if (!link || !m_production || (role != Qt::EditRole && role != InSceneTypeRole)) {
        return false;
    }
    const auto user = m_production->currentUser();
    // Having no current user counts as not being the owner. This path returns without calling
    // m_writeRefused, which is kept for failed writes.
    if (!user || user->fileOwnerFlag() != 1) {
        Q_EMIT dataChanged(index, index);  // the editor shows the stored type again
        return false;
    }
    // A refused write reads the link back, so the row shows the stored type again.
    const bool saved = kestrin::setCharacterInSceneType(*m_production, link, value.toLongLong());
    // The signal goes out whether or not the write succeeded, and before the callback, so the view
    // has been told about the row by the time the callback runs. The callback is optional, hence
    // the check for an empty one.
    Q_EMIT dataChanged(index, index);
    if (!saved && m_writeRefused) {
        m_writeRefused();
    }
    return saved;
}

Qt::ItemFlags SceneCharactersModel::flags(const QModelIndex& index) const {
    // The root is no row, so nothing edits it.
    const Qt::ItemFlags flags = RecordRowsModel<kestrin::CharacterInScene>::flags(index);
    // Each valid row is editable for any user, so the combo box opens for them all; ownership is
    // checked only in setData.
    return index.isValid() ? flags | Qt::ItemIsEditable : flags;
}

}  // namespace tarvo
