/*
 * Reads what is shown of many strips at once, with queries over the whole set of strips in place
 * of one query per strip. Macros build finder texts in two forms, for the strips on a board and
 * for strips named by key, and private functions take a finder with its bound values, so both
 * forms share one reader. The results are hashes by strip key in which a strip without rows has no
 * entry. Data kept in sections passes through one grouping routine, which depends on the rows
 * arriving strip by strip and section by section.
 */
#include "kestrin/strips/strip_board_strips.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/unit_participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/element.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/note.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip_board.h"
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
    // Built once and kept in a static, so the pointer returned stays valid after the function
    // ends. The placement's columns must come before the strip's, matching the order of the table
    // definitions given to retainRowPairs. The LEFT JOIN keeps a placement whose strip row is
    // missing, which lets the reader notice it; an inner join would hide it.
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
// The keys of the strips asked for, bound as one JSON array of texts.
#define STRIPS_NAMED "(SELECT value FROM json_each(?))"

// The argument is pasted between string literals, so it must itself be a literal holding a
// parenthesised subquery. Sorting by rowid within a strip keeps its scenes in the order their rows
// were filed.
#define SCENES_OF(STRIPS)                                                                 \
    "SELECT StripUUID, SceneUUID FROM tblStripScene WHERE DeletedFlag = 0 AND StripUUID " \
    "IN " STRIPS " ORDER BY StripUUID, rowid"
// The two forms bind differently: the board form takes the board's key twice, the named form takes
// one JSON array. A finder must be paired with the matching helper, stripsOnBoard or stripsNamed.
const FinderText kScenesOfBoardStrips(SCENES_OF(STRIPS_ON_BOARD));
const FinderText kScenesOfNamedStrips(SCENES_OF(STRIPS_NAMED));

// The live rows of the strips' live sections (d, e).
#define ELEMENT_ROWS_IN(STRIPS)                                                               \
    " FROM tblStripDepartment d JOIN tblStripDepartmentElement e ON e.StripDepartmentUUID = " \
    "d.StripDepartmentUUID WHERE d.DeletedFlag = 0 AND e.DeletedFlag = 0 AND d.StripUUID "    \
    "IN " STRIPS
// Each strip's live sections in key-read order, with their live rows in row order.
#define ELEMENT_ROWS_OF(STRIPS)                                                                    \
    "SELECT d.StripUUID, d.StripDepartmentUUID, d.DepartmentUUID, d.SortOrder, e.DepartmentUUID, " \
    "e.ElementUUID, e.CharacterUUID, e.IncludeOnCallSheetFlag" ELEMENT_ROWS_IN(                    \
        STRIPS) " ORDER BY d.StripUUID, d.rowid, e.rowid"
// The reader picks these columns by number: 0 to 3 describe the section and 4 to 7 the element
// row. Adding or moving a column means changing those numbers in elementRowsOfStrips too.
const FinderText kElementRowsOfBoardStrips(ELEMENT_ROWS_OF(STRIPS_ON_BOARD));
const FinderText kElementRowsOfNamedStrips(ELEMENT_ROWS_OF(STRIPS_NAMED));
// The elements of those rows of the strips named, each once.
const FinderText kElementKeysOfNamedStrips(
    "SELECT DISTINCT e.ElementUUID" ELEMENT_ROWS_IN(STRIPS_NAMED));

// Each strip's live sections in key-read order, with their live bookings in row order.
const FinderText kBookingsOfBoardStrips(
    "SELECT d.StripUUID, d.StripDepartmentUUID, d.SortOrder, b.SpecialEquipmentUUID, b.Quantity "
    "FROM tblStripDepartment d "
    "JOIN tblStripDepartmentSpecialEquipment b ON b.StripDepartmentUUID = d.StripDepartmentUUID "
    "WHERE d.DeletedFlag = 0 AND b.DeletedFlag = 0 AND d.StripUUID IN " STRIPS_ON_BOARD
    " ORDER BY d.StripUUID, d.rowid, b.rowid");

