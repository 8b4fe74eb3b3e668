// The strips data on a production of 2,000 scenes and 1,500 strips on three boards, each operation
// against bare SQL of the same reads and writes in one transaction on the same file in the same
// run: deleting a strip with its children placed on three days of two boards, duplicating a strip
// with its children, and loading the unscheduled strips of the file owner against a bare SELECT of
// the same rows. The bare side prepares each statement once and keeps it for the run, as the
// data layer keeps its queries. Prints the three ratios (goal: at most 2x each).

#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/participant.h"
#include "kestrin/schema/new_production_file.h"
#include "kestrin/strips/strip_deletion.h"
#include "kestrin/strips/strip_duplication.h"
#include "kestrin/strips/unscheduled_strips.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <unordered_map>

namespace {

using namespace kestrin;

// The sizes depend on each other. Strip number index is linked to scenes.at(index), so there must
// be at least as many scenes as strips. addStripWithChildren uses scene 7, the first two boards
// and their days at positions 3 and 4, so it needs 8 scenes, 2 boards and 5 days per board.
constexpr int kScenes = 2000;
constexpr int kStrips = 1500;
constexpr int kBoards = 3;
constexpr int kDaysPerBoard = 50;

// Holds the open production and the keys that buildFile collects while filling it. Keys are kept
// in insertion order, so a position in a list stands for a known row: scenes.at(7) is the scene
// numbered 8, and days[1][3] is day 4 of the second board.
struct File {
    std::unique_ptr<Production> production;
    QString phaseUUID;
    QStringList boards;
    QStringList scenes;
    QList<QStringList> days;  // per board, in day order
    QString source;           // the strip that is duplicated
};

// Points at the File that lives in main. buildFile sets it before its first insert, because
// database() and every helper that prepares a statement go through it.
File* g_file = nullptr;
// The bare side's statements by their text, each prepared on its first use.
std::unordered_map<const char*, Statement> g_statements;

// Dereferences g_file and its production without a check, so it may be called only after buildFile
// has set both.
sqlite3* database() {
    return g_file->production->database();
}

// The statement of the text, prepared once and reset for its next use.
Statement& kept(const char* sql) {
    // The map key is the address of the literal, not its characters. A call site in a loop finds
    // its statement again, while the same text written at two places may be prepared twice.
    // References into an unordered_map survive later insertions, so a caller can hold one
    // statement while asking for another.
    const auto [found, added] = g_statements.try_emplace(sql);
    if (added) {
        found->second.prepare(database(), sql);
    } else {
        // SQLite refuses new bindings on a statement that has been stepped and not reset. The
        // reset also ends a read still in progress, so asking for the same literal inside a loop
        // over its rows would restart that loop.
        found->second.reset();
    }
    return found->second;
}

// Runs one write with text values bound in order.
void run(const char* sql, const QStringList& values) {
    Statement& statement = kept(sql);
    // Parameters count from 1 and the list from 0, so values[0] goes to the first question mark.
    // The list must hold one value per question mark, because a reused statement keeps its earlier
    // binding for a parameter that is not bound again.
    for (int i = 0; i < values.size(); ++i) {
        statement.bindText(i + 1, values[i]);
    }
    statement.step();
}

// Makes the key itself and puts it before the other values, so the key column must come first in
// the INSERT. For {title, phase} the bindings are 1 = new key, 2 = title, 3 = phase. Numbers are
// passed as text too, and SQLite converts them where the column has integer affinity.
QString insertRow(const char* sql, QStringList values) {
    const QString key = stringWithUUID();
    values.prepend(key);
    run(sql, values);
    return key;
}

// A scene strip with a child of every kind: two characters, two extras, two script parts with a
// selection each, three departments each with two elements, additional crew, a note and crew on
// boards A and B; placed on two days of board A and one of board B.
QString addStripWithChildren(const QString& title) {
    // One call writes 35 rows: the strip, its scene link, 8 rows in the loop of two (4 per pass),
    // 21 in the loop of three (7 per pass), the strip's own note and 3 placements. Both delete
    // benchmarks build their strips here, so a change to the children changes both sides alike.
    const QString strip = insertRow(
        "INSERT INTO tblStrip (StripUUID, Title, StripType, PhaseUUID) VALUES (?, ?, 1, ?)",
        {title, g_file->phaseUUID});
    // Position 7 is the scene numbered 8. The strip that buildFile inserts at index 7 is linked to
    // the same scene, so this scene has more than one strip.
    insertRow(
        "INSERT INTO tblStripScene (StripSceneUUID, StripUUID, SceneUUID, SceneSortOrder) "
        "VALUES (?, ?, ?, 1)",
        {strip, g_file->scenes.at(7)});
    for (int i = 0; i < 2; ++i) {
        insertRow("INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID) VALUES (?, ?)",
                  {strip});
        insertRow("INSERT INTO tblStripExtra (StripExtraUUID, StripUUID) VALUES (?, ?)", {strip});
        // The key is kept because the selection hangs on the script part and not on the strip. The
        // bare delete and the bare copy therefore need a nested query per part to reach it.
        const QString part = insertRow(
            "INSERT INTO tblStripScriptPart (StripScriptPartUUID, StripUUID) VALUES (?, ?)",
            {strip});
        insertRow(
            "INSERT INTO tblStripScriptPartSelection (StripScriptPartSelectionUUID, "
            "StripScriptPartUUID, SelectedText) VALUES (?, ?, 'text')",
            {part});
    }
    for (int i = 0; i < 3; ++i) {
        const QString section = insertRow(
            "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID) VALUES (?, ?)",
            {strip});
        for (int j = 0; j < 2; ++j) {
            insertRow(
                "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, "
                "StripDepartmentUUID) VALUES (?, ?)",
                {section});
        }
        insertRow(
            "INSERT INTO tblStripDepartmentAdditionalCrew "
            "(StripDepartmentAdditionalCrewUUID, StripDepartmentUUID) VALUES (?, ?)",
            {section});
        insertRow("INSERT INTO tblNote (NoteUUID, EntityUUID) VALUES (?, ?)", {section});
        // Crew is stored per board and department. Each department gets a row for the first two
        // boards, 6 rows in all, of which a copy made for one board takes 3.
        for (int board = 0; board < 2; ++board) {
            insertRow(
                "INSERT INTO tblStripBoardStripDepartmentParticipant "
                "(StripBoardStripDepartmentParticipantUUID, StripBoardUUID, "
                "StripDepartmentUUID, ParticipantUUID) VALUES (?, ?, ?, 'crew')",
                {g_file->boards.at(board), section});
        }
    }
    insertRow("INSERT INTO tblNote (NoteUUID, EntityUUID) VALUES (?, ?)", {strip});
    // Two days of the first board and one of the second. The delete thus finds three placements
    // but only two distinct boards, which exercises the removal of duplicate boards.
    for (const QString& day : {g_file->days[0][3], g_file->days[0][4], g_file->days[1][3]}) {
        insertRow(
            "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripUUID, "
            "StripBoardDayUUID, SortOrder) VALUES (?, ?, ?, 99)",
            {strip, day});
    }
    return strip;
}

// Fills the file in dependency order: owner and phase, boards with their days, scenes, the plain
// strips, and last the source strip, which reads the phase, scenes, boards and days already stored
// in g_file.
void buildFile(File& file, const QString& path) {
    NewProductionOptions options;
    options.title = QStringLiteral("bench");
    options.creator.firstName = QStringLiteral("Bench");
    options.replaceExistingFile = true;
    file.production = createNewProductionFile(path, options);
    // Must come before the first insertRow, which reaches the database through g_file.
    g_file = &file;
    Production& production = *file.production;
    Statement owner(production.database(),
                    "SELECT ParticipantUUID FROM tblParticipant WHERE FileOwnerFlag = 1");
    owner.step();
    // The current user is set to the participant flagged as file owner, since the strips are
    // loaded for that user. The query is expected to give a row; its first column is read without
    // a check.
    production.setCurrentUser(getRecordForUUID<Participant>(production, owner.columnText(0)));
    Statement phase(production.database(),
                    "SELECT PhaseUUID FROM tblPhase WHERE ProductionPhaseFlag = 1");
    phase.step();
    // The boards and strips all get this phase, and the bare SELECT of unscheduled strips filters
    // on it. With different phases that query would miss the strips.
    file.phaseUUID = phase.columnText(0);

    // One transaction spans all the inserts below. Without it, SQLite would commit each of the
    // several thousand rows on its own, and the setup would take far longer.
    Transaction transaction(production.database());
    const QString unit = mainUnitUUID(production);
    for (int board = 0; board < kBoards; ++board) {
        file.boards << insertRow(
            "INSERT INTO tblStripBoard (StripBoardUUID, UnitUUID, PhaseUUID, "
            "ActiveFlag) VALUES (?, ?, ?, 1)",
            {unit, file.phaseUUID});
        QStringList days;
        for (int day = 1; day <= kDaysPerBoard; ++day) {
            days << insertRow(
                "INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID, "
                "PhaseDayNumber) VALUES (?, ?, ?)",
                {file.boards.last(), QString::number(day)});
        }
        // Appended once per board, right after the board's key, so days[n] always belongs to
        // boards[n].
        file.days << days;
    }
    for (int scene = 0; scene < kScenes; ++scene) {
        file.scenes << insertRow(
            "INSERT INTO tblScene (SceneUUID, SceneNumber, SortOrder, "
            "CurrentVersionFlag) VALUES (?, ?, ?, 1)",
            {QString::number(scene + 1), QString::number(scene + 1)});
    }
    // Two of every three strips are placed, each on one board: 1,000 on days, 500 unscheduled.
    for (int index = 0; index < kStrips; ++index) {
        const QString strip = insertRow(
            "INSERT INTO tblStrip (StripUUID, Title, StripType, PhaseUUID) VALUES (?, ?, 1, ?)",
            {QString::number(index + 1), file.phaseUUID});
        insertRow(
            "INSERT INTO tblStripScene (StripSceneUUID, StripUUID, SceneUUID, "
            "SceneSortOrder) VALUES (?, ?, ?, 1)",
            {strip, file.scenes.at(index)});
        // Index 52 leaves remainder 1, so it is placed: 52 % 3 picks the second board and 52 % 50
        // its third day. Index 53 leaves remainder 2 and stays unplaced. As there are also three
        // boards, the placed strips fall on the first two, 500 each, and the third board gets
        // none.
        if (index % 3 != 2) {
            const QStringList& days = file.days[index % kBoards];
            insertRow(
                "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripUUID, "
                "StripBoardDayUUID, SortOrder) VALUES (?, ?, ?, ?)",
                {strip, days.at(index % kDaysPerBoard), QString::number(index)});
        }
    }
    // Comes after the lists are complete and before the commit. The title matches the number of
    // the scene the strip is linked to, and the bare copy builds its own title from the same
    // number.
    file.source = addStripWithChildren(QStringLiteral("8"));
    transaction.commit();
}

// The keys the statement gives for the values.
QStringList keysOf(const char* sql, const QStringList& values) {
    Statement& statement = kept(sql);
    for (int i = 0; i < values.size(); ++i) {
        statement.bindText(i + 1, values[i]);
    }
    QStringList keys;
    // Reads to the end before returning, so the SELECT is finished when the caller starts to write
    // to the same table. No rows gives an empty list. Only the first column is taken, as text,
    // which also serves for the COUNT queries.
    while (statement.step() == SQLITE_ROW) {
        keys << statement.columnText(0);
    }
    return keys;
}

// Sets the flag one key at a time with a single prepared statement. An empty list runs no update.
// The reset after each step is what allows the next key to be bound.
void softDelete(const char* sql, const QStringList& keys) {
    Statement& statement = kept(sql);
    for (const QString& key : keys) {
        statement.bindText(1, key);
        statement.step();
        statement.reset();
    }
}

void StripDelete(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Deletion uses up its strip, so every iteration needs a new one. Building and loading it
        // happens while the clock is stopped, which leaves only deleteStrip in the measured time.
        Strip strip;
        strip.loadFromPrimaryKey(addStripWithChildren(QStringLiteral("doomed")),
                                 *g_file->production);
        state.ResumeTiming();
        if (!deleteStrip(*g_file->production, strip, true)) {
            // SkipWithError marks the benchmark as failed but does not leave the loop, so the
            // break is needed.
            state.SkipWithError("the strip was not deleted");
            break;
        }
    }
}

