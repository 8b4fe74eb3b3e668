#include "kestrin/cast/cast_schedule.h"

#include "kestrin/core/file_write_stamp.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace kestrin {

namespace {

// The live placements on live days of the board with their places on the day and the rows'
// places in the file; sorted in memory, as SQLite sorts them in a temporary tree at twice the
// cost of the read.
const FinderText kPlacedStripsOfBoard(
    "SELECT ds.StripUUID, d.StripBoardDayUUID, d.PhaseDayNumber, d.rowid, ds.rowid, ds.SortOrder "
    "FROM tblStripBoardDay d JOIN tblStripBoardDayStrip ds ON ds.StripBoardDayUUID = "
    "d.StripBoardDayUUID WHERE d.StripBoardUUID = ? AND d.DeletedFlag = 0 AND ds.DeletedFlag = 0");
// For a board holding a good share of the file's days (at least one in kShareOfDays), its live
// days with their rows, and every live placement in the file's order, joined in memory by the
// day's key as stored: fetching each placement through its day's index takes about twice as
// long as reading the table whole.
constexpr qint64 kShareOfDays = 4;
const FinderText kLiveDaysOfBoardWithRows(
    "SELECT StripBoardDayUUID, PhaseDayNumber, rowid FROM tblStripBoardDay WHERE StripBoardUUID = "
    "? AND DeletedFlag = 0 AND StripBoardDayUUID IS NOT NULL");
const FinderText kDayCount("SELECT count(*) FROM tblStripBoardDay");
const FinderText kLivePlacementsInFileOrder(
    "SELECT StripUUID, StripBoardDayUUID, rowid, SortOrder FROM tblStripBoardDayStrip NOT INDEXED "
    "WHERE DeletedFlag = 0");
// Every live strip scene row, every live scene's revision and every live revision with its
// episode (the episode's DeletedFlag and SortOrder, NULL without a row), each read whole and
// joined in memory: the scenes' rows are wide, so reading them in file order takes a fraction of
// looking up the scene of every strip scene row.
const FinderText kLiveStripSceneRows(
    "SELECT StripUUID, rowid, SceneUUID FROM tblStripScene WHERE DeletedFlag = 0");
const FinderText kRevisionsOfLiveScenes(
    "SELECT SceneUUID, ScriptRevisionUUID FROM tblScene WHERE DeletedFlag = 0");
const FinderText kEpisodesOfLiveRevisions(
    "SELECT r.ScriptRevisionUUID, r.EpisodeUUID, e.DeletedFlag, e.SortOrder FROM "
    "tblScriptRevision r LEFT JOIN tblEpisode e ON e.EpisodeUUID = r.EpisodeUUID WHERE "
    "r.DeletedFlag = 0");
// Every live strip with its kind, and every live character row of a strip in the file's order:
// each read whole, which takes a fraction of looking up the strip and the characters of every
// placement.
const FinderText kKindsOfLiveStrips(
    "SELECT StripUUID, StripType, DepartmentGroupUUID FROM tblStrip WHERE DeletedFlag = 0");
const FinderText kLiveStripCharacterRows(
    "SELECT StripUUID, rowid, CharacterUUID FROM tblStripCharacter WHERE DeletedFlag = 0");
const FinderText kPlacementsOfActor(
    "SELECT sc.CharacterUUID, d.StripBoardDayUUID, d.PhaseDayNumber, s.StripUUID, s.StripType, "
    "s.DepartmentGroupUUID FROM tblStripBoardDay d "
    "JOIN tblStripBoardDayStrip ds ON ds.StripBoardDayUUID = d.StripBoardDayUUID "
    "JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
    "JOIN tblStripCharacter sc ON sc.StripUUID = s.StripUUID "
    "JOIN tblCharacter c ON c.CharacterUUID = sc.CharacterUUID "
    "WHERE d.StripBoardUUID = ? AND c.ActorUUID = ? AND d.DeletedFlag = 0 AND "
    "ds.DeletedFlag = 0 AND s.DeletedFlag = 0 AND sc.DeletedFlag = 0 AND c.DeletedFlag = 0 "
    "ORDER BY d.PhaseDayNumber, ds.SortOrder");

const FinderText kPlacementsOfActorsOnBoard(
    "SELECT sc.CharacterUUID, d.StripBoardDayUUID, d.PhaseDayNumber, s.StripUUID, s.StripType, "
    "s.DepartmentGroupUUID, c.ActorUUID FROM tblStripBoardDay d "
    "JOIN tblStripBoardDayStrip ds ON ds.StripBoardDayUUID = d.StripBoardDayUUID "
    "JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
    "JOIN tblStripCharacter sc ON sc.StripUUID = s.StripUUID "
    "JOIN tblCharacter c ON c.CharacterUUID = sc.CharacterUUID "
    "WHERE d.StripBoardUUID = ? AND d.DeletedFlag = 0 AND ds.DeletedFlag = 0 AND "
    "s.DeletedFlag = 0 AND sc.DeletedFlag = 0 AND c.DeletedFlag = 0 "
    "ORDER BY d.PhaseDayNumber, ds.SortOrder");

// The kinds of strip of each placement of the named actors' characters, worked out as
// CastStripTypes does (an empty strip type names none); no order, as the days are kept in a map.
const FinderText kDayKindsOfNamedActorsOnBoard(
    "SELECT c.ActorUUID, d.PhaseDayNumber, s.StripType = 1, ?3 <> '' AND s.DepartmentGroupUUID = "
    "?3, ?4 <> '' AND s.DepartmentGroupUUID = ?4 FROM tblStripBoardDay d "
    "JOIN tblStripBoardDayStrip ds ON ds.StripBoardDayUUID = d.StripBoardDayUUID "
    "JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
    "JOIN tblStripCharacter sc ON sc.StripUUID = s.StripUUID "
    "JOIN tblCharacter c ON c.CharacterUUID = sc.CharacterUUID "
    "WHERE d.StripBoardUUID = ?1 AND c.ActorUUID IN (SELECT value FROM json_each(?2)) AND "
    "d.DeletedFlag = 0 AND ds.DeletedFlag = 0 AND s.DeletedFlag = 0 AND sc.DeletedFlag = 0 AND "
    "c.DeletedFlag = 0");

// The placements of the named days are kept to the named actors' live characters before their
// strips are read, so that a strip none of them is on is never read; each row names its character
// as stored, for the caller to find its actor.
const FinderText kDayKindsOfNamedActorsOnNamedDays(
    "SELECT sc.CharacterUUID, ds.StripBoardDayUUID, s.StripType = 1, ?3 <> '' AND "
    "s.DepartmentGroupUUID = ?3, ?4 <> '' AND s.DepartmentGroupUUID = ?4 FROM "
    "tblStripBoardDayStrip ds "
    "CROSS JOIN tblStripCharacter sc ON sc.StripUUID = ds.StripUUID "
    "CROSS JOIN tblStrip s ON s.StripUUID = ds.StripUUID "
    "WHERE ds.StripBoardDayUUID IN (SELECT value FROM json_each(?1)) AND sc.CharacterUUID IN "
    "(SELECT CharacterUUID FROM tblCharacter WHERE ActorUUID IN (SELECT value FROM json_each(?2)) "
    "AND DeletedFlag = 0) AND ds.DeletedFlag = 0 AND s.DeletedFlag = 0 AND sc.DeletedFlag = 0");
const FinderText kLiveCharactersOfNamedActors(
    "SELECT CharacterUUID, ActorUUID FROM tblCharacter WHERE ActorUUID IN (SELECT value FROM "
    "json_each(?)) AND DeletedFlag = 0");

// For each named actor, the day of the first live placement found, through the actor's own
// characters' placements, on a live day of the board numbered before ?3 (?4 = -1) or after it
// (?4 = 1); null for none. Each search stops at the first placement it finds.
const FinderText kDayOfNamedActorsOnSide(
    "SELECT a.value, (SELECT d.PhaseDayNumber FROM tblCharacter c "
    "CROSS JOIN tblStripCharacter sc ON sc.CharacterUUID = c.CharacterUUID "
    "CROSS JOIN tblStripBoardDayStrip ds ON ds.StripUUID = sc.StripUUID "
    "CROSS JOIN tblStripBoardDay d ON d.StripBoardDayUUID = ds.StripBoardDayUUID "
    "CROSS JOIN tblStrip s ON s.StripUUID = sc.StripUUID "
    "WHERE c.ActorUUID = a.value AND d.StripBoardUUID = ?2 AND (d.PhaseDayNumber - ?3) * ?4 > 0 "
    "AND d.DeletedFlag = 0 AND ds.DeletedFlag = 0 AND s.DeletedFlag = 0 AND sc.DeletedFlag = 0 "
    "AND c.DeletedFlag = 0 LIMIT 1) FROM json_each(?1) a");
const FinderText kLiveDaysOfBoard(
    "SELECT StripBoardDayUUID, PhaseDayNumber FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
    "DeletedFlag = 0");

// Adds what one row of the day-kind finders (flags from `first` on) tells of a day.
void addKinds(CastDayStrips& strips, const Statement& row, int first) {
    strips.scene = strips.scene || row.columnInteger(first) != 0;
    strips.travel = strips.travel || row.columnInteger(first + 1) != 0;
    strips.fitting = strips.fitting || row.columnInteger(first + 2) != 0;
}

// The cast placements of the board read last, kept while the file's write stamp stays: a day's
// call sheet, its cast rows and the regeneration of each day of a board ask for the same board
// again and again, and nothing they read changes in between unless something is written.
struct CastPlacementsMemo {
    FileWriteStamp stamp;
    QString stripBoardUUID;
    QHash<QString, std::vector<CastPlacement>> byActor;
};

// The placement of a row whose first columns are those of the placement finders.
CastPlacement placementOfRow(const Statement& row) {
    return {row.columnText(0), row.columnText(1),    row.columnInteger(2),
            row.columnText(3), row.columnInteger(4), row.columnText(5)};
}

// The placements the finder gives, through its statement kept prepared.
std::vector<CastPlacement> placements(Production& production, const FinderText& finder,
                                      const QVariantList& values) {
    std::vector<CastPlacement> found;
    const bool read = forEachRowOfQuery(production, finder, values, [&found](const Statement& row) {
        found.push_back(placementOfRow(row));
    });
    if (!read) {
        logSqliteError(production.database());
        found.clear();
    }
    return found;
}

}  // namespace