// The people the board (bound first) books on the strips' live sections (d, c). The sections are
// walked first (CROSS JOIN keeps that order): the strips' sections come in the order asked for.
#define CREW_IN(STRIPS)                                                                           \
    " FROM tblStripDepartment d CROSS JOIN tblStripBoardStripDepartmentParticipant c ON "         \
    "c.StripDepartmentUUID = d.StripDepartmentUUID WHERE c.StripBoardUUID = ? AND c.DeletedFlag " \
    "= 0 AND d.DeletedFlag = 0 AND d.StripUUID IN " STRIPS
// Each strip's live sections in key-read order, with the people booked on them in row order, so
// no sort is needed.
#define CREW_OF(STRIPS)                                                          \
    "SELECT d.StripUUID, d.StripDepartmentUUID, d.SortOrder, d.DepartmentUUID, " \
    "c.ParticipantUUID" CREW_IN(STRIPS) " ORDER BY d.StripUUID, d.rowid, c.rowid"
// The board's own placeholder stands before those of the strips, so this form binds the board's
// key three times and the named form binds the board's key and then the JSON array.
const FinderText kCrewOfBoardStrips(CREW_OF(STRIPS_ON_BOARD));
const FinderText kCrewOfNamedStrips(CREW_OF(STRIPS_NAMED));
// The people of those bookings of the strips named, each once.
const FinderText kCrewKeysOfNamedStrips("SELECT DISTINCT c.ParticipantUUID" CREW_IN(STRIPS_NAMED));

const FinderText kCastOfBoardStrips(
    "SELECT StripUUID, CharacterUUID FROM tblStripCharacter WHERE DeletedFlag = 0 AND StripUUID "
    "IN " STRIPS_ON_BOARD " ORDER BY StripUUID, rowid");
#define EXTRAS_OF(STRIPS)                                                                \
    "SELECT StripUUID, ExtraTypeUUID, QuantityRequired, Notes FROM tblStripExtra WHERE " \
    "DeletedFlag = 0 AND StripUUID IN " STRIPS " ORDER BY StripUUID, rowid"
const FinderText kExtrasOfBoardStrips(EXTRAS_OF(STRIPS_ON_BOARD));
const FinderText kExtrasOfNamedStrips(EXTRAS_OF(STRIPS_NAMED));
// This finder leaves out deleted notes in its own text, which the seen-note finders below do not
// do. A private note is found when its owner is the key bound first.
const FinderText kNoteKeysOfBoardStrips(
    "SELECT NoteUUID FROM tblNote WHERE DeletedFlag = 0 AND (PrivateFlag = 0 OR (PrivateFlag = 1 "
    "AND NoteOwnerUUID = ?)) AND EntityUUID IN " STRIPS_ON_BOARD " ORDER BY EntityUUID, rowid");
// The notes retainNotesForEntityUUIDNoteOwnerUUID finds of a strip, for every strip.
#define SEEN_NOTE_KEYS_OF(STRIPS)                                                                \
    "SELECT NoteUUID FROM tblNote WHERE (PrivateFlag = 0 OR (PrivateFlag = 1 AND NoteOwnerUUID " \
    "= ?)) AND EntityUUID IN " STRIPS " ORDER BY EntityUUID, rowid"
const FinderText kSeenNoteKeysOfBoardStrips(SEEN_NOTE_KEYS_OF(STRIPS_ON_BOARD));
const FinderText kSeenNoteKeysOfNamedStrips(SEEN_NOTE_KEYS_OF(STRIPS_NAMED));

#undef SCENES_OF
#undef ELEMENT_ROWS_IN
#undef ELEMENT_ROWS_OF
#undef CREW_IN
#undef CREW_OF
#undef EXTRAS_OF
#undef SEEN_NOTE_KEYS_OF
#undef STRIPS_NAMED
#undef STRIPS_ON_BOARD

// One section of a strip as read: its key, its SortOrder and its rows.
template <class Rows>
struct ReadSection {
    QString stripDepartmentUUID;
    qint64 sortOrder = 0;
    Rows rows;
};

