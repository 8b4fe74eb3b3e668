// Where characters stand in the schedule of one stripboard, read in one query for the
// Day-Out-of-Days: each live placement, on a live day of the board, of a live strip with a live
// row of a character, with the strip's kind and strip type. The same days and strips as the
// shoot-day and strip finders give, without one query per character or day (strip rows have no
// index by character, so a query per character would read the whole board each time).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/stored_key.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace kestrin {

struct CastPlacement {
    QString characterUUID;
    QString stripBoardDayUUID;
    qint64 phaseDayNumber = 0;
    QString stripUUID;
    qint64 stripType = 0;         // 1 scene strip
    QString departmentGroupUUID;  // the strip type of a non-scene strip
};

// A live strip with its kind.
struct CastLiveStrip {
    QString stripUUID;
    qint64 stripType = 0;  // 1 scene strip
    QString departmentGroupUUID;
};
// A live strip scene row of a live scene of a live revision, with the revision's episode and its
// number among the episodes read (one per EpisodeUUID), for look-ups by number.
struct CastStripEpisode {
    qint64 rowid = 0;  // the strip scene row's
    QString episodeUUID;
    bool live = false;  // the episode has a live row
    qint64 sortOrder = 0;
    qsizetype episode = 0;
};
// A live character row of a strip: its rowid and character, with the character's number among the
// characters read (one per CharacterUUID), for look-ups by number.
struct CastStripCharacterRow {
    qint64 rowid = 0;
    QString characterUUID;
    qsizetype character = 0;
};
// A strip's live character rows and its live strip scene rows with their episodes: most strips
// have one or two, held without an allocation of their own.
using CastStripCharacterRows = QVarLengthArray<CastStripCharacterRow, 2>;
using CastStripEpisodes = QVarLengthArray<CastStripEpisode, 1>;
// A live placement on a live day of a board: its strip (an index of CastStripReads), its day (one
// text per day) with the day's PhaseDayNumber, and the day's and the placement's rowids.
struct CastBoardPlacementRow {
    qsizetype strip = 0;
    QString stripBoardDayUUID;
    qint64 phaseDayNumber = 0;
    qint64 dayRowid = 0;
    qint64 rowid = 0;
};

// What the cast's reads of a board's placements and episodes read of every strip, each read
// whole and joined in memory: each strip with a live row or a live character row gets an index,
// under which it has its live row and its live character rows (each row's rowid and character,
// in the file's order, one text and number per character); for a report over boards, also the
// strips' live strip scene rows with their episodes and each board's placements. A report of
// several reads takes them once, inside one read of the file, and hands them to each; a read finds
// there what it needs or reads it itself. Strips without an index have no character, so no read
// needs them.
struct CastStripReads {
    StoredKeyBytes keyBytes;                   // the bytes of indexOfStrip's keys
    QHash<StoredKey, qsizetype> indexOfStrip;  // by the strip's key as stored
    std::vector<std::optional<CastLiveStrip>> liveStrips;
    std::vector<CastStripCharacterRows> characters;
    std::optional<std::vector<CastStripEpisodes>> episodes;
    QHash<QString, std::vector<CastBoardPlacementRow>> boardPlacements;  // by StripBoardUUID
    bool read = false;  // false when a read failed (logged)

    static CastStripReads readWhole(Production& production);
    // With the strips' episodes and the placements of each of these boards.
    static CastStripReads readForStripBoardUUIDs(Production& production,
                                                 const QStringList& stripBoardUUIDs);
    // The index of the strip with this stored key, or -1.
    qsizetype stripOfKey(QByteArrayView stored) const;
    // The board's placements of strips with an index, read here or else read now into `own`;
    // null when that read fails (logged).
    const std::vector<CastBoardPlacementRow>* placementsOf(
        Production& production, const QString& stripBoardUUID,
        std::vector<CastBoardPlacementRow>& own) const;
    // The strips' episodes read here or else read now into `own`; null when that read fails
    // (logged).
    const std::vector<CastStripEpisodes>* episodesOfStrips(
        Production& production, std::vector<CastStripEpisodes>& own) const;

private:
    bool readPlacements(Production& production, const QString& stripBoardUUID,
                        std::vector<CastBoardPlacementRow>& rows) const;
    bool readEpisodes(Production& production, std::vector<CastStripEpisodes>& rows) const;
};

