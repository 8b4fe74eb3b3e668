// Rows of the new-characters list.

#include "app/actors/new_characters_model.h"

#include "kestrin/cast/character_edits.h"
#include "kestrin/core/unit_of_work.h"

namespace tarvo {

// Shows each character's name and whether its episode is empty, and turns a choice back into that
// episode field. A write runs in its own unit of work, and views hear of it after the commit.
NewCharactersModel::NewCharactersModel(QObject* parent)
    : RecordRowsModel<kestrin::Character>(QString(), parent) {}

QVariant NewCharactersModel::data(const QModelIndex& index, int role) const {
    const auto character = recordAt(index.row());
    if (!character) {
        return QVariant();
    }
    if (role == Qt::DisplayRole) {
        return character->characterName();
    }
    if (role == SeriesWideRole) {
        return character->episodeUUID().isEmpty();
    }
    return QVariant();
}

bool NewCharactersModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const auto character = recordAt(index.row());
    if (!character || role != SeriesWideRole) {
        return false;
    }
    if (!character->owner()) {
        return false;
    }
    kestrin::UnitOfWork work(*character->owner());
    // False stores m_episodeUUID, so setEpisodeUUID has to be called before the first choice. The
    // commit is tried only when the edit succeeded; a failure of either ends in the rollback.
    if (!kestrin::setCharacterEpisode(work, character,
                                      value.toBool() ? QString() : m_episodeUUID) ||
        !work.commit()) {
        // The row keeps showing what is stored.
        work.rollback();
        return false;
    }
    Q_EMIT dataChanged(index, index);
    return true;
}

}  // namespace tarvo