// Each strip's sections as the query gives them (ordered by the strip's key, in column 0; the
// section's in column 1 and its SortOrder in `sortOrderColumn`, the rows of one section after one
// another): `start` makes a section's rows from its first row, `add` adds each row to them. Each
// strip's sections are then put in SortOrder, sections of one order kept as read, and handed to
// `take` with the strip's key.
template <class Rows, class Start, class Add, class Take>
void readSectionsInSortOrder(Production& production, const FinderText& finder,
                             const QVariantList& values, int sortOrderColumn, Start start, Add add,
                             Take take) {
    // The rows come strip by strip: each strip's sections are gathered until the strip changes.
    std::vector<std::pair<QString, std::vector<ReadSection<Rows>>>> read;
    // Compares a row with the last strip and section gathered and no further back. Rows A/s1,
    // A/s1, A/s2, B/s3 give strip A with two sections and strip B with one. If a query lost its
    // ORDER BY, a strip could turn up twice here and `take` would be called twice for it.
    forEachRowOfQuery(production, finder, values, [&](const Statement& row) {
        const QString stripUUID = row.columnText(0);
        if (read.empty() || read.back().first != stripUUID) {
            read.emplace_back(stripUUID, std::vector<ReadSection<Rows>>());
        }
        std::vector<ReadSection<Rows>>& sections = read.back().second;
        const QString sectionUUID = row.columnText(1);
        if (sections.empty() || sections.back().stripDepartmentUUID != sectionUUID) {
            // The section's SortOrder and its starting values come from its first row; later rows
            // of the section add to Rows alone.
            sections.push_back({sectionUUID, row.columnInteger(sortOrderColumn), start(row)});
        }
        // The first row of a section goes through here as well, so `start` must not add that row's
        // own entry.
        add(sections.back().rows, row);
    });
    for (auto& [stripUUID, sections] : read) {
        // The comparison answers true when the later section must move ahead, so it has to be
        // strict: SortOrders 2, 1, 2 become 1, 2, 2 with the two equal sections still as read.
        // Answering true for equal values would swap them.
        mergeSort(sections, [](const ReadSection<Rows>& later, const ReadSection<Rows>& earlier) {
            return later.sortOrder < earlier.sortOrder;
        });
        // Called after the whole query has been read, and the sections are passed by reference, so
        // `take` may move their rows out.
        take(stripUUID, sections);
    }
}

// The values that bind STRIPS_ON_BOARD, and those that bind STRIPS_NAMED.
QVariantList stripsOnBoard(const QString& stripBoardUUID) {
    return {stripBoardUUID, stripBoardUUID};
}
// Binding the whole list as one value keeps the statement text the same for two strips or two
// hundred.
QVariantList stripsNamed(const QStringList& stripUUIDs) {
    return {repository_detail::jsonArrayOfTexts(stripUUIDs)};
}

// The finder's values: `first`, then those of the strips asked about.
QVariantList valuesBefore(const QString& first, QVariantList strips) {
    // The list was passed by value, so the caller's copy is unchanged. Values bind by position,
    // hence the leading one must belong to the first placeholder of the finder.
    strips.prepend(first);
    return strips;
}

// Holds the records of the keys the finder gives, read in one statement, so that the look-ups of
// each row that follow find them held rather than reading them one by one.
template <class R>
void holdRecordsOfKeys(Production& production, RetainedRecords<R>& held, const FinderText& finder,
                       const QVariantList& values) {
    // When the key query fails nothing is held, and the later look-ups still work, one record at a
    // time. The held list belongs to the caller and must outlive the reading it is meant to speed
    // up.
    if (const auto keys = textsForQuery(production, finder, values)) {
        retainRecordsForKeys(production, held.list(), *keys);
    }
}

void sortTitles(QStringList& titles) {
    // Stable, so titles that differ in case alone keep the order in which they were read.
    std::stable_sort(titles.begin(), titles.end(), [](const QString& first, const QString& second) {
        return QString::compare(first, second, Qt::CaseInsensitive) < 0;
    });
}

}  // namespace