// Every character's placements on the board, by PhaseDayNumber, then by the place on the day;
// empty when the query fails (logged). With `characterUUIDs`, also the characters placed, each
// once, in the order the board's character finder lists them (retainCharactersInStripBoardUUID:
// by their first row in the order of the day's, the placement's and the character row's place in
// the file). With `strips`, from those reads of the strips instead of its own.
std::vector<CastPlacement> castPlacementsForStripBoardUUID(Production& production,
                                                           const QString& stripBoardUUID,
                                                           QStringList* characterUUIDs = nullptr,
                                                           const CastStripReads* strips = nullptr);
// The placements of the live characters the actor plays, in the same order.
std::vector<CastPlacement> castPlacementsForActorUUIDForStripBoardUUID(
    Production& production, const QString& actorUUID, const QString& stripBoardUUID);

// The placements of every live character that has an actor, by the character's ActorUUID, each
// actor's in the same order; one query for the whole board, kept on the production and answered
// again without a read while nothing has written to the file. Empty when the query fails
// (logged).
QHash<QString, std::vector<CastPlacement>> castPlacementsByActorForStripBoardUUID(
    Production& production, const QString& stripBoardUUID);

// The travel and fitting strip types of the production settings; an empty setting names no
// strip type (scene strips have none).
struct CastStripTypes {
    QString travel;
    QString fitting;

    static CastStripTypes fromSettings(Production& production);
    bool isTravel(const CastPlacement& placement) const {
        return !travel.isEmpty() && placement.departmentGroupUUID == travel;
    }
    bool isFitting(const CastPlacement& placement) const {
        return !fitting.isEmpty() && placement.departmentGroupUUID == fitting;
    }
};

// The kinds of strip an actor's characters have on one day.
struct CastDayStrips {
    bool travel = false;
    bool fitting = false;
    bool scene = false;
};
// An actor's days on a board, by PhaseDayNumber.
using CastDays = std::map<qint64, CastDayStrips>;

// The days of the placements of these actors' live characters on the board, by ActorUUID, with
// the kinds of their strips (travel and fitting as `types` names them): the same days and kinds
// as their placements give, in one query that reads no one else's placements. An actor without
// a placement has no entry; empty when the query fails (logged).
QHash<QString, CastDays> castDaysByActorForActorUUIDsForStripBoardUUID(
    Production& production, const QStringList& actorUUIDs, const QString& stripBoardUUID,
    const CastStripTypes& types);

// The board's live days, their keys by PhaseDayNumber; empty when the query fails (logged).
std::map<qint64, QStringList> stripBoardDayUUIDsByNumberForStripBoardUUID(
    Production& production, const QString& stripBoardUUID);
// The live characters of these actors: by the bytes of the CharacterUUID in the file, its
// ActorUUID. None when the query fails (logged).
std::optional<QHash<StoredKey, QString>> actorsOfLiveCharactersOfActorUUIDs(
    Production& production, const QStringList& actorUUIDs);
// The days among these (keys with their PhaseDayNumbers) on which these actors' live characters
// have placements, by ActorUUID, with the kinds of their strips as
// castDaysByActorForActorUUIDsForStripBoardUUID counts them; an actor without a placement on them
// has no entry. Each placement's actor is found in `actorsOfCharacters`
// (actorsOfLiveCharactersOfActorUUIDs of these actors or more), not joined row by row. None when
// the query fails (logged).
std::optional<QHash<QString, CastDays>> castDaysByActorForActorUUIDsOnStripBoardDays(
    Production& production, const QStringList& actorUUIDs,
    const QHash<StoredKey, QString>& actorsOfCharacters,
    const QHash<QString, qint64>& numbersOfStripBoardDayUUIDs, const CastStripTypes& types);
// For each of these actors, the number of one live day of the board before (`before`) or after
// the day numbered `number` on which one of its live characters has a live placement, found
// through the actor's own placements, reading no more of them than it takes to find one; an actor
// without such a day has no entry. None when the query fails (logged).
std::optional<QHash<QString, qint64>> castDayOnSideOfDayForActorUUIDsForStripBoardUUID(
    Production& production, const QStringList& actorUUIDs, const QString& stripBoardUUID,
    qint64 number, bool before);

}  // namespace kestrin