void BareStripDelete(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const QString strip = addStripWithChildren(QStringLiteral("doomed"));
        state.ResumeTiming();
        // BEGIN IMMEDIATE takes the write lock at the start, so the reads and updates up to the
        // COMMIT form one unit. The strip was built before it, outside this transaction and
        // outside the measured time.
        executeStatement(database(), "BEGIN IMMEDIATE");
        softDelete("UPDATE tblStripCharacter SET DeletedFlag = 1 WHERE StripCharacterUUID = ?",
                   keysOf("SELECT StripCharacterUUID FROM tblStripCharacter WHERE StripUUID = ? "
                          "AND DeletedFlag = 0",
                          {strip}));
        softDelete("UPDATE tblStripExtra SET DeletedFlag = 1 WHERE StripExtraUUID = ?",
                   keysOf("SELECT StripExtraUUID FROM tblStripExtra WHERE StripUUID = ? AND "
                          "DeletedFlag = 0",
                          {strip}));
        // The keys are kept in a list because they are used twice: to find the selections of each
        // part, and then to flag the parts themselves.
        const QStringList parts = keysOf(
            "SELECT StripScriptPartUUID FROM tblStripScriptPart WHERE StripUUID = ? AND "
            "DeletedFlag = 0",
            {strip});
        for (const QString& part : parts) {
            softDelete(
                "UPDATE tblStripScriptPartSelection SET DeletedFlag = 1 WHERE "
                "StripScriptPartSelectionUUID = ?",
                keysOf("SELECT StripScriptPartSelectionUUID FROM "
                       "tblStripScriptPartSelection WHERE StripScriptPartUUID = ? AND "
                       "DeletedFlag = 0",
                       {part}));
        }
        softDelete("UPDATE tblStripScriptPart SET DeletedFlag = 1 WHERE StripScriptPartUUID = ?",
                   parts);
        const QStringList sections = keysOf(
            "SELECT StripDepartmentUUID FROM tblStripDepartment WHERE StripUUID = ? AND "
            "DeletedFlag = 0",
            {strip});
        // The rows below a department are found by the department's key, so this loop runs four
        // queries per department, 12 for the three departments here. The departments are flagged
        // after their children, from the same list.
        for (const QString& section : sections) {
            softDelete(
                "UPDATE tblStripBoardStripDepartmentParticipant SET DeletedFlag = 1 WHERE "
                "StripBoardStripDepartmentParticipantUUID = ?",
                keysOf("SELECT StripBoardStripDepartmentParticipantUUID FROM "
                       "tblStripBoardStripDepartmentParticipant WHERE StripDepartmentUUID "
                       "= ? AND DeletedFlag = 0",
                       {section}));
            softDelete(
                "UPDATE tblStripDepartmentElement SET DeletedFlag = 1 WHERE "
                "StripDepartmentElementUUID = ?",
                keysOf("SELECT StripDepartmentElementUUID FROM tblStripDepartmentElement "
                       "WHERE StripDepartmentUUID = ? AND DeletedFlag = 0",
                       {section}));
            softDelete(
                "UPDATE tblStripDepartmentAdditionalCrew SET DeletedFlag = 1 WHERE "
                "StripDepartmentAdditionalCrewUUID = ?",
                keysOf("SELECT StripDepartmentAdditionalCrewUUID FROM "
                       "tblStripDepartmentAdditionalCrew WHERE StripDepartmentUUID = ? AND "
                       "DeletedFlag = 0",
                       {section}));
            softDelete("UPDATE tblNote SET DeletedFlag = 1 WHERE NoteUUID = ?",
                       keysOf("SELECT NoteUUID FROM tblNote WHERE EntityUUID = ? AND "
                              "DeletedFlag = 0",
                              {section}));
        }
        softDelete("UPDATE tblStripDepartment SET DeletedFlag = 1 WHERE StripDepartmentUUID = ?",
                   sections);
        const QStringList placements = keysOf(
            "SELECT StripBoardDayStripUUID FROM tblStripBoardDayStrip WHERE StripUUID = ? AND "
            "DeletedFlag = 0",
            {strip});
        QStringList boards;
        // Looks up the board of each placement, one query apiece. For the strip built here this
        // gives the first board twice and the second once.
        for (const QString& placement : placements) {
            boards << keysOf(
                "SELECT tblStripBoardDay.StripBoardUUID FROM tblStripBoardDay JOIN "
                "tblStripBoardDayStrip ON tblStripBoardDayStrip.StripBoardDayUUID = "
                "tblStripBoardDay.StripBoardDayUUID WHERE StripBoardDayStripUUID = ?",
                {placement});
        }
        softDelete(
            "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE "
            "StripBoardDayStripUUID = ?",
            placements);
        softDelete("UPDATE tblStripScene SET DeletedFlag = 1 WHERE StripSceneUUID = ?",
                   keysOf("SELECT StripSceneUUID FROM tblStripScene WHERE StripUUID = ? AND "
                          "DeletedFlag = 0",
                          {strip}));
        softDelete("UPDATE tblStrip SET DeletedFlag = 1 WHERE StripUUID = ?", {strip});
        // Three entries become two, so the count below runs once per board instead of once per
        // placement.
        boards.removeDuplicates();
        for (const QString& board : boards) {
            // Runs after the placements are flagged, so the deleted strip is no longer counted.
            // The number itself is not used; DoNotOptimize keeps the compiler from treating the
            // result as unneeded.
            benchmark::DoNotOptimize(keysOf(
                "SELECT COUNT(*) FROM tblStripBoardDayStrip JOIN tblStripBoardDay ON "
                "tblStripBoardDay.StripBoardDayUUID = tblStripBoardDayStrip.StripBoardDayUUID "
                "WHERE tblStripBoardDay.StripBoardUUID = ? AND tblStripBoardDay.DeletedFlag = "
                "0 AND tblStripBoardDayStrip.DeletedFlag = 0",
                {board}));
        }
        executeStatement(database(), "COMMIT");
    }
}