qsizetype CastStripReads::stripOfKey(QByteArrayView stored) const {
    return indexOfStrip.value(StoredKey::viewOf(stored), -1);
}

bool CastStripReads::readPlacements(Production& production, const QString& stripBoardUUID,
                                    std::vector<CastBoardPlacementRow>& rows) const {
    struct Sorted {
        qint64 phaseDayNumber;
        qint64 sortOrder;
        qint64 dayRowid;
        qint64 rowid;
        size_t at;
    };
    std::vector<CastBoardPlacementRow> found;
    std::vector<Sorted> order;
    struct Day {
        QString key;
        qint64 phaseDayNumber;
        qint64 rowid;
    };
    StoredKeyBytes dayKeys;
    QHash<StoredKey, Day> days;
    const bool daysRead = forEachRowOfQuery(
        production, kLiveDaysOfBoardWithRows, {stripBoardUUID}, [&](const Statement& row) {
            days.insert(dayKeys.keep(row.columnUtf8(0)),
                        {row.columnText(0), row.columnInteger(1), row.columnInteger(2)});
        });
    const std::optional<qint64> allDays = integerForQuery(production, kDayCount);
    const bool inFileOrder = daysRead && allDays && qint64(days.size()) * kShareOfDays >= *allDays;
    bool done = daysRead && allDays;
    if (done && inFileOrder && !days.isEmpty()) {
        // A day's placements mostly come together: the day of the row before answers them.
        QByteArrayView lastDayKey;
        auto day = days.cend();
        done = forEachRowOfQuery(
            production, kLivePlacementsInFileOrder, {}, [&](const Statement& row) {
                const QByteArrayView stored = row.columnUtf8(1);
                if (lastDayKey.isNull() || stored != lastDayKey) {
                    day = days.constFind(StoredKey::viewOf(stored));
                    lastDayKey = day == days.cend() ? QByteArrayView() : day.key().bytes;
                }
                if (day == days.cend()) {
                    return;
                }
                const qsizetype strip = stripOfKey(row.columnUtf8(0));
                if (strip < 0) {
                    return;
                }
                order.push_back({day->phaseDayNumber, row.columnInteger(3), day->rowid,
                                 row.columnInteger(2), found.size()});
                found.push_back(
                    {strip, day->key, day->phaseDayNumber, day->rowid, row.columnInteger(2)});
            });
    } else if (done && !inFileOrder) {
        done = forEachRowOfQuery(
            production, kPlacedStripsOfBoard, {stripBoardUUID}, [&](const Statement& row) {
                const qsizetype strip = stripOfKey(row.columnUtf8(0));
                if (strip < 0) {
                    return;
                }
                order.push_back({row.columnInteger(2), row.columnInteger(5), row.columnInteger(3),
                                 row.columnInteger(4), found.size()});
                found.push_back({strip, row.columnText(1), row.columnInteger(2),
                                 row.columnInteger(3), row.columnInteger(4)});
            });
    }
    rows.clear();
    if (!done) {
        logSqliteError(production.database());
        return false;
    }
    // By PhaseDayNumber and the place on the day, equal ones by the rows' places in the file.
    std::sort(order.begin(), order.end(), [](const Sorted& a, const Sorted& b) {
        return std::tie(a.phaseDayNumber, a.sortOrder, a.dayRowid, a.rowid) <
               std::tie(b.phaseDayNumber, b.sortOrder, b.dayRowid, b.rowid);
    });
    rows.reserve(found.size());
    for (const Sorted& sorted : order) {
        rows.push_back(std::move(found[sorted.at]));
    }
    return true;
}

