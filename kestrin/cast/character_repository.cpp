/*
 * Builds the character finders from SQL texts that select keys, and leaves the loading to
 * retainRecords, which fills the caller's list. Texts without a DeletedFlag test on tblCharacter
 * depend on that step to leave deleted characters out, as the header promises. The import and
 * scene look-ups try a series-wide name before an episode's, while aliases go the other way round.
 * The get... look-ups share getFirst, which gives back the use it takes.
 */
#include "kestrin/cast/character_repository.h"

#include "kestrin/core/row_retain.h"
#include "kestrin/core/text_trimming.h"
#include "kestrin/records/script_revision.h"

namespace kestrin {

namespace {

const FinderText kForName(
    "SELECT CharacterUUID FROM tblCharacter WHERE CharacterName = ? AND DeletedFlag = 0");
const FinderText kForNameInEpisode(
    "SELECT CharacterUUID FROM tblCharacter WHERE CharacterName = ? AND EpisodeUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kForNumber("SELECT CharacterUUID FROM tblCharacter WHERE CharacterNumber = ?");
const FinderText kForNumberInEpisode(
    "SELECT CharacterUUID FROM tblCharacter WHERE CharacterNumber = ? AND EpisodeUUID = ?");
// The deleted test has to stand in this text, because LIMIT 1 cuts the result before any later
// filter: a deleted row in front would hide the live one behind it. Row order alone decides
// between the two groups, so an episode character in row 4 is taken before a series-wide one in
// row 9.
const FinderText kForNameInEpisodeOrSeries(
    "SELECT CharacterUUID FROM tblCharacter WHERE CharacterName = ? AND (EpisodeUUID = ? OR "
    "EpisodeUUID = '') AND DeletedFlag = 0 ORDER BY rowid LIMIT 1");
const FinderText kForType("SELECT CharacterUUID FROM tblCharacter WHERE CharacterTypeUUID = ?");
const FinderText kForTypeInEpisode(
    "SELECT CharacterUUID FROM tblCharacter WHERE CharacterTypeUUID = ? AND EpisodeUUID = ?");
// The brackets matter, as AND binds tighter than OR: without them every series-wide character
// would be found, whatever its type.
const FinderText kForTypeInEpisodeOrSeries(
    "SELECT CharacterUUID FROM tblCharacter WHERE CharacterTypeUUID = ? AND (EpisodeUUID = ? OR "
    "EpisodeUUID = '')");
const FinderText kForEpisode("SELECT CharacterUUID FROM tblCharacter WHERE EpisodeUUID = ?");
// Only characters with an AKA can answer to another name: an import asks for every new cue, so
// the others are never read.
const FinderText kWithAliasForEpisode(
    "SELECT CharacterUUID FROM tblCharacter WHERE EpisodeUUID = ? AND AKA <> ''");
const FinderText kForActor("SELECT CharacterUUID FROM tblCharacter WHERE ActorUUID = ?");
// Uncast is stored as the empty text. A NULL would meet neither ActorUUID = '' here nor ActorUUID
// <> '' in the shoot day query, so such a character would show up in neither list.
const FinderText kUnCast("SELECT CharacterUUID FROM tblCharacter WHERE ActorUUID = ''");
const FinderText kRecurringCharacters(
    "SELECT CharacterUUID FROM tblCharacter WHERE RecurringFlag = 1");
// Descending rowid with LIMIT 1 gives the last row, so deleted rows must be ruled out in the text
// itself: with live rows 3 and 8 and a deleted row 9 the answer is 8, not nothing.
const FinderText kLastForActor(
    "SELECT CharacterUUID FROM tblCharacter WHERE ActorUUID = ? AND DeletedFlag = 0 ORDER BY "
    "rowid DESC LIMIT 1");
// Walks from the characters of a strip over the strip and its placement to the day, which names
// the board. DISTINCT is needed because a character on three strips of the board comes out of the
// joins three times. All four joined tables are tested for deletion, so deleting a day takes its
// characters out even while the strips stay live.
const FinderText kInStripBoard(
    "SELECT DISTINCT sc.CharacterUUID FROM tblStripCharacter sc "
    "JOIN tblStrip s ON s.StripUUID = sc.StripUUID "
    "JOIN tblStripBoardDayStrip ds ON ds.StripUUID = s.StripUUID "
    "JOIN tblStripBoardDay d ON d.StripBoardDayUUID = ds.StripBoardDayUUID "
    "WHERE d.StripBoardUUID = ? AND sc.DeletedFlag = 0 AND s.DeletedFlag = 0 AND "
    "ds.DeletedFlag = 0 AND d.DeletedFlag = 0");
const FinderText kWithActorOnDay(
    "SELECT DISTINCT sc.CharacterUUID FROM tblStripCharacter sc "
    "JOIN tblStrip s ON s.StripUUID = sc.StripUUID "
    "JOIN tblStripBoardDayStrip ds ON ds.StripUUID = s.StripUUID "
    "JOIN tblCharacter c ON c.CharacterUUID = sc.CharacterUUID "
    "WHERE ds.StripBoardDayUUID = ? AND c.ActorUUID <> '' AND sc.DeletedFlag = 0 AND "
    "s.DeletedFlag = 0 AND ds.DeletedFlag = 0");
const FinderText kWithoutActorOnDay(
    "SELECT DISTINCT sc.CharacterUUID FROM tblStripCharacter sc "
    "JOIN tblStrip s ON s.StripUUID = sc.StripUUID "
    "JOIN tblStripBoardDayStrip ds ON ds.StripUUID = s.StripUUID "
    "JOIN tblCharacter c ON c.CharacterUUID = sc.CharacterUUID "
    "WHERE ds.StripBoardDayUUID = ? AND c.ActorUUID = '' AND c.DeletedFlag = 0 AND "
    "sc.DeletedFlag = 0 AND s.DeletedFlag = 0 AND ds.DeletedFlag = 0");

bool isSeries(const Production& production) {
    return production.productionType() == kSeriesProductionType;
}

// Adds to the list the first character of `candidates` whose AKA lists the name; gives whether
// one was found.
bool addFirstAliasMatch(Production& production, RecordList<Character>& list,
                        const RecordList<Character>& candidates, const QString& name,
                        bool trimPieces) {
    for (const auto& character : candidates) {
        if (character->aKA().isEmpty()) {
            continue;
        }
        for (const QString& piece : character->aKA().split(u',')) {
            // The comparison is exact, case included. For an AKA of "BOB, ROBERT" the pieces are
            // "BOB" and " ROBERT", so "ROBERT" matches with trimPieces and fails without it.
            if ((trimPieces ? trimmedOfSpacesAndTabs(piece) : piece) == name) {
                // The match is fetched again by its key so that the caller's list holds a use of
                // its own; the candidate list is a temporary one that gives up its uses at the end
                // of its block.
                retainRecords(production, list,
                              queryForKey(Character::tableDef(), character->characterUUID()));
                return true;
            }
        }
    }
    return false;
}

// Takes a use to load the record and gives it back at once. The pointer is copied out before the
// release, and null means the query found nothing. Both queries passed in carry LIMIT 1, so one
// record at most is loaded.
CharacterPtr getFirst(Production& production, const Query& query) {
    RecordList<Character> found;
    retainRecords(production, found, query);
    CharacterPtr character = found.empty() ? nullptr : found.front();
    releaseRecords(production, found, false);
    return character;
}

}  // namespace

void retainCharacterForName(Production& production, RecordList<Character>& list,
                            const QString& name) {
    retainRecords(production, list, Query(kForName, {name.toUpper()}));
    flushUnretainedRecords<Character>(production);
}

void retainCharacterForNameForEpisodeUUID(Production& production, RecordList<Character>& list,
                                          const QString& name, const QString& episodeUUID) {
    retainRecords(production, list, Query(kForNameInEpisode, {name.toUpper(), episodeUUID}));
    flushUnretainedRecords<Character>(production);
}

void retainCharacterForNameOrAliasForEpisodeUUID(Production& production,
                                                 RecordList<Character>& list, const QString& name,
                                                 const QString& episodeUUID) {
    // The list may hold characters from earlier calls, so a match shows as growth and not as a
    // list that isn't empty: 3 entries before and 4 after mean the name was found.
    const size_t before = list.size();
    retainCharacterForNameForEpisodeUUID(production, list, name, QString());
    // Outside a series episodeUUID is never used: both searches that take it stand behind
    // isSeries, so names and aliases are looked up with the empty episode alone.
    if (list.size() == before && isSeries(production)) {
        retainCharacterForNameForEpisodeUUID(production, list, name, episodeUUID);
    }
    if (list.size() != before) {
        return;
    }
    bool found = false;
    if (isSeries(production)) {
        RetainedRecords<Character> episodeCharacters(production);
        retainRecords(production, episodeCharacters.list(),
                      Query(kWithAliasForEpisode, {episodeUUID}));
        found = addFirstAliasMatch(production, list, episodeCharacters.list(), name, true);
    }
    if (!found) {
        RetainedRecords<Character> seriesCharacters(production);
        retainRecords(production, seriesCharacters.list(),
                      Query(kWithAliasForEpisode, {QString()}));
        addFirstAliasMatch(production, list, seriesCharacters.list(), name, false);
    }
    // Both candidate lists have left their blocks by now, while a match has its own use through
    // the caller's list, so the flush comes after the candidates are done with.
    flushUnretainedRecords<Character>(production);
}

void retainCharacterForCharacterNumber(Production& production, RecordList<Character>& list,
                                       const QString& characterNumber) {
    retainRecords(production, list, Query(kForNumber, {characterNumber}));
}

void retainCharacterForCharacterNumberForEpisodeUUID(Production& production,
                                                     RecordList<Character>& list,
                                                     const QString& characterNumber,
                                                     const QString& episodeUUID) {
    retainRecords(production, list, Query(kForNumberInEpisode, {characterNumber, episodeUUID}));
}

CharacterPtr getCharacterForCharacterNameInEpisodeUUID(Production& production, const QString& name,
                                                       const QString& episodeUUID) {
    return getFirst(production, Query(kForNameInEpisodeOrSeries, {name, episodeUUID}));
}

void retainCharactersForCharacterTypeUUID(Production& production, RecordList<Character>& list,
                                          const QString& characterTypeUUID) {
    retainRecords(production, list, Query(kForType, {characterTypeUUID}));
}

void retainCharactersForCharacterTypeUUIDForEpisodeUUID(Production& production,
                                                        RecordList<Character>& list,
                                                        const QString& characterTypeUUID,
                                                        const QString& episodeUUID) {
    retainRecords(production, list, Query(kForTypeInEpisode, {characterTypeUUID, episodeUUID}));
}

void retainSeriesAndEpisodeCharactersForCharacterTypeUUIDForEpisodeUUID(
    Production& production, RecordList<Character>& list, const QString& characterTypeUUID,
    const QString& episodeUUID) {
    retainRecords(production, list,
                  Query(kForTypeInEpisodeOrSeries, {characterTypeUUID, episodeUUID}));
}

void retainCharactersForEpisodeUUID(Production& production, RecordList<Character>& list,
                                    const QString& episodeUUID) {
    retainRecords(production, list, Query(kForEpisode, {episodeUUID}));
}

void retainCharactersForActorUUID(Production& production, RecordList<Character>& list,
                                  const QString& actorUUID) {
    retainRecordsFromRows(production, list, kForActor, {actorUUID});
}

void retainUnCastCharacters(Production& production, RecordList<Character>& list) {
    retainRecords(production, list, Query(kUnCast));
}

void retainRecurringCharacters(Production& production, RecordList<Character>& list) {
    retainRecords(production, list, Query(kRecurringCharacters));
}

CharacterPtr getCharacterForActorUUID(Production& production, const QString& actorUUID) {
    return getFirst(production, Query(kLastForActor, {actorUUID}));
}

void retainCharactersInStripBoardUUID(Production& production, RecordList<Character>& list,
                                      const QString& stripBoardUUID) {
    retainRecords(production, list, Query(kInStripBoard, {stripBoardUUID}));
}

void retainCharactersForStripBoardDayUUID(Production& production, RecordList<Character>& list,
                                          const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kWithActorOnDay, {stripBoardDayUUID}));
}

void retainCharactersWithNoActorForStripBoardDayUUID(Production& production,
                                                     RecordList<Character>& list,
                                                     const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kWithoutActorOnDay, {stripBoardDayUUID}));
}

// The list is local and starts empty, so empty() is enough to tell a miss, and the first of
// several matches wins.
CharacterPtr characterForNameInScene(Production& production, const Scene& scene,
                                     const QString& name) {
    constexpr qint64 kSeries = 2;
    RetainedRecords<Character> found(production);
    if (production.productionType() == kSeries) {
        retainCharacterForNameForEpisodeUUID(production, found.list(), name, QString());
        if (found.empty()) {
            // The episode is reached through the scene's script revision. When no revision is
            // found, the empty episode repeats the series-wide search that has just missed, so the
            // result stays null.
            const auto revision =
                getRecordForUUID<ScriptRevision>(production, scene.scriptRevisionUUID());
            retainCharacterForNameForEpisodeUUID(production, found.list(), name,
                                                 revision ? revision->episodeUUID() : QString());
        }
    } else {
        retainCharacterForName(production, found.list(), name);
    }
    return found.empty() ? nullptr : found.front();
}

}  // namespace kestrin
