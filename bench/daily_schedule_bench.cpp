// The daily schedule's two hot paths on one production of 120 shoot days, each day with 30 cast
// rows, 150 crew calls with 180 assignments in 30 departments, 20 additional-crew lines, 40
// department items, 15 extras with 3 call-time groups and 10 cast links each, 40 transport lines
// and 20 applied pay bumps, each against bare SQL measured in the same run:
// - call sheet: a day's rows gathered as the call sheet reads them (finders, sorts, cast and union
//   counts), first one day, then all 120 days with each day's lists given back, against prepared
//   statements reading the same rows and columns in the same order; each day is read under one
//   snapshot of the file, as the printed call sheet and the call-sheet file read it, and the bare
//   side reads each day inside one read transaction (BEGIN ... COMMIT) for the same reason;
// - crew-call cascade: every crew call of the 120 days with its assignments soft-deleted in a
//   published production, against bare UPDATEs and change-log INSERTs of the same rows.
// Prints the ratios (goal: at most 2x each) and whether the daily-schedule caches are empty
// after the call-sheet reads.

#include "bench_production.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/crew/scheduled_additional_crew_repository.h"
#include "kestrin/crew/scheduled_crew_deletion.h"
#include "kestrin/crew/scheduled_department_item_repository.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/scheduled_department_repository.h"
#include "kestrin/crew/scheduled_participant_repository.h"
#include "kestrin/daily_schedule/entity_bump_repository.h"
#include "kestrin/daily_schedule/scheduled_actor_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_actor_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_time_repository.h"
#include "kestrin/daily_schedule/scheduled_transportation_repository.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/schema/new_production_file.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using namespace kestrin;

constexpr int kDays = 120;
// Must be a multiple of kStrips, since each strip takes kCast / kStrips = 6 characters; a
// remainder would leave cast rows without a character number.
constexpr int kCast = 30;
constexpr int kCrewCalls = 150;
constexpr int kDepartments = 30;
constexpr int kSecondAssignments = 30;  // 150 + 30 = 180 assignments
// At most kDepartments, because line l goes to department l of the day.
constexpr int kLines = 20;
constexpr int kItems = 40;
constexpr int kExtras = 15;
constexpr int kGroups = 3;
constexpr int kLinksPerExtra = 10;
constexpr int kTransportLines = 40;
// At most kCast, because bump b is applied to cast row b of the day.
constexpr int kBumps = 20;
constexpr int kStrips = 5;

// Owned by main and filled by buildSchedule. The days hold the shoot-day keys in order, and the
// benchmarks walk that list without asking the file for it.
struct Schedule {
    std::unique_ptr<Production> production;
    QStringList days;
};

// Gives the benchmark functions access to the data; main sets it once the file is built, and it
// does not own what it points to.
Schedule* g_schedule = nullptr;

// Makes predictable keys such as cast-3-7, so that a row can refer to another by kind, day and
// index with no list of keys kept. Rows shared by all days use day 0. The result must stay free of
// the | sign, at which BareCallSheet cuts the key from a row's text.
QString key(const char* kind, int day, int index) {
    return QStringLiteral("%1-%2-%3").arg(QLatin1String(kind)).arg(day).arg(index);
}