bool CastStripReads::readEpisodes(Production& production,
                                  std::vector<CastStripEpisodes>& rows) const {
    rows.assign(characters.size(), {});
    const auto failed = [&] {
        logSqliteError(production.database());
        rows.clear();
        return false;
    };
    const auto keyOf = &StoredKey::viewOf;
    struct RevisionEpisode {
        QString episodeUUID;
        bool live = false;
        qint64 sortOrder = 0;
        qsizetype number = 0;
    };
    QHash<StoredKey, RevisionEpisode> revisions;
    QHash<StoredKey, std::pair<QString, qsizetype>> episodeOfBytes;  // one text per episode
    QHash<QString, qsizetype> numberOfEpisode;
    if (!forEachRowOfQuery(production, kEpisodesOfLiveRevisions, {}, [&](const Statement& row) {
            const QByteArrayView stored = row.columnUtf8(1);
            auto episode = episodeOfBytes.constFind(keyOf(stored));
            if (episode == episodeOfBytes.cend()) {
                const QString text = row.columnText(1);
                const qsizetype number = numberOfEpisode.value(text, numberOfEpisode.size());
                numberOfEpisode.insert(text, number);
                episode = episodeOfBytes.insert({stored.toByteArray()}, {text, number});
            }
            revisions.insert({row.columnUtf8(0).toByteArray()},
                             {episode->first, !row.columnIsNull(2) && row.columnInteger(2) == 0,
                              row.columnInteger(3), episode->second});
        })) {
        return failed();
    }
    StoredKeyBytes sceneKeys;
    QHash<StoredKey, const RevisionEpisode*> sceneEpisodes;  // of the live scenes of live revisions
    sceneEpisodes.reserve(static_cast<qsizetype>(characters.size()));  // about a scene a strip
    // The revision of the row before, by its stored bytes: most scenes share a few.
    QByteArray lastRevision;
    const RevisionEpisode* revision = nullptr;
    bool anyScene = false;
    if (!forEachRowOfQuery(production, kRevisionsOfLiveScenes, {}, [&](const Statement& row) {
            if (!anyScene || row.columnUtf8(1) != QByteArrayView(lastRevision)) {
                anyScene = true;
                lastRevision = row.columnUtf8(1).toByteArray();
                const auto found = revisions.constFind(keyOf(lastRevision));
                revision = found == revisions.cend() ? nullptr : &*found;
            }
            if (revision) {
                sceneEpisodes.insert(sceneKeys.keep(row.columnUtf8(0)), revision);
            }
        })) {
        return failed();
    }
    if (!forEachRowOfQuery(production, kLiveStripSceneRows, {}, [&](const Statement& row) {
            const qsizetype strip = stripOfKey(row.columnUtf8(0));
            if (strip < 0) {
                return;
            }
            const auto scene = sceneEpisodes.constFind(keyOf(row.columnUtf8(2)));
            if (scene != sceneEpisodes.cend()) {
                const RevisionEpisode& episode = **scene;
                rows[static_cast<size_t>(strip)].push_back({row.columnInteger(1),
                                                            episode.episodeUUID, episode.live,
                                                            episode.sortOrder, episode.number});
            }
        })) {
        return failed();
    }
    return true;
}

