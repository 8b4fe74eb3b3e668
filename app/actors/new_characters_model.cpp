// Rows of the new-characters list.

#include "app/actors/new_characters_model.h"

namespace tarvo {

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
    const QString before = character->episodeUUID();
    character->setEpisodeUUID(value.toBool() ? QString() : m_episodeUUID);
    if (!character->save()) {
        // The row keeps showing what is stored.
        character->setEpisodeUUID(before);
        return false;
    }
    Q_EMIT dataChanged(index, index);
    return true;
}

}  // namespace tarvo