// Fills both lists from one query and answers whether some live placement points at a strip that
// is deleted or gone. With rows P1 and S1, P2 without a live strip, P3 and S3, the strip S1 clears
// P1, P2 is still waiting when P3 arrives and sets the flag, and S3 clears P3, so the answer is
// true.
bool retainPlacementsAndStripsOnStripBoardUUID(Production& production,
                                               RecordList<StripBoardDayStrip>& placements,
                                               RecordList<Strip>& strips,
                                               const QString& stripBoardUUID) {
    repository_detail::RetainInto<StripBoardDayStrip> intoPlacements(placements);
    repository_detail::RetainInto<Strip> intoStrips(strips);
    // A row hands over its live placement before its live strip. A strip that is deleted or gone
    // is live in no row, so a placement still waiting when the next placement (or the end) comes
    // places none.
    const StripBoardDayStrip* waiting = nullptr;
    bool placesGoneStrip = false;
    repository_detail::retainRowPairs(
        production, StripBoardDayStrip::tableDef(), Strip::tableDef(),
        Query::catalogueText(placementsWithStripsOnBoardSql(), {stripBoardUUID, stripBoardUUID}),
        [&](const RecordPtr& placement) {
            placesGoneStrip = placesGoneStrip || waiting;
            // The cast relies on StripBoardDayStrip's table definition being the first one passed
            // above, which makes this callback receive placements.
            waiting = static_cast<const StripBoardDayStrip*>(placement.get());
            intoPlacements(placement);
        },
        [&](const RecordPtr& strip) {
            // Matching on the key means that the placement's own strip settles it, and no other
            // strip does.
            if (waiting && waiting->stripUUID() == strip->key()) {
                waiting = nullptr;
            }
            intoStrips(strip);
        });
    // A gone strip on the last row has no following placement to reveal it, so the one still
    // waiting counts as well.
    return placesGoneStrip || waiting;
}

void retainStripsOnStripBoardUUID(Production& production, RecordList<Strip>& list,
                                  const QString& stripBoardUUID) {
    // The placements are read as the way to the strips and are held just for the length of this
    // call; whether a strip was gone is not passed on.
    RetainedRecords<StripBoardDayStrip> placements(production);
    retainPlacementsAndStripsOnStripBoardUUID(production, placements.list(), list, stripBoardUUID);
}

namespace {

// Maps a strip to its scene keys in the finder's row order. A failed query gives the same empty
// hash as strips without scenes.
QHash<QString, QStringList> sceneUUIDsOfStrips(Production& production, const FinderText& finder,
                                               const QVariantList& values) {
    QHash<QString, QStringList> scenes;
    const auto rows = rowsForQuery(production, finder, values);
    if (rows) {
        for (const QStringList& row : *rows) {
            scenes[row.value(0)].append(row.value(1));
        }
    }
    return scenes;
}

QHash<QString, std::vector<SectionElementRows>> elementRowsOfStrips(Production& production,
                                                                    const FinderText& finder,
                                                                    const QVariantList& values) {
    QHash<QString, std::vector<SectionElementRows>> rows;
    // The SortOrder is in column 3 here, because the section's department key takes column 2; the
    // booking and crew queries have it in column 2.
    readSectionsInSortOrder<SectionElementRows>(
        production, finder, values, 3,
        [](const Statement& row) {
            return SectionElementRows{row.columnText(1), row.columnText(2), {}};
        },
        [&](SectionElementRows& section, const Statement& row) {
            // A NULL owner stays apart from an empty one. An empty owner marks a row shared by
            // departments, while a NULL owner matches neither the shared nor the own rows further
            // down.
            std::optional<QString> owner;
            if (!row.columnIsNull(4)) {
                owner = row.columnText(4);
            }
            // A row whose element cannot be found is kept with an empty title and elementFound
            // false, so the section still shows that it has a row.
            const auto element = getRecordForUUID<Element>(production, row.columnText(5));
            section.rows.push_back({owner, element != nullptr,
                                    element ? element->title() : QString(), row.columnText(6),
                                    row.columnInteger(7)});
        },
        [&](const QString& stripUUID, std::vector<ReadSection<SectionElementRows>>& sections) {
            // The sections arrive already sorted, so moving their rows across in turn keeps the
            // SortOrder; their ReadSection wrappers are not used again.
            std::vector<SectionElementRows>& ordered = rows[stripUUID];
            ordered.reserve(sections.size());
            for (auto& section : sections) {
                ordered.push_back(std::move(section.rows));
            }
        });
    return rows;
}

}  // namespace