CastStripReads CastStripReads::readForStripBoardUUIDs(Production& production,
                                                      const QStringList& stripBoardUUIDs) {
    CastStripReads reads = readWhole(production);
    if (!reads.read) {
        return reads;
    }
    std::vector<CastStripEpisodes> episodes;
    if (!reads.readEpisodes(production, episodes)) {
        return CastStripReads();
    }
    reads.episodes = std::move(episodes);
    for (const QString& stripBoardUUID : stripBoardUUIDs) {
        if (reads.boardPlacements.contains(stripBoardUUID)) {
            continue;
        }
        std::vector<CastBoardPlacementRow> rows;
        if (!reads.readPlacements(production, stripBoardUUID, rows)) {
            return CastStripReads();
        }
        reads.boardPlacements.insert(stripBoardUUID, std::move(rows));
    }
    return reads;
}

const std::vector<CastBoardPlacementRow>* CastStripReads::placementsOf(
    Production& production, const QString& stripBoardUUID,
    std::vector<CastBoardPlacementRow>& own) const {
    const auto found = boardPlacements.constFind(stripBoardUUID);
    if (found != boardPlacements.cend()) {
        return &*found;
    }
    return readPlacements(production, stripBoardUUID, own) ? &own : nullptr;
}

const std::vector<CastStripEpisodes>* CastStripReads::episodesOfStrips(
    Production& production, std::vector<CastStripEpisodes>& own) const {
    if (episodes) {
        return &*episodes;
    }
    return readEpisodes(production, own) ? &own : nullptr;
}

