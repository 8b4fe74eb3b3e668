// One row of the multiple-stripboard cast Day-Out-of-Days: one character in one episode, with one
// code per date of the report and the totals of that episode.

#pragma once

#include "kestrin/records/character.h"
#include "kestrin/records/episode.h"

#include <QString>
#include <QStringList>

namespace kestrin {

struct DOODCharacterEpisode {
    CharacterPtr character;
    EpisodePtr episode;
    QStringList doodCodes;
    qint64 travelDays = 0;
    qint64 workDays = 0;
    qint64 holdDays = 0;
    qint64 blockedDays = 0;
    QString startDate;
    QString finishDate;
    qint64 totalDays = 0;
};

// The rows' episodes by sortByEpisodeNumber; rows without an episode compare as empty episodes.
int sortByEpisodeSortOrder(const DOODCharacterEpisode& receiver, const DOODCharacterEpisode& other);

}  // namespace kestrin