QHash<QString, QStringList> sceneUUIDsOfStripsOnStripBoardUUID(Production& production,
                                                               const QString& stripBoardUUID) {
    return sceneUUIDsOfStrips(production, kScenesOfBoardStrips, stripsOnBoard(stripBoardUUID));
}

QHash<QString, QStringList> sceneUUIDsOfStripUUIDs(Production& production,
                                                   const QStringList& stripUUIDs) {
    return sceneUUIDsOfStrips(production, kScenesOfNamedStrips, stripsNamed(stripUUIDs));
}

QHash<QString, std::vector<SectionElementRows>> elementRowsOfStripsOnStripBoardUUID(
    Production& production, const QString& stripBoardUUID) {
    return elementRowsOfStrips(production, kElementRowsOfBoardStrips,
                               stripsOnBoard(stripBoardUUID));
}

// Gives a strip's bookings as one flat list: sections follow one another in SortOrder, with the
// bookings inside a section in row order. The list no longer shows where one section ends and the
// next begins.
QHash<QString, std::vector<StripBookingValues>> specialEquipmentBookingsOfStripsOnStripBoardUUID(
    Production& production, const QString& stripBoardUUID) {
    using Bookings = std::vector<StripBookingValues>;
    QHash<QString, Bookings> bookings;
    readSectionsInSortOrder<Bookings>(
        production, kBookingsOfBoardStrips, {stripBoardUUID, stripBoardUUID}, 2,
        [](const Statement&) { return Bookings(); },
        [](Bookings& section, const Statement& row) {
            section.push_back({row.columnText(3), row.columnInteger(4)});
        },
        [&](const QString& stripUUID, std::vector<ReadSection<Bookings>>& sections) {
            Bookings& ordered = bookings[stripUUID];
            for (const auto& section : sections) {
                ordered.insert(ordered.end(), section.rows.begin(), section.rows.end());
            }
        });
    return bookings;
}