void StripDuplicate(benchmark::State& state) {
    for (auto _ : state) {
        // The same source strip is copied each time. A result that tests as false stops the
        // benchmark.
        if (!newStripFromStripUUIDInStripBoardUUID(*g_file->production, g_file->source,
                                                   g_file->boards.at(0))) {
            state.SkipWithError("the strip was not duplicated");
            break;
        }
    }
}

// Copies the rows the query selects (all columns but the key and the parent column first) with
// new keys and the new parent; gives the old and new keys.
QList<std::pair<QString, QString>> copyRows(const char* select, const char* insert,
                                            const QString& parent, const QString& newParent,
                                            int columns) {
    // The count in columns includes the old key in column 0, which is replaced and not copied.
    // Column n goes to parameter n + 2, after the new key and new parent. With 4 columns, columns
    // 1 to 3 fill parameters 3 to 5, so the INSERT needs columns + 1 question marks.
    QList<std::pair<QString, QString>> copies;
    Statement& rows = kept(select);
    rows.bindText(1, parent);
    Statement& write = kept(insert);
    // Rows are inserted into the table being read. The loop still ends because the new rows carry
    // newParent and so do not match the SELECT; parent and newParent must differ.
    while (rows.step() == SQLITE_ROW) {
        const QString key = stringWithUUID();
        write.bindText(1, key);
        write.bindText(2, newParent);
        for (int column = 1; column < columns; ++column) {
            write.bindText(column + 2, rows.columnText(column));
        }
        write.step();
        write.reset();
        // The pairs let the caller copy the next level down: children are read under the old key
        // and written under the new one.
        copies.append({rows.columnText(0), key});
    }
    return copies;
}