// Turns minutes after midnight into a time on a fixed date: 485 gives 08:05, and 1680 wraps round
// to 04:00 on the same date. The padding to two digits makes the order of the texts the order of
// the times, which the bare ORDER BY on time columns relies on.
QString timeText(int minutes) {
    return QStringLiteral("1970-01-01 %1:%2:00")
        .arg((minutes / 60) % 24, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Runs one insert for each row of values.
class Rows {
public:
    // Prepares the insert once for all rows. Columns the SQL does not name take their table
    // defaults.
    Rows(sqlite3* database, const char* sql) : m_statement(database, sql) {}
    // Binds the values from parameter 1 upwards, so their order must be that of the placeholders.
    // SQLite keeps bindings across a reset, so a list that is too short would silently reuse
    // values of the row before.
    void add(const QVariantList& values) {
        int parameter = 1;
        for (const QVariant& value : values) {
            // An int is bound as an integer and everything else as text, so an empty QString also
            // goes through bindText.
            if (value.typeId() == QMetaType::Int) {
                m_statement.bindInteger(parameter++, value.toInt());
            } else {
                m_statement.bindText(parameter++, value.toString());
            }
        }
        m_statement.step();
        // Makes the statement ready for the binds of the next row.
        m_statement.reset();
    }

private:
    Statement m_statement;
};

// Writes the rows shared by all days first (board, departments, titles, people, actors,
// characters, types, bumps), then 911 rows for each day that point to them through key(). The
// inserts bypass the record classes except for the board, whose own key the days need.
void buildSchedule(Schedule& schedule, const QString& path) {
    NewProductionOptions options;
    options.title = QStringLiteral("bench");
    options.creator.firstName = QStringLiteral("Bench");
    options.replaceExistingFile = true;
    schedule.production = createNewProductionFile(path, options);
    Production& production = *schedule.production;
    sqlite3* database = production.database();
    // One transaction spans the whole build, about 109,000 day rows, so there is a single commit
    // at the end.
    Transaction transaction(database);

    StripBoard board;
    board.setTitle(QStringLiteral("Board"));
    requireWritten(board.insertIntoDatabase(production, true));
    Rows departments(
        database, "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder) VALUES (?, ?, ?)");
    Rows titles(database,
                "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, "
                "DepartmentUUID, Title, SortOrder) VALUES (?, ?, ?, ?)");
    for (int d = 0; d < kDepartments; ++d) {
        // 31 is prime and above the 30 departments, so all orders differ and do not follow the
        // insert order: department 4 gets 28, department 5 gets 35 % 31 = 4.
        departments.add({key("dept", 0, d), QStringLiteral("Department %1").arg(d), (d * 7) % 31});
        titles.add({key("title", 0, d), key("dept", 0, d), QStringLiteral("Head"), 1});
        titles.add({key("title2", 0, d), key("dept", 0, d), QStringLiteral("Second"), 2});
    }
    Rows participants(database,
                      "INSERT INTO tblParticipant (ParticipantUUID, FirstName, LastName) VALUES "
                      "(?, ?, ?)");
    for (int p = 0; p < kCrewCalls; ++p) {
        // There are 150 people for 101 last names, so 49 names occur twice: persons 0 and 101 are
        // both Last0, with First0 and First10.
        participants.add({key("person", 0, p), QStringLiteral("First%1").arg(p % 13),
                          QStringLiteral("Last%1").arg((p * 37) % 101)});
    }
    Rows actors(
        database,
        "INSERT INTO tblActor (ActorUUID, FirstName, LastName, SAGFlag) VALUES (?, ?, ?, ?)");
    Rows characters(database,
                    "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, ActorUUID) VALUES "
                    "(?, ?, ?)");
    for (int a = 0; a < kCast; ++a) {
        actors.add({key("actor", 0, a), QStringLiteral("Ann"), QStringLiteral("Cast%1").arg(a), 0});
        // Numbers are stored as text, all different, and need a numeric sort: character 1 has "11"
        // and character 5 has 55 % 47 = "8", which a text sort would put after it.
        characters.add(
            {key("character", 0, a), QString::number((a * 11) % 47), key("actor", 0, a)});
    }
    for (int a = 0; a < kExtras * kLinksPerExtra; ++a) {
        // Every third actor carries the SAG flag, so the flagged count varies by extra: actors 0
        // to 9 of extra 0 include four (0, 3, 6, 9), actors 10 to 19 of extra 1 include three.
        actors.add({key("extra-actor", 0, a), QStringLiteral("Bo"),
                    QStringLiteral("Extra%1").arg((a * 13) % 149), a % 3 == 0 ? 1 : 0});
    }
    Rows extraTypes(database, "INSERT INTO tblExtraType (ExtraTypeUUID, Title) VALUES (?, ?)");
    for (int e = 0; e < kExtras; ++e) {
        // 7 and 15 share no factor, so each extra has a title of its own, out of insert order:
        // extras 1, 2 and 3 become Type 7, Type 14 and Type 6.
        extraTypes.add({key("type", 0, e), QStringLiteral("Type %1").arg((e * 7) % 15)});
    }
    Rows bumps(database,
               "INSERT INTO tblBump (BumpUUID, Title, BumpType, BumpAmount, SortOrder) VALUES "
               "(?, ?, 1, 1.5, ?)");
    for (int b = 0; b < kBumps; ++b) {
        bumps.add({key("bump", 0, b), QStringLiteral("Bump %1").arg(b), (b * 3) % 20});
    }

    Rows days(database,
              "INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID, PhaseDayNumber, "
              "CrewCallTime) VALUES (?, ?, ?, ?)");
    Rows strips(database, "INSERT INTO tblStrip (StripUUID, StripType) VALUES (?, 1)");
    Rows placements(database,
                    "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, "
                    "StripUUID, SortOrder) VALUES (?, ?, ?, ?)");
    Rows stripCharacters(database,
                         "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, "
                         "CharacterUUID) VALUES (?, ?, ?)");
    // Serves two kinds of row in one table: type 1 for the cast and type 2 for the actors behind
    // the extras, so the call sheet must filter by type.
    Rows cast(database,
              "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
              "ShootDayActorType, ReadyTime) VALUES (?, ?, ?, ?, ?)");
    Rows entityBumps(database,
                     "INSERT INTO tblEntityBump (EntityBumpUUID, EntityUUID, BumpUUID, Amount) "
                     "VALUES (?, ?, ?, 2)");
    Rows scheduledDepartments(database,
                              "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, "
                              "StripBoardDayUUID, DepartmentUUID) VALUES (?, ?, ?)");
    Rows crewCalls(database,
                   "INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, "
                   "StripBoardDayUUID, ParticipantUUID) VALUES (?, ?, ?)");
    Rows assignments(
        database,
        "INSERT INTO tblScheduledDepartmentParticipant "
        "(ScheduledDepartmentParticipantUUID, ScheduledDepartmentUUID, "
        "ScheduledParticipantUUID, DepartmentParticipantTitleUUID) VALUES (?, ?, ?, ?)");
    Rows lines(database,
               "INSERT INTO tblScheduledDepartmentAdditionalCrew "
               "(ScheduledDepartmentAdditionalCrewUUID, ScheduledDepartmentUUID, "
               "DepartmentParticipantTitleUUID, Quantity, Source) VALUES (?, ?, ?, 2, 1)");
    Rows items(database,
               "INSERT INTO tblScheduledDepartmentItem (ScheduledDepartmentItemUUID, "
               "ScheduledDepartmentUUID, SpecialEquipmentUUID, SortOrder, Quantity) VALUES "
               "(?, ?, ?, ?, 1)");
    Rows extras(database,
                "INSERT INTO tblScheduledExtra (ScheduledExtraUUID, StripBoardDayUUID, "
                "ExtraTypeUUID) VALUES (?, ?, ?)");
    Rows groups(database,
                "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
                "Quantity, ReadyTime, ReportPickupMinutes, LeaveMinutes) VALUES (?, ?, 5, ?, 30, "
                "15)");
    Rows links(database,
               "INSERT INTO tblScheduledExtraScheduledActor (ScheduledExtraScheduledActorUUID, "
               "ScheduledExtraTimeUUID, ScheduledActorUUID) VALUES (?, ?, ?)");
    Rows transport(database,
                   "INSERT INTO tblScheduledTransportation (ScheduledTransportationUUID, "
                   "StripBoardDayUUID, EntityUUID, Time) VALUES (?, ?, ?, ?)");

    for (int d = 0; d < kDays; ++d) {
        const QString day = key("day", d, 0);
        schedule.days << day;
        // Crew calls move through 06:00 to 10:00 in a cycle of five days; day index 7 gets 360 + 2
        // * 60 minutes, 08:00.
        days.add({day, board.key(), d + 1, timeText(6 * 60 + (d % 5) * 60)});
        for (int s = 0; s < kStrips; ++s) {
            strips.add({key("strip", d, s)});
            placements.add({key("placement", d, s), day, key("strip", d, s), s + 1});
            for (int c = 0; c < kCast / kStrips; ++c) {
                // Strip 2 takes characters 12 to 17. Over the five strips each of the 30
                // characters appears once a day, which gives each cast row exactly one number to
                // find.
                const int character = s * (kCast / kStrips) + c;
                stripCharacters.add({key("strip-character", d, character), key("strip", d, s),
                                     key("character", 0, character)});
            }
        }
        for (int a = 0; a < kCast; ++a) {
            cast.add({key("cast", d, a), day, key("actor", 0, a), 1, timeText(420 + a * 5)});
        }
        for (int b = 0; b < kBumps; ++b) {
            // Cast rows 0 to 19 get one bump each and rows 20 to 29 none, so the bump lookup also
            // meets empty results.
            entityBumps.add({key("entity-bump", d, b), key("cast", d, b), key("bump", 0, b)});
        }
        for (int dep = 0; dep < kDepartments; ++dep) {
            scheduledDepartments.add({key("sd", d, dep), day, key("dept", 0, dep)});
        }
        for (int p = 0; p < kCrewCalls; ++p) {
            crewCalls.add({key("call", d, p), day, key("person", 0, p)});
            // Spreads the calls evenly, five to a department. As 30 is even, those five share
            // their parity and so their title, which leaves their order within the title to the
            // names.
            const int dep = p % kDepartments;
            assignments.add({key("assignment", d, p), key("sd", d, dep), key("call", d, p),
                             key(p % 2 ? "title2" : "title", 0, dep)});
        }
        for (int p = 0; p < kSecondAssignments; ++p) {
            // Gives calls 0 to 29 a second assignment in the next department, call 29 wrapping
            // round to department 0. Each department thus ends with six assignments, and the
            // cascade meets calls with one and with two.
            const int dep = (p + 1) % kDepartments;
            assignments.add({key("assignment2", d, p), key("sd", d, dep), key("call", d, p),
                             key("title2", 0, dep)});
        }
        for (int l = 0; l < kLines; ++l) {
            // The first 20 departments get one line each, the last ten none.
            lines.add({key("line", d, l), key("sd", d, l), key("title", 0, l)});
        }
        for (int i = 0; i < kItems; ++i) {
            // Departments 0 to 9 get two items, the others one. The orders can run against the
            // insert order: department 1 holds item 1 with order 17 and item 31 with 527 % 40 = 7.
            items.add({key("item", d, i), key("sd", d, i % kDepartments), key("equipment", 0, i),
                       (i * 17) % 40});
        }
        for (int e = 0; e < kExtras; ++e) {
            extras.add({key("extra", d, e), day, key("type", 0, e)});
            for (int g = 0; g < kGroups; ++g) {
                // The groups are not always stored in time order: extra 9 gets 14:00, 21:00 and,
                // from 300 + 23 * 60 = 1680 minutes, 04:00, so its third group sorts first.
                groups.add({key("group", d, e * kGroups + g), key("extra", d, e),
                            timeText(300 + ((e + g * 7) % 24) * 60)});
            }
            for (int l = 0; l < kLinksPerExtra; ++l) {
                // Numbers the extra actors through all extras, so each link has its own actor and
                // its own scheduled row: extra 2 takes 20 to 29.
                const int actor = e * kLinksPerExtra + l;
                cast.add(
                    {key("as-extra", d, actor), day, key("extra-actor", 0, actor), 2, QString()});
                // Ten links over three groups fall out as four, three and three. The group index
                // must be built as in the insert above, e * kGroups plus the group's place.
                links.add({key("link", d, actor), key("group", d, e * kGroups + l % kGroups),
                           key("as-extra", d, actor)});
            }
        }
        for (int t = 0; t < kTransportLines; ++t) {
            // The first 20 rides name no entity, the next ten point to cast rows 0 to 9 and the
            // last ten to assignments 0 to 9 of the same day.
            const QString entity = t < 20   ? QString()
                                   : t < 30 ? key("cast", d, t - 20)
                                            : key("assignment", d, t - 30);
            // 97 and 1440 share no factor, so the 40 times all differ and jump about: ride 14
            // leaves at 22:38, ride 15 at 1455 % 1440 = 15 minutes, 00:15.
            transport.add({key("ride", d, t), day, entity, timeText((t * 97) % 1440)});
        }
    }
    transaction.commit();
}

// What the call sheet reads of one day; gives a number that depends on every row read.
qint64 readCallSheetDay(Production& production, const QString& day) {
    // Declared first and so destroyed last: the snapshot covers all reads of the day and is still
    // held while the lists below are given back.
    const ReadSnapshot reading(production.database());
    qint64 seen = 0;
    RetainedRecords<ScheduledActor> cast(production);
    // The type keeps out the 150 rows a day that stand for extras in the same table.
    retainScheduledActorsForStripBoardDayUUIDOfType(production, cast.list(), day, kScheduledCast);
    // Has to run before the sort, which receives nothing but the list and so needs the numbers
    // already set on the rows.
    setLowestCharacterNumbersForStripBoardDayUUID(production, cast.list(), day);
    sortScheduledActorsByCharacterNumber(cast.list());
    for (const auto& row : cast) {
        // Lives for one cast row, so its bumps are given back before the next row is read.
        RetainedRecords<EntityBump> bumps(production);
        retainEntityBumpsForEntityUUID(production, bumps.list(), row->scheduledActorUUID());
        sortEntityBumpsByBumpSortOrder(production, bumps.list());
        seen += row->lowestCharacterNumberInStripBoardDay().size() + row->readyTime().size() +
                static_cast<qint64>(bumps.size());
    }

    // Held to the end of the day's read while the departments are gone through; of these rows only
    // the count enters the result.
    RetainedRecords<ScheduledParticipant> crewCalls(production);
    retainScheduledParticipantsForStripBoardDayUUID(production, crewCalls.list(), day);
    RetainedRecords<ScheduledDepartment> departments(production);
    retainScheduledDepartmentsForStripBoardDayUUID(production, departments.list(), day);
    sortScheduledDepartmentsByDepartmentCallSheetOrder(production, departments.list());
    for (const auto& department : departments) {
        const QString& key = department->scheduledDepartmentUUID();
        RetainedRecords<ScheduledDepartmentParticipant> crew(production);
        retainCrewScheduledDepartmentParticipantsForScheduledDepartmentUUID(production, crew.list(),
                                                                            key);
        sortScheduledDepartmentParticipantsByDepartmentTitleSortOrder(production, crew.list());
        RetainedRecords<ScheduledDepartmentAdditionalCrew> lines(production);
        retainScheduledDepartmentAdditionalCrewsForScheduledDepartmentUUID(production, lines.list(),
                                                                           key);
        sortScheduledDepartmentAdditionalCrewsByTitle(production, lines.list());
        RetainedRecords<ScheduledDepartmentItem> items(production);
        retainScheduledDepartmentItemsForScheduledDepartmentUUID(production, items.list(), key);
        // Items carry their sort order themselves, so a plain comparison is enough and no
        // production is passed, unlike in the sorts above.
        sortWithComparison(items.list(), &sortBySortOrder);
        seen += static_cast<qint64>(crew.size() + lines.size() + items.size());
    }

    RetainedRecords<ScheduledExtra> extras(production);
    retainScheduledExtrasForStripBoardDayUUID(production, extras.list(), day);
    sortScheduledExtrasBySortOrderTitle(production, extras.list());
    for (const auto& extra : extras) {
        const QString& key = extra->scheduledExtraUUID();
        // Two separate counts per extra, where the bare side gets both numbers from one statement.
        seen += totalActorsCastForScheduledExtraUUID(production, key) +
                totalSAGActorsCastForScheduledExtraUUID(production, key);
        RetainedRecords<ScheduledExtraTime> groups(production);
        retainScheduledExtraTimesForScheduledExtraUUID(production, groups.list(), key);
        sortScheduledExtraTimesByReadyTime(production, groups.list());
        for (const auto& group : groups) {
            RetainedRecords<ScheduledExtraScheduledActor> links(production);
            retainScheduledExtraScheduledActorsForScheduledExtraTimeUUID(production, links.list(),
                                                                         group->key());
            sortScheduledExtraScheduledActorsByActorFullName(production, links.list());
            seen += group->reportTime().size() + static_cast<qint64>(links.size());
        }
    }

    RetainedRecords<ScheduledTransportation> transport(production);
    retainAllScheduledTransportationsForStripBoardDayUUID(production, transport.list(), day);
    sortScheduledTransportationsByTime(production, transport.list());
    return seen + static_cast<qint64>(crewCalls.size() + transport.size());
}

// The same rows and columns through prepared statements, ordered by SQL.
class BareCallSheet {
public:
    // Prepares all twelve statements, which is why the benchmarks build this object outside their
    // timed loops. rowsOf binds a single value, so each SQL text must have exactly one
    // placeholder. The statements for cast, departments, extras and groups must also give the
    // row's key as first column, because readRows cuts it out to look up the child rows.
    explicit BareCallSheet(sqlite3* database)
        : m_database(database),
          m_cast(database,
                 "SELECT sa.*, (SELECT c.CharacterNumber FROM tblCharacter c JOIN "
                 "tblStripCharacter sc ON sc.CharacterUUID = c.CharacterUUID JOIN "
                 "tblStripBoardDayStrip p ON p.StripUUID = sc.StripUUID WHERE "
                 "p.StripBoardDayUUID = sa.StripBoardDayUUID AND c.ActorUUID = sa.ActorUUID AND "
                 "p.DeletedFlag = 0 AND sc.DeletedFlag = 0 ORDER BY CAST(c.CharacterNumber AS "
                 "INTEGER) LIMIT 1) AS Number FROM tblScheduledActor sa WHERE "
                 "sa.StripBoardDayUUID = ? AND sa.ShootDayActorType = 1 AND sa.DeletedFlag = 0 "
                 "ORDER BY CAST(Number AS INTEGER)"),
          m_bumps(database,
                  "SELECT eb.*, b.SortOrder FROM tblEntityBump eb LEFT JOIN tblBump b ON "
                  "b.BumpUUID = eb.BumpUUID WHERE eb.EntityUUID = ? AND eb.DeletedFlag = 0 "
                  "ORDER BY b.SortOrder"),
          m_crewCalls(database,
                      "SELECT * FROM tblScheduledParticipant WHERE StripBoardDayUUID = ? AND "
                      "DeletedFlag = 0"),
          m_departments(database,
                        "SELECT sd.*, d.SortOrder FROM tblScheduledDepartment sd LEFT JOIN "
                        "tblDepartment d ON d.DepartmentUUID = sd.DepartmentUUID WHERE "
                        "sd.StripBoardDayUUID = ? AND sd.DeletedFlag = 0 ORDER BY d.SortOrder"),
          m_crew(database,
                 "SELECT a.*, t.SortOrder, p.LastName, p.FirstName FROM "
                 "tblScheduledDepartmentParticipant a LEFT JOIN tblDepartmentParticipantTitle t "
                 "ON t.DepartmentParticipantTitleUUID = a.DepartmentParticipantTitleUUID LEFT "
                 "JOIN tblScheduledParticipant sp ON sp.ScheduledParticipantUUID = "
                 "a.ScheduledParticipantUUID LEFT JOIN tblParticipant p ON p.ParticipantUUID = "
                 "sp.ParticipantUUID WHERE a.ScheduledDepartmentUUID = ? AND "
                 "a.AdditionalCrewFlag = 0 AND a.DeletedFlag = 0 ORDER BY t.SortOrder, "
                 "p.LastName COLLATE NOCASE, p.FirstName COLLATE NOCASE"),
          m_lines(database,
                  "SELECT l.*, t.SortOrder FROM tblScheduledDepartmentAdditionalCrew l LEFT JOIN "
                  "tblDepartmentParticipantTitle t ON t.DepartmentParticipantTitleUUID = "
                  "l.DepartmentParticipantTitleUUID WHERE l.ScheduledDepartmentUUID = ? AND "
                  "l.DeletedFlag = 0 ORDER BY t.SortOrder"),
          m_items(database,
                  "SELECT * FROM tblScheduledDepartmentItem WHERE ScheduledDepartmentUUID = ? AND "
                  "DeletedFlag = 0 ORDER BY SortOrder"),
          m_extras(database,
                   "SELECT e.*, t.Title FROM tblScheduledExtra e LEFT JOIN tblExtraType t ON "
                   "t.ExtraTypeUUID = e.ExtraTypeUUID WHERE e.StripBoardDayUUID = ? AND "
                   "e.DeletedFlag = 0 ORDER BY t.Title COLLATE NOCASE"),
          m_counts(database,
                   "SELECT COUNT(*), SUM(a.SAGFlag = 1 AND sa.DeletedFlag = 0) FROM "
                   "tblScheduledExtraScheduledActor l JOIN tblScheduledExtraTime g ON "
                   "g.ScheduledExtraTimeUUID = l.ScheduledExtraTimeUUID LEFT JOIN "
                   "tblScheduledActor sa ON sa.ScheduledActorUUID = l.ScheduledActorUUID LEFT "
                   "JOIN tblActor a ON a.ActorUUID = sa.ActorUUID WHERE g.ScheduledExtraUUID = ? "
                   "AND g.DeletedFlag = 0 AND l.DeletedFlag = 0"),
          m_groups(database,
                   "SELECT * FROM tblScheduledExtraTime WHERE ScheduledExtraUUID = ? AND "
                   "DeletedFlag = 0 ORDER BY ReadyTime"),
          m_links(database,
                  "SELECT l.*, a.LastName, a.FirstName FROM tblScheduledExtraScheduledActor l "
                  "LEFT JOIN tblScheduledActor sa ON sa.ScheduledActorUUID = l.ScheduledActorUUID "
                  "LEFT JOIN tblActor a ON a.ActorUUID = sa.ActorUUID WHERE "
                  "l.ScheduledExtraTimeUUID = ? AND l.DeletedFlag = 0 ORDER BY a.LastName "
                  "COLLATE NOCASE, a.FirstName COLLATE NOCASE"),
          m_transport(database,
                      "SELECT * FROM tblScheduledTransportation WHERE StripBoardDayUUID = ? AND "
                      "DeletedFlag = 0 ORDER BY Time") {}

    qint64 read(const QString& day) {
        // DEFERRED takes no lock until the first read; from then on the statements share one view
        // of the file until COMMIT. SQLite does not nest BEGIN, so no transaction may be open on
        // this connection when read is called.
        executeStatement(m_database, "BEGIN DEFERRED");
        const qint64 seen = readRows(day);
        executeStatement(m_database, "COMMIT");
        return seen;
    }

private:
    qint64 readRows(const QString& day) {
        qint64 seen = 0;
        // rowsOf collects all rows and resets its statement before it returns, so the child
        // statements can be run again for each parent row without disturbing the loop.
        for (const QString& row : rowsOf(m_cast, day)) {
            seen +=
                row.size() + static_cast<qint64>(rowsOf(m_bumps, row.section(u'|', 0, 0)).size());
        }
        seen += static_cast<qint64>(rowsOf(m_crewCalls, day).size());
        for (const QString& department : rowsOf(m_departments, day)) {
            const QString key = department.section(u'|', 0, 0);
            seen += static_cast<qint64>(rowsOf(m_crew, key).size() + rowsOf(m_lines, key).size() +
                                        rowsOf(m_items, key).size());
        }
        for (const QString& extra : rowsOf(m_extras, day)) {
            const QString key = extra.section(u'|', 0, 0);
            // An aggregate without GROUP BY always gives one row, so front() is valid even for an
            // extra without links. For extra 0 the row is 10|4: ten links, four of them to actors
            // with the SAG flag.
            seen += rowsOf(m_counts, key).front().size();
            for (const QString& group : rowsOf(m_groups, key)) {
                seen += group.size() +
                        static_cast<qint64>(rowsOf(m_links, group.section(u'|', 0, 0)).size());
            }
        }
        return seen + static_cast<qint64>(rowsOf(m_transport, day).size());
    }

    // Every column of every row, as the records read them, joined into one text per row.
    static QStringList rowsOf(Statement& statement, const QString& value) {
        QStringList rows;
        statement.bindText(1, value);
        while (statement.step() == SQLITE_ROW) {
            QStringList columns;
            for (int column = 0; column < statement.columnCount(); ++column) {
                columns << statement.columnText(column);
            }
            // Callers cut this text at the first | to get the key back, so the first column must
            // not contain that sign; in later columns it does no harm.
            rows << columns.join(u'|');
        }
        // The next call binds the same statement again, which SQLite allows only after a reset.
        statement.reset();
        return rows;
    }

    // Not owned; kept for the BEGIN and COMMIT around each day.
    sqlite3* m_database;
    Statement m_cast, m_bumps, m_crewCalls, m_departments, m_crew, m_lines, m_items, m_extras,
        m_counts, m_groups, m_links, m_transport;
};

void CallSheetOneDay(benchmark::State& state) {
    Production& production = *g_schedule->production;
    for (auto _ : state) {
        // Reads the first day over and over; its lists end with each call, so none is carried into
        // the next pass.
        benchmark::DoNotOptimize(readCallSheetDay(production, g_schedule->days.front()));
    }
}

void BareCallSheetOneDay(benchmark::State& state) {
    BareCallSheet bare(g_schedule->production->database());
    for (auto _ : state) {
        benchmark::DoNotOptimize(bare.read(g_schedule->days.front()));
    }
}

void CallSheetAllDays(benchmark::State& state) {
    Production& production = *g_schedule->production;
    for (auto _ : state) {
        qint64 seen = 0;
        for (const QString& day : g_schedule->days) {
            // A day's lists are gone when the call returns, so they do not pile up over the 120
            // days.
            seen += readCallSheetDay(production, day);
        }
        benchmark::DoNotOptimize(seen);
    }
}

void BareCallSheetAllDays(benchmark::State& state) {
    BareCallSheet bare(g_schedule->production->database());
    for (auto _ : state) {
        qint64 seen = 0;
        for (const QString& day : g_schedule->days) {
            seen += bare.read(day);
        }
        benchmark::DoNotOptimize(seen);
    }
}

// Puts the crew back and empties the change log between the timed deletes.
void restoreCrew(sqlite3* database) {
    // Clears the flag on the whole table, which restores the built state because buildSchedule
    // writes no deleted rows.
    executeStatement(database, "UPDATE tblScheduledParticipant SET DeletedFlag = 0");
    executeStatement(database, "UPDATE tblScheduledDepartmentParticipant SET DeletedFlag = 0");
    executeStatement(database, "DELETE FROM tblDataChangeLog");
}

// Measures the library's delete, one call per day. Each pass needs the crew present and the change
// log empty, so both are restored with the timer stopped; the published date is set after that and
// removed at the end, which leaves the production unpublished for whatever runs next.
void CrewCallCascade(benchmark::State& state) {
    Production& production = *g_schedule->production;
    for (auto _ : state) {
        state.PauseTiming();
        restoreCrew(production.database());
        production.setPublishedDate(QStringLiteral("01/09/2020"));
        state.ResumeTiming();
        for (const QString& day : g_schedule->days) {
            // Each day gets a fresh UUID, like the group in the bare version.
            deleteScheduledParticipantsForStripBoardDayUUID(day, stringWithUUID(), production);
        }
        state.PauseTiming();
        production.setPublishedDate(QString());
        // The timer must be running again when the pass ends, since the next pass starts by
        // pausing it.
        state.ResumeTiming();
    }
}

// Does the cascade by hand: for each call of a day it flags the call, then its assignments, and
// writes one log row for each. That makes 150 + 180 = 330 updates and as many inserts a day,
// 39,600 of each in a pass.
void BareCrewCallDeletes(benchmark::State& state) {
    sqlite3* database = g_schedule->production->database();
    Statement calls(database,
                    "SELECT ScheduledParticipantUUID FROM tblScheduledParticipant WHERE "
                    "StripBoardDayUUID = ? AND DeletedFlag = 0");
    Statement assignments(database,
                          "SELECT ScheduledDepartmentParticipantUUID FROM "
                          "tblScheduledDepartmentParticipant WHERE ScheduledParticipantUUID = ? "
                          "AND DeletedFlag = 0");
    Statement deleteCall(database,
                         "UPDATE tblScheduledParticipant SET DeletedFlag = 1 WHERE "
                         "ScheduledParticipantUUID = ?");
    Statement deleteAssignment(database,
                               "UPDATE tblScheduledDepartmentParticipant SET DeletedFlag = 1 "
                               "WHERE ScheduledDepartmentParticipantUUID = ?");
    Statement log(database,
                  "INSERT INTO tblDataChangeLog (ChangeType, TableName, RecordUUID, ColumnName, "
                  "DeleteGroupUUID, UTFDateTime) VALUES ('D', ?, ?, '', ?, ?)");
    // Expects an update whose sole placeholder is the row's key. The update and its log row run
    // inside the day's open transaction, so they are committed together, and both statements are
    // reset for the next row.
    const auto deleteRow = [&](Statement& update, const char* table, const QString& key,
                               const QString& group) {
        update.bindText(1, key);
        update.step();
        update.reset();
        log.bindText(1, QString::fromLatin1(table));
        log.bindText(2, key);
        log.bindText(3, group);
        log.bindText(4, stringWithUTCDateTimeFromDate(QDateTime::currentDateTimeUtc()));
        log.step();
        log.reset();
    };
    for (auto _ : state) {
        state.PauseTiming();
        restoreCrew(database);
        state.ResumeTiming();
        for (const QString& day : g_schedule->days) {
            const QString group = stringWithUUID();
            // IMMEDIATE takes the write lock at once, so the day does not start as a reader and
            // have to upgrade at its first update.
            executeStatement(database, "BEGIN IMMEDIATE");
            QStringList callKeys;
            calls.bindText(1, day);
            // The keys are read out in full before the first update, because SQLite leaves it open
            // what a running SELECT returns once the rows it walks over are changed.
            while (calls.step() == SQLITE_ROW) {
                callKeys << calls.columnText(0);
            }
            calls.reset();
            for (const QString& call : callKeys) {
                deleteRow(deleteCall, "tblScheduledParticipant", call, group);
                QStringList assignmentKeys;
                // Finding assignments after the call has been flagged works because they are
                // looked up by the call's key, which the soft delete leaves alone. Call 0 yields
                // two keys, call 40 one.
                assignments.bindText(1, call);
                while (assignments.step() == SQLITE_ROW) {
                    assignmentKeys << assignments.columnText(0);
                }
                assignments.reset();
                for (const QString& assignment : assignmentKeys) {
                    deleteRow(deleteAssignment, "tblScheduledDepartmentParticipant", assignment,
                              group);
                }
            }
            executeStatement(database, "COMMIT");
        }
    }
}

// Whether the daily-schedule caches hold nothing once the call-sheet lists are given back.
bool scheduleCachesEmpty(Production& production) {
    // These eleven tables are the record types that readCallSheetDay retains; a type added there
    // has to be added here as well, or its leftovers would go unnoticed.
    for (const TableDef* table :
         {&ScheduledActor::tableDef(), &ScheduledParticipant::tableDef(),
          &ScheduledDepartment::tableDef(), &ScheduledDepartmentParticipant::tableDef(),
          &ScheduledDepartmentAdditionalCrew::tableDef(), &ScheduledDepartmentItem::tableDef(),
          &ScheduledExtra::tableDef(), &ScheduledExtraTime::tableDef(),
          &ScheduledExtraScheduledActor::tableDef(), &ScheduledTransportation::tableDef(),
          &EntityBump::tableDef()}) {
        if (!production.cache(*table).isEmpty()) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The call-sheet benchmarks are registered ahead of the cascade pair, which leaves the crew rows
// deleted after its last pass; read after that, the sheets would have no crew.
BENCHMARK(CallSheetOneDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BareCallSheetOneDay)->Unit(benchmark::kMillisecond);
BENCHMARK(CallSheetAllDays)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BareCallSheetAllDays)->Unit(benchmark::kMillisecond)->Iterations(3);
// The count is fixed because the library otherwise picks it from the measured time, which leaves
// out the restoring done with the timer paused.
BENCHMARK(CrewCallCascade)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BareCrewCallDeletes)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Must outlive the production file inside it, hence declared before schedule.
    QTemporaryDir folder;
    Schedule schedule;
    buildSchedule(schedule, folder.filePath(QStringLiteral("schedule.tarvo")));
    g_schedule = &schedule;
    // Each entry names a label, the measured benchmark, its bare counterpart and the goal; the two
    // names must match the registered functions letter for letter.
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"one day's call sheet", "CallSheetOneDay", "BareCallSheetOneDay", 2.0},
         {"120 days' call sheets", "CallSheetAllDays", "BareCallSheetAllDays", 2.0},
         {"crew-call cascade", "CrewCallCascade", "BareCrewCallDeletes", 2.0}});
    // Runs after the benchmarks, when their lists are gone, and before the database is closed, as
    // it still asks the production for its caches.
    std::printf("daily-schedule caches after the call sheets: %s\n",
                scheduleCachesEmpty(*schedule.production) ? "empty" : "NOT EMPTY");
    schedule.production->closeDatabase();
    return 0;
}