namespace {

QHash<QString, QStringList> crewNamesOfStrips(Production& production, const FinderText& finder,
                                              const QString& stripBoardUUID,
                                              const QVariantList& strips) {
    struct Crew {
        QString departmentUUID;
        std::vector<QString> participantUUIDs;
    };
    // Each person's place in the board's unit and a department, and what the sort compares of it,
    // looked up once per person and department rather than once per comparison.
    const auto board = getRecordForUUID<StripBoard>(production, stripBoardUUID);
    QHash<QString, std::optional<MembershipOrder>> places;
    const auto placeOf = [&](const QString& participantUUID, const QString& departmentUUID) {
        // The separator keeps pairs apart that would otherwise join to the same text, such as "ab"
        // with "c" and "a" with "bc".
        const QString key = participantUUID + QLatin1Char('|') + departmentUUID;
        auto found = places.constFind(key);
        // A person without a place is stored as an empty optional, so that answer is remembered
        // too and the look-up is not repeated.
        if (found == places.constEnd()) {
            // Without the board there is no unit to look in, so nobody has a place and the people
            // of a section stay in row order.
            const UnitParticipantPtr place =
                board ? getUnitParticipantForParticipantUUIDForUnitUUIDForDepartmentUUID(
                            production, participantUUID, board->unitUUID(), departmentUUID)
                      : nullptr;
            found =
                places.insert(key, place ? std::optional(membershipOrder(*place)) : std::nullopt);
        }
        return found.value();
    };
    QHash<QString, QStringList> names;
    // The board's key goes in front of the strips' values because the crew queries bind it first.
    readSectionsInSortOrder<Crew>(
        production, finder, valuesBefore(stripBoardUUID, strips), 2,
        [](const Statement& row) {
            return Crew{row.columnText(3), {}};
        },
        [](Crew& section, const Statement& row) {
            section.participantUUIDs.push_back(row.columnText(4));
        },
        [&](const QString& stripUUID, std::vector<ReadSection<Crew>>& sections) {
            QStringList strip;
            for (auto& section : sections) {
                using Placed = std::pair<std::optional<MembershipOrder>, const QString*>;
                // Pairs the sort values with pointers to the keys instead of copies. The pointers
                // stay valid because the section's key list is not changed while this vector is in
                // use.
                std::vector<Placed> people;
                people.reserve(section.rows.participantUUIDs.size());
                for (const QString& participantUUID : section.rows.participantUUIDs) {
                    people.emplace_back(placeOf(participantUUID, section.rows.departmentUUID),
                                        &participantUUID);
                }
                // People with a place in the unit go before those without one, and two without a
                // place count as equal and stay as read. For example X without a place, then B
                // placed second and A placed first, come out as A, B, X.
                mergeSort(people, [](const Placed& later, const Placed& earlier) {
                    if (!later.first || !earlier.first) {
                        return later.first && !earlier.first;
                    }
                    return compareMembershipOrders(*later.first, *earlier.first) < 0;
                });
                for (const Placed& placed : people) {
                    // A key with no participant record adds no name. Names are not made unique, so
                    // a person booked in two sections of the strip is listed twice.
                    if (const auto person =
                            getRecordForUUID<Participant>(production, *placed.second)) {
                        strip.append(fullName(*person));
                    }
                }
            }
            // A strip whose people were all missing gets no entry, the same as a strip without
            // crew.
            if (!strip.isEmpty()) {
                names.insert(stripUUID, strip);
            }
        });
    return names;
}

}  // namespace

QHash<QString, QStringList> crewNamesOfStripsOnStripBoardUUID(Production& production,
                                                              const QString& stripBoardUUID) {
    return crewNamesOfStrips(production, kCrewOfBoardStrips, stripBoardUUID,
                             stripsOnBoard(stripBoardUUID));
}

QHash<QString, QStringList> crewNamesOfStripUUIDsOnStripBoardUUID(Production& production,
                                                                  const QStringList& stripUUIDs,
                                                                  const QString& stripBoardUUID) {
    // Declared here so that the people stay held until the names have been built; a holder inside
    // a narrower scope would give them up before the look-ups that need them.
    RetainedRecords<Participant> people(production);
    holdRecordsOfKeys(production, people, kCrewKeysOfNamedStrips,
                      valuesBefore(stripBoardUUID, stripsNamed(stripUUIDs)));
    return crewNamesOfStrips(production, kCrewOfNamedStrips, stripBoardUUID,
                             stripsNamed(stripUUIDs));
}

// Gives one line per cast row of a strip, in the order of sortByCharacterNumber. The characters
// are looked up once while reading, so the sort works on records already in hand.
QHash<QString, QStringList> castTextsOfStripsOnStripBoardUUID(Production& production,
                                                              const QString& stripBoardUUID) {
    QHash<QString, std::vector<CharacterPtr>> read;
    forEachRowOfQuery(production, kCastOfBoardStrips, {stripBoardUUID, stripBoardUUID},
                      [&](const Statement& row) {
                          // The result of the look-up is stored even when it is null, which keeps
                          // a place for a character that is not found.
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
            // A null character gives an empty line, so three cast rows with one missing character
            // still give three lines.
            lines.append(character ? characterNumberName(*character) : QString());
        }
    }
    return texts;
}