// One iteration inserts 21 rows: the strip, its scene link, 2 characters, 2 script parts with 2
// selections, 3 departments with 6 elements and 3 crew rows, and 1 note. Nothing removes them, so
// the file grows with each iteration.
void BareStripDuplicate(benchmark::State& state) {
    const QString board = g_file->boards.at(0);
    for (auto _ : state) {
        executeStatement(database(), "BEGIN IMMEDIATE");
        const QString copy = stringWithUUID();
        // The two column lists are matched by position, so a column added to one must be added at
        // the same place in the other. The first question mark is the key of the copy, the second
        // the strip that is read.
        run("INSERT INTO tblStrip (StripUUID, DeletedFlag, ProductionUUID, StripOwnerUUID, "
            "DepartmentUUID, Title, PhaseUUID, DepartmentGroupUUID, StripType, IntExtUUID, "
            "DayNightUUID, FullPartialType, LocationUUID, Description, Notes, "
            "EstimatedSetupMinutes, DurationMinutes, EstimatedBreakdownMinutes, ScheduledTime, "
            "CompletedDate, StripEighths, StripColorRed, StripColorGreen, StripColorBlue, "
            "StripColorAlpha, BorderColorRed, BorderColorGreen, BorderColorBlue, BorderColorAlpha, "
            "TextColorRed, TextColorGreen, TextColorBlue, TextColorAlpha, ContinuityDay, "
            "UsingDefaultColorsFlag, SceneLocationUUID, StripTypeUUID, CalendarAppID, "
            "ScheduledEndTime, PersonnelNeeded, BannerUUID) SELECT ?, 0, ProductionUUID, "
            "StripOwnerUUID, DepartmentUUID, Title, PhaseUUID, DepartmentGroupUUID, StripType, "
            "IntExtUUID, DayNightUUID, FullPartialType, LocationUUID, Description, Notes, "
            "EstimatedSetupMinutes, DurationMinutes, EstimatedBreakdownMinutes, ScheduledTime, "
            "CompletedDate, StripEighths, StripColorRed, StripColorGreen, StripColorBlue, "
            "StripColorAlpha, BorderColorRed, BorderColorGreen, BorderColorBlue, BorderColorAlpha, "
            "TextColorRed, TextColorGreen, TextColorBlue, TextColorAlpha, ContinuityDay, "
            "UsingDefaultColorsFlag, SceneLocationUUID, StripTypeUUID, '', ScheduledEndTime, "
            "PersonnelNeeded, BannerUUID FROM tblStrip WHERE StripUUID = ?",
            {copy, g_file->source});
        const QStringList scene = keysOf(
            "SELECT SceneUUID FROM tblStripScene WHERE StripUUID = ? "
            "AND DeletedFlag = 0",
            {g_file->source});
        // Counts the strips that share the scene. Only the cost of the read matters here: the
        // title set below is fixed. value(0) gives an empty string where at(0) would fail on a
        // list without entries.
        benchmark::DoNotOptimize(keysOf(
            "SELECT COUNT(StripSceneUUID) FROM tblStripScene INNER JOIN tblStrip ON "
            "tblStripScene.StripUUID = tblStrip.StripUUID WHERE tblStripScene.SceneUUID = ? AND "
            "tblStrip.DepartmentUUID = '' AND tblStripScene.DeletedFlag = 0",
            {scene.value(0)}));
        insertRow(
            "INSERT INTO tblStripScene (StripSceneUUID, StripUUID, SceneUUID, "
            "SceneSortOrder) VALUES (?, ?, ?, 1)",
            {copy, scene.value(0)});
        run("UPDATE tblStrip SET Title = '8 pt2' WHERE StripUUID = ?", {copy});
        copyRows(
            "SELECT StripCharacterUUID, CharacterUUID, PrepMinutes, Notes FROM "
            "tblStripCharacter WHERE StripUUID = ? AND DeletedFlag = 0",
            "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID, "
            "PrepMinutes, Notes) VALUES (?, ?, ?, ?, ?)",
            g_file->source, copy, 4);
        // copyRows returns the finished list before the loop body starts, so its two statements
        // are idle by the time the inner copyRows runs with its own pair.
        for (const auto& [part, newPart] :
             copyRows("SELECT StripScriptPartUUID, ScriptPartUUID FROM tblStripScriptPart WHERE "
                      "StripUUID = ? AND DeletedFlag = 0",
                      "INSERT INTO tblStripScriptPart (StripScriptPartUUID, StripUUID, "
                      "ScriptPartUUID) VALUES (?, ?, ?)",
                      g_file->source, copy, 2)) {
            copyRows(
                "SELECT StripScriptPartSelectionUUID, RangeLocation, RangeLength, "
                "SelectedText FROM tblStripScriptPartSelection WHERE StripScriptPartUUID = ? "
                "AND DeletedFlag = 0",
                "INSERT INTO tblStripScriptPartSelection (StripScriptPartSelectionUUID, "
                "StripScriptPartUUID, RangeLocation, RangeLength, SelectedText) VALUES (?, ?, "
                "?, ?, ?)",
                part, newPart, 4);
        }
        for (const auto& [section, newSection] :
             copyRows("SELECT StripDepartmentUUID, DepartmentUUID, SortOrder FROM "
                      "tblStripDepartment WHERE StripUUID = ? AND DeletedFlag = 0",
                      "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, "
                      "DepartmentUUID, SortOrder) VALUES (?, ?, ?, ?)",
                      g_file->source, copy, 3)) {
            copyRows(
                "SELECT StripDepartmentElementUUID, ElementUUID, Notes, CharacterUUID, "
                "DepartmentUUID, StripDepartmentElementOwnerUUID FROM "
                "tblStripDepartmentElement WHERE StripDepartmentUUID = ? AND DeletedFlag = 0",
                "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, "
                "StripDepartmentUUID, ElementUUID, Notes, CharacterUUID, DepartmentUUID, "
                "StripDepartmentElementOwnerUUID) VALUES (?, ?, ?, ?, ?, ?, ?)",
                section, newSection, 6);
            // Written out instead of using copyRows because the SELECT has a second condition, the
            // board. Only crew of the first board is taken over.
            Statement& crew = kept(
                "SELECT ParticipantUUID FROM tblStripBoardStripDepartmentParticipant "
                "WHERE StripDepartmentUUID = ? AND StripBoardUUID = ? AND "
                "DeletedFlag = 0");
            crew.bindText(1, section);
            crew.bindText(2, board);
            // insertRow adds to the table this loop reads, but under newSection, so the new rows
            // do not match the query. Its own statement has a different text and leaves the
            // reading position of crew alone.
            while (crew.step() == SQLITE_ROW) {
                insertRow(
                    "INSERT INTO tblStripBoardStripDepartmentParticipant "
                    "(StripBoardStripDepartmentParticipantUUID, StripBoardUUID, "
                    "StripDepartmentUUID, ParticipantUUID) VALUES (?, ?, ?, ?)",
                    {board, newSection, crew.columnText(0)});
            }
        }
        benchmark::DoNotOptimize(
            keysOf("SELECT AttachmentUUID FROM tblAttachment WHERE "
                   "EntityUUID = ? AND DeletedFlag = 0",
                   {g_file->source}));
        copyRows(
            "SELECT NoteUUID, NoteOwnerUUID, Note, PrivateFlag, SortOrder FROM tblNote "
            "WHERE EntityUUID = ? AND DeletedFlag = 0",
            "INSERT INTO tblNote (NoteUUID, EntityUUID, NoteOwnerUUID, Note, PrivateFlag, "
            "SortOrder) VALUES (?, ?, ?, ?, ?, ?)",
            g_file->source, copy, 5);
        executeStatement(database(), "COMMIT");
    }
}

