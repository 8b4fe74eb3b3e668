// The rows of the new-characters list: the characters a script import made for an episode of a
// series, each series-wide (an empty episode) or of the imported episode; a choice is written to
// the character at once.

#pragma once

#include "app/common/record_rows_model.h"
#include "kestrin/records/character.h"

namespace tarvo {

// Main thread only. The characters are the opener's.
class NewCharactersModel : public RecordRowsModel<kestrin::Character> {
public:
    enum Role { SeriesWideRole = Qt::UserRole + 1 };

    explicit NewCharactersModel(QObject* parent = nullptr);
    void setEpisodeUUID(const QString& episodeUUID) { m_episodeUUID = episodeUUID; }
    const QString& episodeUUID() const { return m_episodeUUID; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // SeriesWideRole: true makes the character series-wide, false the episode's; saved at once.
    // False, with the character as it was, when the save failed.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    QString m_episodeUUID;
};

}  // namespace tarvo
