// The cast Day-Out-of-Days of a character: one code per shoot day (start, work, travel, fitting,
// hold, blocked, finish, drop and pick-up) with the totals and the first and last date, over one
// stripboard or over the boards of a series episode matched by date. Nothing is stored: each call
// computes afresh from the schedule, the board's calendar (read once per call) and the
// character's DropDays and DisableHoldFlag.

#pragma once

#include "kestrin/cast/cast_board_schedule.h"
#include "kestrin/cast/dood_character_episode.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <utility>

namespace kestrin {

// Fills the character's doodCodes (one per day of the list, which holds days of the board in
// phase-day order), work, travel, hold, blocked and total days and its start and finish dates
// ("?" for a board without a calendar). Codes the caller put in the list are kept on days where
// the character has nothing; a code list of another length is first fitted to the day list. A
// character without shoot days in the list gets "" everywhere and zero totals.
void calculateDOODForStripBoard(Production& production, Character& character,
                                const StripBoard& board, const RecordList<StripBoardDay>& days);
// The same with the board's schedule read already, for a report that computes many characters of
// one board.
void calculateDOODForStripBoard(const CastBoardSchedule& schedule, Character& character,
                                const RecordList<StripBoardDay>& days);

// The same for the row's character in the row's episode over several boards: the character's days
// are the days of each board on which it is on a strip of a scene of the episode, by date and then
// by unit whatever the boards' order, one per date, matched to the dated list (one day per date,
// each with thisDate) by thisDate. Each board carries its dated days in stripBoardDays. A day
// without a date matches no date.
void calculateDOODForEpisode(Production& production, DOODCharacterEpisode& row,
                             const RecordList<StripBoardDay>& dates,
                             const RecordList<StripBoard>& boards);
// The boards' schedules by StripBoardUUID, read once for a report of many rows; with `strips`,
// from those reads of the strips.
using CastBoardSchedules = QHash<QString, CastBoardSchedule>;
CastBoardSchedules castBoardSchedulesForStripBoards(Production& production,
                                                    const RecordList<StripBoard>& boards,
                                                    const CastStripReads* strips = nullptr);
// The same with the boards' schedules read already.
void calculateDOODForEpisode(Production& production, DOODCharacterEpisode& row,
                             const RecordList<StripBoardDay>& dates,
                             const RecordList<StripBoard>& boards,
                             const CastBoardSchedules& schedules);

// What the episode form reads of one board, read once for every character: each character's
// live episodes there (those of the live scenes of its strips placed on live days of the board,
// by episode SortOrder, equal ones as first read), and for each character and episode the days
// on which it is on a live strip of a scene of the episode (each once, in no order). With
// `strips`, from those reads of the strips instead of its own.
class CastBoardEpisodes {
public:
    static CastBoardEpisodes forStripBoardUUID(Production& production,
                                               const QString& stripBoardUUID,
                                               const CastStripReads* strips = nullptr);

    const QStringList& episodeUUIDsOf(const QString& characterUUID) const;
    const QStringList& dayUUIDsOf(const QString& characterUUID, const QString& episodeUUID) const;

private:
    QHash<QString, QStringList> m_episodes;
    QHash<std::pair<QString, QString>, QStringList> m_days;
};
// The boards' episodes by StripBoardUUID.
using CastBoardsEpisodes = QHash<QString, CastBoardEpisodes>;
CastBoardsEpisodes castBoardEpisodesForStripBoards(Production& production,
                                                   const RecordList<StripBoard>& boards,
                                                   const CastStripReads* strips = nullptr);
// The live days of the board on which a live strip of a scene or a non-scene strip (strip type 1
// or 3) is placed live, from those reads of the strips: among the board's live days, those
// stripBoardDayUUIDsWithNonBannerStripsForStripBoardUUID gives. Empty when a read failed (logged).
QSet<QString> liveDayUUIDsWithNonBannerStripsForStripBoardUUID(Production& production,
                                                               const QString& stripBoardUUID,
                                                               const CastStripReads& strips);
// The same with the boards' episodes read already: a board missing from them reads its days.
void calculateDOODForEpisode(Production& production, DOODCharacterEpisode& row,
                             const RecordList<StripBoardDay>& dates,
                             const RecordList<StripBoard>& boards,
                             const CastBoardSchedules& schedules,
                             const CastBoardsEpisodes& episodes);

}  // namespace kestrin