CastStripReads CastStripReads::readWhole(Production& production) {
    CastStripReads reads;
    // Character rows are sized once every live strip is met, and then grow with each strip met.
    bool withCharacters = false;
    // The strip's index, a new one for a key not met before; `key` becomes its kept key.
    const auto indexOf = [&](QByteArrayView stored, QByteArrayView& key) {
        const auto found = reads.indexOfStrip.constFind(StoredKey::viewOf(stored));
        if (found != reads.indexOfStrip.cend()) {
            key = found.key().bytes;
            return static_cast<size_t>(*found);
        }
        const auto index = static_cast<qsizetype>(reads.liveStrips.size());
        const StoredKey kept = reads.keyBytes.keep(stored);
        key = kept.bytes;
        reads.indexOfStrip.insert(kept, index);
        reads.liveStrips.emplace_back();
        if (withCharacters) {
            reads.characters.emplace_back();
        }
        return static_cast<size_t>(index);
    };
    QByteArrayView lastStripKey;
    // Strips of one type in a row share its text (columnText); each strip's key is a text of its
    // own, decoded from the bytes read once for its index.
    if (!forEachRowOfQuery(production, kKindsOfLiveStrips, {}, [&](const Statement& row) {
            const QByteArrayView stored = row.columnUtf8(0);
            reads.liveStrips[indexOf(stored, lastStripKey)] =
                CastLiveStrip{stored.isEmpty() ? QStringLiteral("") : QString::fromUtf8(stored),
                              row.columnInteger(1), row.columnText(2)};
        })) {
        logSqliteError(production.database());
        return CastStripReads();
    }
    reads.characters.resize(reads.liveStrips.size());
    withCharacters = true;
    QHash<StoredKey, std::pair<QString, qsizetype>> characterOfBytes;  // one text per character
    QHash<QString, qsizetype> numberOfCharacter;
    qsizetype lastStrip = -1;
    if (!forEachRowOfQuery(production, kLiveStripCharacterRows, {}, [&](const Statement& row) {
            const QByteArrayView stored = row.columnUtf8(2);
            auto character = characterOfBytes.constFind(StoredKey::viewOf(stored));
            if (character == characterOfBytes.cend()) {
                const QString text = row.columnText(2);
                const qsizetype number = numberOfCharacter.value(text, numberOfCharacter.size());
                numberOfCharacter.insert(text, number);
                character = characterOfBytes.insert({stored.toByteArray()}, {text, number});
            }
            // A strip's rows mostly come together.
            const QByteArrayView strip = row.columnUtf8(0);
            if (lastStrip < 0 || strip != lastStripKey) {
                lastStrip = static_cast<qsizetype>(indexOf(strip, lastStripKey));
            }
            reads.characters[static_cast<size_t>(lastStrip)].push_back(
                {row.columnInteger(1), character->first, character->second});
        })) {
        logSqliteError(production.database());
        return CastStripReads();
    }
    reads.read = true;
    return reads;
}