void UnscheduledStrips(benchmark::State& state) {
    for (auto _ : state) {
        // Constructed inside the loop, so every iteration fills an empty list and releases it
        // again; both are part of the measured time. Type 1 is the type that buildFile gives its
        // strips, and the bare query asks for the same type and board.
        RetainedRecords<Strip> strips(*g_file->production);
        retainUnscheduledStripsOfTypeForStripBoardUUIDForEpisodeUUID(
            *g_file->production, strips.list(), 1, g_file->boards.at(0), QString());
        benchmark::DoNotOptimize(strips.size());
    }
}

void BareUnscheduledStrips(benchmark::State& state) {
    for (auto _ : state) {
        // The subquery looks at one board only, so a strip placed on another board still counts as
        // unscheduled. Of the 1,500 plain strips it removes the 500 on the first board. Copies
        // left by the bare duplicate benchmark have no placement, so they can add rows here.
        Statement& select = kept(
            "SELECT * FROM tblStrip WHERE DepartmentUUID = '' AND PhaseUUID = ? AND StripType = 1 "
            "AND DeletedFlag = 0 AND StripUUID NOT IN (SELECT tblStripBoardDayStrip.StripUUID "
            "FROM tblStripBoardDayStrip JOIN tblStripBoardDay ON "
            "tblStripBoardDay.StripBoardDayUUID = tblStripBoardDayStrip.StripBoardDayUUID WHERE "
            "tblStripBoardDay.StripBoardUUID = ? AND tblStripBoardDay.DeletedFlag = 0 AND "
            "tblStripBoardDayStrip.DeletedFlag = 0)");
        select.bindText(1, g_file->phaseUUID);
        select.bindText(2, g_file->boards.at(0));
        int rows = 0;
        while (select.step() == SQLITE_ROW) {
            // Reads every column of each row as text, so the bare side also pays for fetching the
            // values and not just for finding the rows.
            for (int column = 0; column < select.columnCount(); ++column) {
                benchmark::DoNotOptimize(select.columnText(column));
            }
            ++rows;
        }
        benchmark::DoNotOptimize(rows);
    }
}

}  // namespace

