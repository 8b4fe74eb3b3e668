#include "kestrin/strips/strip_board_strips.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/element.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/note.h"
#include "kestrin/strips/character_record.h"
#include "kestrin/strips/element_rows_seen.h"
#include "kestrin/strips/found_order.h"

#include <algorithm>

#include <string>

namespace kestrin {

namespace {

// The live placements on the board's head (filed under the board's key) and days, each with its
// strip's row beside it (NULL columns when the strip has no row).
const char* placementsWithStripsOnBoardSql() {
    static const std::string sql =
        "SELECT " + rowColumnsWithAlias(StripBoardDayStrip::tableDef(), "p") + "," +
        rowColumnsWithAlias(Strip::tableDef(), "s") +
        " FROM tblStripBoardDayStrip p LEFT JOIN tblStrip s ON s.StripUUID = p.StripUUID WHERE "
        "p.DeletedFlag = 0 AND p.StripBoardDayUUID IN (SELECT ? UNION ALL SELECT "
        "StripBoardDayUUID FROM tblStripBoardDay WHERE StripBoardUUID = ?)";
    return sql.c_str();
}
// The keys of the strips the board places on its days or at its head, bound to the board's key
// twice.
#define STRIPS_ON_BOARD                                                                        \
    "(SELECT tblStripBoardDayStrip.StripUUID FROM tblStripBoardDayStrip INNER JOIN "           \
    "tblStripBoardDay ON tblStripBoardDay.StripBoardDayUUID = "                                \
    "tblStripBoardDayStrip.StripBoardDayUUID WHERE tblStripBoardDay.StripBoardUUID = ? AND "   \
    "tblStripBoardDayStrip.DeletedFlag = 0 UNION SELECT StripUUID FROM tblStripBoardDayStrip " \
    "WHERE StripBoardDayUUID = ? AND DeletedFlag = 0)"

const FinderText kScenesOfBoardStrips(
    "SELECT StripUUID, SceneUUID FROM tblStripScene WHERE DeletedFlag = 0 AND StripUUID "
    "IN " STRIPS_ON_BOARD " ORDER BY StripUUID, rowid");

// Each strip's live sections in key-read order, with their live rows in row order.
const FinderText kElementRowsOfBoardStrips(
    "SELECT d.StripUUID, d.StripDepartmentUUID, d.DepartmentUUID, d.SortOrder, e.DepartmentUUID, "
    "e.ElementUUID, e.CharacterUUID, e.IncludeOnCallSheetFlag FROM tblStripDepartment d JOIN "
    "tblStripDepartmentElement e ON e.StripDepartmentUUID = d.StripDepartmentUUID WHERE "
    "d.DeletedFlag = 0 AND e.DeletedFlag = 0 AND d.StripUUID IN " STRIPS_ON_BOARD
    " ORDER BY d.StripUUID, d.rowid, e.rowid");

const FinderText kCastOfBoardStrips(
    "SELECT StripUUID, CharacterUUID FROM tblStripCharacter WHERE DeletedFlag = 0 AND StripUUID "
    "IN " STRIPS_ON_BOARD " ORDER BY StripUUID, rowid");
const FinderText kExtrasOfBoardStrips(
    "SELECT StripUUID, ExtraTypeUUID, QuantityRequired, Notes FROM tblStripExtra WHERE "
    "DeletedFlag = 0 AND StripUUID IN " STRIPS_ON_BOARD " ORDER BY StripUUID, rowid");
const FinderText kNoteKeysOfBoardStrips(
    "SELECT NoteUUID FROM tblNote WHERE DeletedFlag = 0 AND (PrivateFlag = 0 OR (PrivateFlag = 1 "
    "AND NoteOwnerUUID = ?)) AND EntityUUID IN " STRIPS_ON_BOARD " ORDER BY EntityUUID, rowid");

#undef STRIPS_ON_BOARD

void sortTitles(QStringList& titles) {
    std::stable_sort(titles.begin(), titles.end(), [](const QString& first, const QString& second) {
        return QString::compare(first, second, Qt::CaseInsensitive) < 0;
    });
}

}  // namespace

void retainPlacementsAndStripsOnStripBoardUUID(Production& production,
                                               RecordList<StripBoardDayStrip>& placements,
                                               RecordList<Strip>& strips,
                                               const QString& stripBoardUUID) {
    retainRecordPairsFromRows(
        production, placements, strips,
        Query::catalogueText(placementsWithStripsOnBoardSql(), {stripBoardUUID, stripBoardUUID}));
}

void retainStripsOnStripBoardUUID(Production& production, RecordList<Strip>& list,
                                  const QString& stripBoardUUID) {
    RetainedRecords<StripBoardDayStrip> placements(production);
    retainPlacementsAndStripsOnStripBoardUUID(production, placements.list(), list, stripBoardUUID);
}

QHash<QString, QStringList> sceneUUIDsOfStripsOnStripBoardUUID(Production& production,
                                                               const QString& stripBoardUUID) {
    QHash<QString, QStringList> scenes;
    const auto rows =
        rowsForQuery(production, kScenesOfBoardStrips, {stripBoardUUID, stripBoardUUID});
    if (rows) {
        for (const QStringList& row : *rows) {
            scenes[row.value(0)].append(row.value(1));
        }
    }
    return scenes;
}

QHash<QString, std::vector<SectionElementRows>> elementRowsOfStripsOnStripBoardUUID(
    Production& production, const QString& stripBoardUUID) {
    struct Section {
        qint64 sortOrder = 0;
        SectionElementRows rows;
    };
    QHash<QString, std::vector<Section>> read;
    forEachRowOfQuery(
        production, kElementRowsOfBoardStrips, {stripBoardUUID, stripBoardUUID},
        [&](const Statement& row) {
            std::vector<Section>& sections = read[row.columnText(0)];
            const QString sectionUUID = row.columnText(1);
            if (sections.empty() || sections.back().rows.stripDepartmentUUID != sectionUUID) {
                sections.push_back({row.columnInteger(3), {sectionUUID, row.columnText(2), {}}});
            }
            std::optional<QString> owner;
            if (!row.columnIsNull(4)) {
                owner = row.columnText(4);
            }
            const auto element = getRecordForUUID<Element>(production, row.columnText(5));
            sections.back().rows.rows.push_back({owner, element != nullptr,
                                                 element ? element->title() : QString(),
                                                 row.columnText(6), row.columnInteger(7)});
        });
    QHash<QString, std::vector<SectionElementRows>> rows;
    rows.reserve(read.size());
    for (auto it = read.begin(); it != read.end(); ++it) {
        std::vector<Section>& sections = it.value();
        mergeSort(sections, [](const Section& later, const Section& earlier) {
            return later.sortOrder < earlier.sortOrder;
        });
        std::vector<SectionElementRows>& ordered = rows[it.key()];
        ordered.reserve(sections.size());
        for (Section& section : sections) {
            ordered.push_back(std::move(section.rows));
        }
    }
    return rows;
}

QHash<QString, QStringList> castTextsOfStripsOnStripBoardUUID(Production& production,
                                                              const QString& stripBoardUUID) {
    QHash<QString, std::vector<CharacterPtr>> read;
    forEachRowOfQuery(production, kCastOfBoardStrips, {stripBoardUUID, stripBoardUUID},
                      [&](const Statement& row) {
                          read[row.columnText(0)].push_back(
                              getRecordForUUID<Character>(production, row.columnText(1)));
                      });
    QHash<QString, QStringList> texts;
    texts.reserve(read.size());
    for (auto it = read.begin(); it != read.end(); ++it) {
        std::vector<CharacterPtr>& cast = it.value();
        mergeSort(cast, [](const CharacterPtr& later, const CharacterPtr& earlier) {
            return compareFound(later, earlier, &sortByCharacterNumber) < 0;
        });
        QStringList& lines = texts[it.key()];
        lines.reserve(qsizetype(cast.size()));
        for (const CharacterPtr& character : cast) {
            lines.append(character ? characterNumberName(*character) : QString());
        }
    }
    return texts;
}

QHash<QString, std::vector<StripExtraValues>> extrasOfStripsOnStripBoardUUID(
    Production& production, const QString& stripBoardUUID) {
    QHash<QString, std::vector<StripExtraValues>> extras;
    forEachRowOfQuery(
        production, kExtrasOfBoardStrips, {stripBoardUUID, stripBoardUUID},
        [&](const Statement& row) {
            const auto type = getRecordForUUID<ExtraType>(production, row.columnText(1));
            extras[row.columnText(0)].push_back(
                {type ? type->title() : QString(), row.columnInteger(2), row.columnText(3)});
        });
    for (auto it = extras.begin(); it != extras.end(); ++it) {
        mergeSort(it.value(), [](const StripExtraValues& later, const StripExtraValues& earlier) {
            return QString::compare(later.extraTypeTitle, earlier.extraTypeTitle,
                                    Qt::CaseInsensitive) < 0;
        });
    }
    return extras;
}

QHash<QString, QStringList> noteTextsOfStripsOnStripBoardUUID(Production& production,
                                                              const QString& stripBoardUUID,
                                                              const QString& noteOwnerUUID) {
    RetainedRecords<Note> notes(production);
    retainRecordsFromRows(production, notes.list(), kNoteKeysOfBoardStrips,
                          {noteOwnerUUID, stripBoardUUID, stripBoardUUID});
    QHash<QString, RecordList<Note>> byStrip;
    for (const NotePtr& note : notes) {
        byStrip[note->entityUUID()].push_back(note);
    }
    QHash<QString, QStringList> texts;
    texts.reserve(byStrip.size());
    for (auto it = byStrip.begin(); it != byStrip.end(); ++it) {
        sortWithComparison(it.value(), &sortBySortOrder);
        QStringList& lines = texts[it.key()];
        for (const NotePtr& note : it.value()) {
            lines.append(note->note());
        }
    }
    return texts;
}

std::vector<const ElementRowValues*> visibleElementRows(const Strip& strip,
                                                        const SectionElementRows& section,
                                                        const Participant* user) {
    const ElementRowsSeen seen = elementRowsSeen(strip, user);
    std::vector<const ElementRowValues*> visible;
    const auto take = [&](const std::optional<QString>& owner) {
        for (const ElementRowValues& row : section.rows) {
            if (seen.rows == ElementRowsSeen::Rows::All || row.ownerDepartmentUUID == owner) {
                visible.push_back(&row);
            }
        }
    };
    if (seen.rows == ElementRowsSeen::Rows::All) {
        take(std::nullopt);
    } else if (seen.rows == ElementRowsSeen::Rows::SharedThenOwn) {
        take(QString());
        if (!seen.ownDepartmentUUID.isEmpty()) {
            take(seen.ownDepartmentUUID);
        }
    }
    return visible;
}

QHash<QString, std::vector<SectionElementTitles>> sectionElementTitlesOfStripsOnStripBoardUUID(
    Production& production, const QString& stripBoardUUID, const QString& ownDepartmentUUID) {
    const QHash<QString, std::vector<SectionElementRows>> rows =
        elementRowsOfStripsOnStripBoardUUID(production, stripBoardUUID);
    QHash<QString, std::vector<SectionElementTitles>> titles;
    titles.reserve(rows.size());
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        std::vector<SectionElementTitles> sections;
        for (const SectionElementRows& section : it.value()) {
            SectionElementTitles entry{section.departmentUUID, {}, {}};
            bool seen = false;
            for (const ElementRowValues& row : section.rows) {
                const bool shared = row.ownerDepartmentUUID == QString();
                if (!shared &&
                    (ownDepartmentUUID.isEmpty() || row.ownerDepartmentUUID != ownDepartmentUUID)) {
                    continue;
                }
                seen = true;
                if (row.elementFound) {
                    (shared ? entry.sharedTitles : entry.ownTitles).append(row.elementTitle);
                }
            }
            if (seen) {
                sortTitles(entry.sharedTitles);
                sortTitles(entry.ownTitles);
                sections.push_back(std::move(entry));
            }
        }
        if (!sections.empty()) {
            titles.insert(it.key(), std::move(sections));
        }
    }
    return titles;
}

}  // namespace kestrin