std::vector<CastPlacement> castPlacementsForStripBoardUUID(Production& production,
                                                           const QString& stripBoardUUID,
                                                           QStringList* characterUUIDs,
                                                           const CastStripReads* strips) {
    if (characterUUIDs) {
        characterUUIDs->clear();
    }
    std::optional<CastStripReads> own;
    if (!strips) {
        own = CastStripReads::readWhole(production);
        strips = &*own;
    }
    if (!strips->read) {
        return {};
    }
    std::vector<CastBoardPlacementRow> ownRows;
    const std::vector<CastBoardPlacementRow>* rows =
        strips->placementsOf(production, stripBoardUUID, ownRows);
    if (!rows) {
        return {};
    }
    // Each character's first row in the order of the day's, the placement's and the character
    // row's place in the file.
    using Place = std::array<qint64, 3>;
    QHash<QString, Place> first;
    std::vector<CastPlacement> found;
    for (const CastBoardPlacementRow& row : *rows) {
        const auto at = static_cast<size_t>(row.strip);
        const std::optional<CastLiveStrip>& strip = strips->liveStrips[at];
        const auto& stripCharacters = strips->characters[at];
        if (!strip || stripCharacters.empty()) {
            continue;
        }
        for (const auto& [rowid, character, number] : stripCharacters) {
            found.push_back({character, row.stripBoardDayUUID, row.phaseDayNumber, strip->stripUUID,
                             strip->stripType, strip->departmentGroupUUID});
            if (!characterUUIDs) {
                continue;
            }
            const Place place{row.dayRowid, row.rowid, rowid};
            const auto known = first.find(character);
            if (known == first.end()) {
                first.insert(character, place);
            } else if (place < *known) {
                *known = place;
            }
        }
    }
    if (characterUUIDs) {
        std::vector<std::pair<Place, QString>> ordered;
        ordered.reserve(static_cast<size_t>(first.size()));
        for (auto character = first.cbegin(); character != first.cend(); ++character) {
            ordered.emplace_back(character.value(), character.key());
        }
        std::sort(ordered.begin(), ordered.end());
        for (auto& character : ordered) {
            characterUUIDs->push_back(std::move(character.second));
        }
    }
    return found;
}

std::vector<CastPlacement> castPlacementsForActorUUIDForStripBoardUUID(
    Production& production, const QString& actorUUID, const QString& stripBoardUUID) {
    return placements(production, kPlacementsOfActor, {stripBoardUUID, actorUUID});
}

QHash<QString, std::vector<CastPlacement>> castPlacementsByActorForStripBoardUUID(
    Production& production, const QString& stripBoardUUID) {
    CastPlacementsMemo& memo = production.memo<CastPlacementsMemo>();
    const FileWriteStamp now = fileWriteStamp(production);
    if (now == memo.stamp && memo.stripBoardUUID == stripBoardUUID) {
        return memo.byActor;
    }
    QHash<QString, std::vector<CastPlacement>> found;
    const bool read = forEachRowOfQuery(production, kPlacementsOfActorsOnBoard, {stripBoardUUID},
                                        [&found](const Statement& row) {
                                            found[row.columnText(6)].push_back(placementOfRow(row));
                                        });
    if (!read) {
        logSqliteError(production.database());
        found.clear();
        memo = CastPlacementsMemo();
        return found;
    }
    memo = CastPlacementsMemo{now, stripBoardUUID, found};
    return found;
}