// Registration only records the functions under their own names; they run when main calls
// runAndPrintRatios, after the file is built. The names must stay equal to the strings in main
// that pair each operation with its bare side.
BENCHMARK(StripDelete)->Unit(benchmark::kMillisecond);
BENCHMARK(BareStripDelete)->Unit(benchmark::kMillisecond);
BENCHMARK(StripDuplicate)->Unit(benchmark::kMillisecond);
BENCHMARK(BareStripDuplicate)->Unit(benchmark::kMillisecond);
BENCHMARK(UnscheduledStrips)->Unit(benchmark::kMillisecond);
BENCHMARK(BareUnscheduledStrips)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Declared before file, so it is destroyed after it: the production is gone before the folder
    // and the database in it are removed.
    QTemporaryDir folder;
    File file;
    buildFile(file, folder.filePath(QStringLiteral("strips.tarvo")));
    // Each entry gives a label, the benchmark to judge, the one it is divided by, and the highest
    // ratio aimed for.
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"deleting a strip with its children", "StripDelete", "BareStripDelete", 2.0},
         {"duplicating a strip with its children", "StripDuplicate", "BareStripDuplicate", 2.0},
         {"the unscheduled strips of the file owner", "UnscheduledStrips", "BareUnscheduledStrips",
          2.0}});
    // The kept statements belong to this database connection and must be finalized before it is
    // closed. The map is global and would otherwise outlive both the connection and main.
    g_statements.clear();
    file.production->closeDatabase();
    return 0;
}