namespace {

// Gives the extras of a strip sorted by title without regard to case; extras of equal title stay
// in row order.
QHash<QString, std::vector<StripExtraValues>> extrasOfStrips(Production& production,
                                                             const FinderText& finder,
                                                             const QVariantList& values) {
    QHash<QString, std::vector<StripExtraValues>> extras;
    forEachRowOfQuery(production, finder, values, [&](const Statement& row) {
        const auto type = getRecordForUUID<ExtraType>(production, row.columnText(1));
        // An extra whose type is not found keeps its quantity and notes under an empty title, and
        // the empty title sorts first: "Waiters", "" and "police" become "", "police", "Waiters".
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

// The texts of the notes the finder gives for the board's strips, by strip, each strip's in the
// order `compare` puts them.
QHash<QString, QStringList> noteTextsOfStrips(Production& production, const FinderText& finder,
                                              const QString& noteOwnerUUID,
                                              const QVariantList& strips,
                                              int (*compare)(const Note&, const Note&)) {
    // Holds the notes for the whole call, while they are grouped, sorted and read.
    RetainedRecords<Note> notes(production);
    // The owner's key is bound before the strips' values because the privacy test stands first in
    // the note finders; the board form therefore binds owner, board, board.
    retainRecordsFromRows(production, notes.list(), finder, valuesBefore(noteOwnerUUID, strips));
    QHash<QString, RecordList<Note>> byStrip;
    for (const NotePtr& note : notes) {
        byStrip[note->entityUUID()].push_back(note);
    }
    QHash<QString, QStringList> texts;
    texts.reserve(byStrip.size());
    for (auto it = byStrip.begin(); it != byStrip.end(); ++it) {
        // Sorting happens after grouping, so the comparison is made between notes of one strip and
        // the rows' original order matters just for ties.
        sortWithComparison(it.value(), compare);
        QStringList& lines = texts[it.key()];
        for (const NotePtr& note : it.value()) {
            lines.append(note->note());
        }
    }
    return texts;
}

}  // namespace

QHash<QString, std::vector<StripExtraValues>> extrasOfStripsOnStripBoardUUID(
    Production& production, const QString& stripBoardUUID) {
    return extrasOfStrips(production, kExtrasOfBoardStrips, stripsOnBoard(stripBoardUUID));
}

QHash<QString, std::vector<StripExtraValues>> extrasOfStripUUIDs(Production& production,
                                                                 const QStringList& stripUUIDs) {
    return extrasOfStrips(production, kExtrasOfNamedStrips, stripsNamed(stripUUIDs));
}

// Differs from the seen-note functions below in two ways: its finder leaves out deleted notes
// itself, and the texts come in SortOrder rather than by sortByCreatedDateNote.
QHash<QString, QStringList> noteTextsOfStripsOnStripBoardUUID(Production& production,
                                                              const QString& stripBoardUUID,
                                                              const QString& noteOwnerUUID) {
    return noteTextsOfStrips(production, kNoteKeysOfBoardStrips, noteOwnerUUID,
                             stripsOnBoard(stripBoardUUID), &sortBySortOrder);
}

QHash<QString, QStringList> seenNoteTextsOfStripsOnStripBoardUUID(Production& production,
                                                                  const QString& stripBoardUUID,
                                                                  const QString& noteOwnerUUID) {
    return noteTextsOfStrips(production, kSeenNoteKeysOfBoardStrips, noteOwnerUUID,
                             stripsOnBoard(stripBoardUUID), &sortByCreatedDateNote);
}

// The counterpart of the board form for strips named by key; both use the same comparison, so a
// strip's notes are ordered alike whichever way it was asked for.
QHash<QString, QStringList> seenNoteTextsOfStripUUIDs(Production& production,
                                                      const QStringList& stripUUIDs,
                                                      const QString& noteOwnerUUID) {
    return noteTextsOfStrips(production, kSeenNoteKeysOfNamedStrips, noteOwnerUUID,
                             stripsNamed(stripUUIDs), &sortByCreatedDateNote);
}

// Returns pointers into section.rows, not copies, so the section must outlive the result and its
// rows must not be changed meanwhile. A kind of visibility that is neither All nor SharedThenOwn
// gives an empty list.
std::vector<const ElementRowValues*> visibleElementRows(const Strip& strip,
                                                        const SectionElementRows& section,
                                                        const Participant* user) {
    const ElementRowsSeen seen = elementRowsSeen(strip, user);
    std::vector<const ElementRowValues*> visible;
    // Adds the rows of one owner in row order; when the user sees all rows the owner is ignored,
    // which is why the All case can pass an empty optional.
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
        // Shared rows come first as a block. With owners "", D1, "", D2 and own department D1, the
        // result is the first row, the third and then the second; the D2 row is left out.
        take(QString());
        // Without this test an empty own department would match the shared rows again and list
        // them twice.
        if (!seen.ownDepartmentUUID.isEmpty()) {
            take(seen.ownDepartmentUUID);
        }
    }
    return visible;
}

namespace {

// The titles a user of the department sees of each strip's element rows.
QHash<QString, std::vector<SectionElementTitles>> sectionElementTitlesOfRows(
    const QHash<QString, std::vector<SectionElementRows>>& rows, const QString& ownDepartmentUUID) {
    QHash<QString, std::vector<SectionElementTitles>> titles;
    titles.reserve(rows.size());
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        std::vector<SectionElementTitles> sections;
        for (const SectionElementRows& section : it.value()) {
            SectionElementTitles entry{section.departmentUUID, {}, {}};
            bool seen = false;
            for (const ElementRowValues& row : section.rows) {
                // True for an owner that is present and empty. A NULL owner compares unequal, so
                // such a row is not shared, and it is not the department's own either.
                const bool shared = row.ownerDepartmentUUID == QString();
                // For own department D1, rows owned by "" and D1 pass and a row owned by D2 is
                // skipped. With no own department, the shared rows alone remain.
                if (!shared &&
                    (ownDepartmentUUID.isEmpty() || row.ownerDepartmentUUID != ownDepartmentUUID)) {
                    continue;
                }
                // Set before the element is checked, so a section whose visible rows have lost
                // their elements is still listed, with empty title lists.
                seen = true;
                if (row.elementFound) {
                    (shared ? entry.sharedTitles : entry.ownTitles).append(row.elementTitle);
                }
            }
            // A section with nothing visible to this department is dropped altogether, so its
            // presence is not shown by an empty entry.
            if (seen) {
                sortTitles(entry.sharedTitles);
                sortTitles(entry.ownTitles);
                sections.push_back(std::move(entry));
            }
        }
        // A strip left without sections gets no entry, so a reader of the hash must allow for a
        // missing key.
        if (!sections.empty()) {
            titles.insert(it.key(), std::move(sections));
        }
    }
    return titles;
}

}  // namespace

// Reads the rows of the whole board and then filters them for one department; the filter works on
// the values already read and runs no further query.
QHash<QString, std::vector<SectionElementTitles>> sectionElementTitlesOfStripsOnStripBoardUUID(
    Production& production, const QString& stripBoardUUID, const QString& ownDepartmentUUID) {
    return sectionElementTitlesOfRows(
        elementRowsOfStripsOnStripBoardUUID(production, stripBoardUUID), ownDepartmentUUID);
}

QHash<QString, std::vector<SectionElementTitles>> sectionElementTitlesOfStripUUIDs(
    Production& production, const QStringList& stripUUIDs, const QString& ownDepartmentUUID) {
    // The elements are held until the titles have been built, so the look-up made for an element
    // row finds its record already read.
    RetainedRecords<Element> elements(production);
    holdRecordsOfKeys(production, elements, kElementKeysOfNamedStrips, stripsNamed(stripUUIDs));
    return sectionElementTitlesOfRows(
        elementRowsOfStrips(production, kElementRowsOfNamedStrips, stripsNamed(stripUUIDs)),
        ownDepartmentUUID);
}

}  // namespace kestrin