QHash<QString, CastDays> castDaysByActorForActorUUIDsForStripBoardUUID(
    Production& production, const QStringList& actorUUIDs, const QString& stripBoardUUID,
    const CastStripTypes& types) {
    QHash<QString, CastDays> found;
    if (actorUUIDs.isEmpty()) {
        return found;
    }
    const bool read =
        forEachRowOfQuery(production, kDayKindsOfNamedActorsOnBoard,
                          {stripBoardUUID, repository_detail::jsonArrayOfTexts(actorUUIDs),
                           types.travel, types.fitting},
                          [&found](const Statement& row) {
                              addKinds(found[row.columnText(0)][row.columnInteger(1)], row, 2);
                          });
    if (!read) {
        logSqliteError(production.database());
        found.clear();
    }
    return found;
}

std::map<qint64, QStringList> stripBoardDayUUIDsByNumberForStripBoardUUID(
    Production& production, const QString& stripBoardUUID) {
    std::map<qint64, QStringList> days;
    const bool read = forEachRowOfQuery(
        production, kLiveDaysOfBoard, {stripBoardUUID},
        [&days](const Statement& row) { days[row.columnInteger(1)] << row.columnText(0); });
    if (!read) {
        logSqliteError(production.database());
        days.clear();
    }
    return days;
}

std::optional<QHash<StoredKey, QString>> actorsOfLiveCharactersOfActorUUIDs(
    Production& production, const QStringList& actorUUIDs) {
    QHash<StoredKey, QString> actorOf;
    if (actorUUIDs.isEmpty()) {
        return actorOf;
    }
    const bool read = forEachRowOfQuery(
        production, kLiveCharactersOfNamedActors, {repository_detail::jsonArrayOfTexts(actorUUIDs)},
        [&actorOf](const Statement& row) {
            actorOf.insert(StoredKey{row.columnUtf8(0).toByteArray()}, row.columnText(1));
        });
    if (!read) {
        logSqliteError(production.database());
        return std::nullopt;
    }
    return actorOf;
}

std::optional<QHash<QString, CastDays>> castDaysByActorForActorUUIDsOnStripBoardDays(
    Production& production, const QStringList& actorUUIDs,
    const QHash<StoredKey, QString>& actorsOfCharacters,
    const QHash<QString, qint64>& numbersOfStripBoardDayUUIDs, const CastStripTypes& types) {
    QHash<QString, CastDays> found;
    if (actorUUIDs.isEmpty() || numbersOfStripBoardDayUUIDs.isEmpty()) {
        return found;
    }
    using repository_detail::jsonArrayOfTexts;
    const bool read = forEachRowOfQuery(
        production, kDayKindsOfNamedActorsOnNamedDays,
        {jsonArrayOfTexts(numbersOfStripBoardDayUUIDs.keys()), jsonArrayOfTexts(actorUUIDs),
         types.travel, types.fitting},
        [&](const Statement& row) {
            const auto actor = actorsOfCharacters.constFind(StoredKey::viewOf(row.columnUtf8(0)));
            if (actor != actorsOfCharacters.cend()) {
                addKinds(found[actor.value()][numbersOfStripBoardDayUUIDs.value(row.columnText(1))],
                         row, 2);
            }
        });
    if (!read) {
        logSqliteError(production.database());
        return std::nullopt;
    }
    return found;
}

std::optional<QHash<QString, qint64>> castDayOnSideOfDayForActorUUIDsForStripBoardUUID(
    Production& production, const QStringList& actorUUIDs, const QString& stripBoardUUID,
    qint64 number, bool before) {
    QHash<QString, qint64> found;
    if (actorUUIDs.isEmpty()) {
        return found;
    }
    const bool read = forEachRowOfQuery(
        production, kDayOfNamedActorsOnSide,
        {repository_detail::jsonArrayOfTexts(actorUUIDs), stripBoardUUID, number, before ? -1 : 1},
        [&found](const Statement& row) {
            if (!row.columnIsNull(1)) {
                found.insert(row.columnText(0), row.columnInteger(1));
            }
        });
    if (!read) {
        logSqliteError(production.database());
        return std::nullopt;
    }
    return found;
}

CastStripTypes CastStripTypes::fromSettings(Production& production) {
    return {settingValueForKey(production, QString::fromLatin1(TRTravelStripType)),
            settingValueForKey(production, QString::fromLatin1(TRFittingStripType))};
}

}  // namespace kestrin
