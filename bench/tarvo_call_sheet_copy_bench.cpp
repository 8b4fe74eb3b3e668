// The call sheet copied from the day before with every box ticked, against bare SQL of the same
// reads and writes in one transaction (goal: at most 3x). The day before holds 30 departments
// with 150 crew, 20 additional-crew lines, 40 hand-made items and 30 notes, 30 cast, 15 extras in 3
// groupings with their notes, and 30 on-site, transportation, header and footer notes each. Every
// run copies into a new day of the same departments and cast, built outside the timing; the day
// copied into last is removed.

#include "bench_board.h"
#include "bench_call_sheet_day.h"
#include "bench_production.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/callsheet/call_sheet_copy_from_day_before.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using namespace kestrin;

// Times the library's call sheet copy against hand-written SQLite statements that do the same work
// on the same data. One source day is built once; each copy then gets a new target day, is timed
// alone, and has its target removed, so the file stays the same size from run to run. Both sides
// find the source and the production through the globals below, which buildProduction must fill
// first. Before any timing, main makes one copy each way and compares row counts, since a ratio
// between unequal amounts of work would mean nothing.
constexpr int kDepartments = 30;
constexpr int kItems = 40;
constexpr int kCast = 30;
constexpr int kNotes = 30;
// Groupings times extras per grouping gives the 15 extras of each day, built on the source and on
// every target alike.
constexpr int kGroupings = 3;
constexpr int kExtrasPerGrouping = 5;
constexpr int kCrewPerDepartment = 5;  // 150 crew on each day
constexpr int kAdditionalCrew = 20;    // lines of the day before, one hand each

std::unique_ptr<Production> g_production;
QString g_boardUUID;
QString g_sourceUUID;
// Counts the targets made so far and numbers their keys. It is never set back, so no key is used
// twice in a run, whichever benchmark asks for it.
int g_days = 0;

void exec(const char* sql) {
    kestrin::executeStatement(g_production->database(), sql);
}

// Departments with their crew, cast and extras groupings both days have; `prefix` keeps their
// keys apart.
void addDayRows(tarvo::bench::CallSheetDayRows& rows, const QString& day, const QString& prefix) {
    for (int d = 0; d < kDepartments; ++d) {
        // The row key carries the day's prefix, but the department it stands for does not:
        // source-dept-4 and target-7-dept-4 both refer to dept-4. The copy pairs rows through
        // these shared keys, so putting the prefix in them would leave nothing to match.
        const QString department = QStringLiteral("%1-dept-%2").arg(prefix).arg(d);
        rows.addDepartment(department, day, QStringLiteral("dept-%1").arg(d));
        for (int c = 0; c < kCrewPerDepartment; ++c) {
            // Numbers people across departments without overlap: department 2, crew 3 gives 2 * 5
            // + 3 = 13, so person-13 belongs to the same department on both days.
            const int person = d * kCrewPerDepartment + c;
            rows.addCrewMember(QStringLiteral("%1-crew-%2").arg(prefix).arg(person), day,
                               department, QStringLiteral("person-%1").arg(person),
                               QStringLiteral("crew-title-%1").arg(c), false);
        }
    }
    for (int c = 0; c < kCast; ++c) {
        rows.addActor(QStringLiteral("%1-cast-%2").arg(prefix).arg(c), day,
                      QStringLiteral("actor-%1").arg(c), 1);
    }
    for (int g = 0; g < kGroupings; ++g) {
        rows.addExtrasGrouping(QStringLiteral("%1-extra-%2").arg(prefix).arg(g), day,
                               QStringLiteral("type-%1").arg(g));
        // Extras are actors too, told apart from the cast by the last argument, 2 instead of 1.
        // They are only put on the day here; the source's places in a grouping and time are added
        // by buildSource, and a target gets its places from the copy.
        for (int e = 0; e < kExtrasPerGrouping; ++e) {
            rows.addActor(QStringLiteral("%1-extra-%2-%3").arg(prefix).arg(g).arg(e), day,
                          QStringLiteral("extra-%1-%2").arg(g).arg(e), 2);
        }
    }
}

QString addDay(tarvo::bench::CallSheetDayRows& rows, const QString& key, int accountingDay) {
    rows.addDay(key, g_boardUUID, accountingDay);
    // The day's key doubles as the prefix, so a day's department and grouping keys begin with the
    // day key and a hyphen. copiedRows and copiedCrew count by that pattern.
    addDayRows(rows, key, key);
    return key;
}

void buildSource() {
    tarvo::bench::CallSheetDayRows rows(g_production->database());
    // The key "source" is repeated in the literals below, such as source-dept-0 and
    // source-extra-0, so the two have to change together.
    const QString day = addDay(rows, QStringLiteral("source"), 1);
    g_sourceUUID = day;
    // 40 items over 30 departments: the first ten departments get two each and the others one, as
    // item 32 goes to department 2.
    for (int i = 0; i < kItems; ++i) {
        rows.addDepartmentItem(QStringLiteral("item-%1").arg(i),
                               QStringLiteral("source-dept-%1").arg(i % kDepartments),
                               QStringLiteral("Item %1").arg(i), i);
    }
    // One note for each department, and ten for each of the three groupings, since the index is
    // taken modulo 3.
    for (int i = 0; i < kNotes; ++i) {
        rows.addNote(QStringLiteral("dept-note-%1").arg(i),
                     QStringLiteral("source-dept-%1").arg(i % kDepartments),
                     QStringLiteral("Department note %1").arg(i));
        rows.addNote(QStringLiteral("extra-note-%1").arg(i),
                     QStringLiteral("source-extra-%1").arg(i % kGroupings),
                     QStringLiteral("Extras note %1").arg(i));
        const QString text = QStringLiteral("Note %1").arg(i);
        using Rows = tarvo::bench::CallSheetDayRows;
        rows.addDayNote(Rows::DayNotes::OnSite, QStringLiteral("OnSite-%1").arg(i), day, text, i);
        rows.addDayNote(Rows::DayNotes::Transportation, QStringLiteral("Transportation-%1").arg(i),
                        day, text, i);
        // The page alternates between 1 and 2, so header and footer notes each split into 15 for
        // either page.
        rows.addPageNote(Rows::PageNotes::Header, QStringLiteral("Header-%1").arg(i), day,
                         1 + i % 2, text, i);
        rows.addPageNote(Rows::PageNotes::Footer, QStringLiteral("Footer-%1").arg(i), day,
                         1 + i % 2, text, i);
    }
    // The first 20 departments get one additional-crew line each, with one person placed under the
    // same title. These people are on the source day only, so a copy has to add them to the target
    // day as well as to its department.
    for (int a = 0; a < kAdditionalCrew; ++a) {
        const QString department = QStringLiteral("source-dept-%1").arg(a % kDepartments);
        const QString title = QStringLiteral("title-%1").arg(a);
        rows.addAdditionalCrewLine(QStringLiteral("line-%1").arg(a), department, title,
                                   QStringLiteral("07:00:00"));
        rows.addCrewMember(QStringLiteral("hand-%1").arg(a), day, department,
                           QStringLiteral("hand-%1").arg(a), title, true);
    }
    for (int g = 0; g < kGroupings; ++g) {
        const QString grouping = QStringLiteral("source-extra-%1").arg(g);
        const QString time = QStringLiteral("time-%1").arg(g);
        // Each grouping has a single time whose quantity equals its number of extras, and all five
        // places below point to it.
        rows.addExtrasTime(time, grouping, kExtrasPerGrouping);
        for (int e = 0; e < kExtrasPerGrouping; ++e) {
            rows.addExtrasPlace(QStringLiteral("place-%1-%2").arg(g).arg(e), grouping,
                                QStringLiteral("source-extra-%1-%2").arg(g).arg(e), time);
        }
    }
}

void buildProduction(const QString& path) {
    g_production = newBenchProduction(path);
    Production& production = *g_production;
    // The board comes first because its key is needed by each day that addDay writes.
    g_boardUUID = tarvo::bench::insertStripBoard(production, QStringLiteral("Main Unit"), QString(),
                                                 QString(), true)
                      ->key();
    // One transaction around all the source rows spares a separate commit for each insert.
    exec("BEGIN");
    buildSource();
    exec("COMMIT");
    // The day before's crew and hands get call times for the copy to carry over.
    QStringList people;
    // The list comes to 170 keys, 150 crew and 20 hands, spelled as addDayRows and buildSource
    // wrote them.
    for (int p = 0; p < kDepartments * kCrewPerDepartment; ++p) {
        people << QStringLiteral("source-crew-%1").arg(p);
    }
    for (int a = 0; a < kAdditionalCrew; ++a) {
        people << QStringLiteral("hand-%1").arg(a);
    }
    for (const QString& key : people) {
        // A key that finds no record is passed over without a message. It would still show up in
        // main, where the person's missing call time brings the crew count below the expected
        // number.
        if (const auto person = getRecordForUUID<ScheduledParticipant>(production, key)) {
            person->setCallTime(QStringLiteral("07:00:00"));
            requireWritten(person->save());
        }
    }
}

// Removes a day copied into and everything written for it.
void removeDay(const QString& day) {
    tarvo::bench::CallSheetDayRows rows(g_production->database());
    exec("BEGIN");
    // Order matters: the first statements find their rows through the day's scheduled departments
    // and extras, so those two tables are emptied only afterwards, and the day itself goes last.
    // With the parents deleted first, the subqueries would find nothing and the child rows would
    // pile up from run to run.
    for (const char* sql :
         {"DELETE FROM tblNote WHERE EntityUUID IN (SELECT ScheduledDepartmentUUID FROM "
          "tblScheduledDepartment WHERE StripBoardDayUUID = ?1) OR EntityUUID IN (SELECT "
          "ScheduledExtraUUID FROM tblScheduledExtra WHERE StripBoardDayUUID = ?1)",
          "DELETE FROM tblScheduledDepartmentItem WHERE ScheduledDepartmentUUID IN (SELECT "
          "ScheduledDepartmentUUID FROM tblScheduledDepartment WHERE StripBoardDayUUID = ?1)",
          "DELETE FROM tblScheduledDepartmentParticipant WHERE ScheduledDepartmentUUID IN "
          "(SELECT ScheduledDepartmentUUID FROM tblScheduledDepartment WHERE "
          "StripBoardDayUUID = ?1)",
          "DELETE FROM tblScheduledDepartmentAdditionalCrew WHERE ScheduledDepartmentUUID IN "
          "(SELECT ScheduledDepartmentUUID FROM tblScheduledDepartment WHERE "
          "StripBoardDayUUID = ?1)",
          "DELETE FROM tblScheduledExtraScheduledActor WHERE ScheduledExtraUUID IN (SELECT "
          "ScheduledExtraUUID FROM tblScheduledExtra WHERE StripBoardDayUUID = ?1)",
          "DELETE FROM tblScheduledExtraTime WHERE ScheduledExtraUUID IN (SELECT "
          "ScheduledExtraUUID FROM tblScheduledExtra WHERE StripBoardDayUUID = ?1)",
          "DELETE FROM tblScheduledDepartment WHERE StripBoardDayUUID = ?1",
          "DELETE FROM tblScheduledExtra WHERE StripBoardDayUUID = ?1",
          "DELETE FROM tblScheduledActor WHERE StripBoardDayUUID = ?1",
          "DELETE FROM tblScheduledParticipant WHERE StripBoardDayUUID = ?1",
          "DELETE FROM tblCallSheetOnSiteNote WHERE StripBoardDayUUID = ?1",
          "DELETE FROM tblCallSheetTransportationNote WHERE StripBoardDayUUID = ?1",
          "DELETE FROM tblCallSheetHeaderNote WHERE StripBoardDayUUID = ?1",
          "DELETE FROM tblCallSheetFooterNote WHERE StripBoardDayUUID = ?1",
          "DELETE FROM tblStripBoardDay WHERE StripBoardDayUUID = ?1"}) {
        // Each statement names the day as ?1, however often it occurs, so one bound value serves
        // them all.
        rows.run(sql, {day});
    }
    exec("COMMIT");
}

QString newTarget() {
    // The counter goes up before use, so the first key is target-1.
    const QString key = QStringLiteral("target-%1").arg(++g_days);
    tarvo::bench::CallSheetDayRows rows(g_production->database());
    exec("BEGIN");
    // Every target has accounting day 2, right after the source's 1. Callers remove their target
    // before asking for another, so only one such day exists at a time.
    addDay(rows, key, 2);
    exec("COMMIT");
    return key;
}

kestrin::CallSheetCopyChoice allBoxes() {
    kestrin::CallSheetCopyChoice choice;
    // Only the boxes listed here are ticked; a field added to the choice keeps its default until
    // its address joins the list, and the benchmark would then no longer cover every box.
    for (bool* box : {&choice.crewCallTimeSettings, &choice.departmentalAdditionalCrew,
                      &choice.departmentalNotes, &choice.castTimes, &choice.extrasTimeGroupings,
                      &choice.extrasNotes, &choice.specialEquipment, &choice.onSiteNotes,
                      &choice.transportationNotes, &choice.attachments, &choice.headerInformation,
                      &choice.footerNotes, &choice.footerNotesBack, &choice.headerNotesFront,
                      &choice.headerNotesBack}) {
        *box = true;
    }
    return choice;
}

bool copyInto(const QString& key) {
    kestrin::UnitOfWork work(*g_production);
    // The commit is reached only when the copy reports Copied. Any other result skips it and
    // returns false, as does a failed commit.
    return kestrin::copyCallSheetFromDayBefore(*g_production, key, allBoxes(), work) ==
               kestrin::CallSheetCopyResult::Copied &&
           work.commit();
}

void CopyWithAllBoxes(benchmark::State& state) {
    for (auto _ : state) {
        // Building and removing the target stay outside the clock, so the time holds the copy, its
        // unit of work and the commit.
        state.PauseTiming();
        // A new day for each pass: a day already copied into would hold the previous pass's rows
        // and no longer ask for the same work.
        const QString key = newTarget();
        state.ResumeTiming();
        if (!copyInto(key)) {
            state.SkipWithError("the copy failed");
        }
        state.PauseTiming();
        removeDay(key);
        // The clock runs again before the loop takes its next step, so each pass starts in the
        // same state.
        state.ResumeTiming();
    }
}
// Registered under the function's own name, which main repeats as text when it asks for the ratio.
BENCHMARK(CopyWithAllBoxes)->Unit(benchmark::kMillisecond);

// Steps a statement through its rows, reading the first column of each.
int readRows(sqlite3_stmt* statement) {
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        benchmark::DoNotOptimize(sqlite3_column_text(statement, 0));
        ++rows;
    }
    // SQLite refuses new bindings on a statement that is still partway through, so the reset is
    // what lets callers bind the next key at once.
    sqlite3_reset(statement);
    return rows;
}

// The copy's reads and writes as bare statements: each part reads the source's and the target's
// rows and inserts what the target lacks, one row at a time.
void bareCopy(sqlite3* db, const QByteArray& target) {
    // IMMEDIATE takes the write lock at the start instead of at the first write, and everything up
    // to the COMMIT is one transaction, as in the copy it is compared with.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // Statements are prepared anew in each call, so their preparation is part of the measured
    // time. On an error SQLite leaves the pointer null.
    auto prepare = [db](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        return statement;
    };
    auto bindText = [](sqlite3_stmt* statement, int index, const QByteArray& text) {
        // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the byte array may
        // change or go away before the statement is stepped. Indexes count from 1.
        sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    };
    const QByteArray source = g_sourceUUID.toUtf8();
    // Departments of both days, matched by department.
    sqlite3_stmt* departments = prepare(
        "SELECT ScheduledDepartmentUUID, DepartmentUUID FROM tblScheduledDepartment WHERE "
        "StripBoardDayUUID = ? AND DeletedFlag = 0");
    // Holds the scheduled department of the source first and that of the target second; the large
    // loop below works through this list.
    QList<QPair<QByteArray, QByteArray>> pairs;
    QHash<QByteArray, QByteArray> targetByDepartment;
    // The target is read first so that the map is complete when the source rows look themselves
    // up. With target-3, dept-4 maps to target-3-dept-4, and source-dept-4 is then paired with it.
    bindText(departments, 1, target);
    while (sqlite3_step(departments) == SQLITE_ROW) {
        // The pointer from sqlite3_column_text holds only until the next step or reset; building a
        // QByteArray from it copies the text in time.
        targetByDepartment.insert(
            reinterpret_cast<const char*>(sqlite3_column_text(departments, 1)),
            reinterpret_cast<const char*>(sqlite3_column_text(departments, 0)));
    }
    sqlite3_reset(departments);
    bindText(departments, 1, source);
    while (sqlite3_step(departments) == SQLITE_ROW) {
        // A department absent from the target would be paired with an empty key. That does not
        // arise with this data, as addDayRows gives both days the same 30 departments.
        pairs.append({reinterpret_cast<const char*>(sqlite3_column_text(departments, 0)),
                      targetByDepartment.value(
                          reinterpret_cast<const char*>(sqlite3_column_text(departments, 1)))});
    }
    sqlite3_finalize(departments);
    sqlite3_stmt* update = prepare(
        "UPDATE tblScheduledDepartment SET CallTime = (SELECT CallTime FROM "
        "tblScheduledDepartment WHERE ScheduledDepartmentUUID = ?) WHERE "
        "ScheduledDepartmentUUID = ?");
    sqlite3_stmt* notes = prepare("SELECT * FROM tblNote WHERE EntityUUID = ? AND DeletedFlag = 0");
    // One step copies all notes of one owner: ?1 is the new owner, ?2 the old. Each copy gets a
    // random 32-digit hex key and records the note it came from. Extras groupings use this
    // statement too, as their notes are in the same table.
    sqlite3_stmt* copyNotes = prepare(
        "INSERT INTO tblNote (NoteUUID, EntityUUID, Note, CopiedFromNoteUUID) SELECT "
        "lower(hex(randomblob(16))), ?, Note, NoteUUID FROM tblNote WHERE EntityUUID = ? AND "
        "DeletedFlag = 0");
    sqlite3_stmt* items = prepare(
        "SELECT * FROM tblScheduledDepartmentItem WHERE ScheduledDepartmentUUID = ? AND "
        "DeletedFlag = 0");
    // Only items with Source 2 are carried over, though the read before it fetches the
    // department's items whatever their source.
    sqlite3_stmt* copyItems = prepare(
        "INSERT INTO tblScheduledDepartmentItem (ScheduledDepartmentItemUUID, "
        "ScheduledDepartmentUUID, LineItem, Source, SortOrder, "
        "CopiedFromScheduledDepartmentItemUUID) SELECT lower(hex(randomblob(16))), ?, LineItem, "
        "Source, SortOrder, ScheduledDepartmentItemUUID FROM tblScheduledDepartmentItem WHERE "
        "ScheduledDepartmentUUID = ? AND Source = 2 AND DeletedFlag = 0");
    // The crew of a department on both days, its people's call times, and its additional-crew
    // lines with their hands, placed on the target day unless already there.
    sqlite3_stmt* crew = prepare(
        "SELECT d.*, p.* FROM tblScheduledDepartmentParticipant d JOIN tblScheduledParticipant p "
        "ON p.ScheduledParticipantUUID = d.ScheduledParticipantUUID WHERE "
        "d.ScheduledDepartmentUUID = ? AND d.AdditionalCrewFlag = ? AND d.DeletedFlag = 0");
    // People are matched by ParticipantUUID within the paired departments, so target-1-crew-13
    // takes its time from source-crew-13 through person-13. Both sides ask for AdditionalCrewFlag
    // 0, which leaves the hands to the statements further down.
    sqlite3_stmt* crewTimes = prepare(
        "UPDATE tblScheduledParticipant AS t SET CallTime = s.CallTime, CallLinkToUUID = "
        "s.CallLinkToUUID FROM tblScheduledDepartmentParticipant AS td, "
        "tblScheduledDepartmentParticipant AS sd, tblScheduledParticipant AS s WHERE "
        "td.ScheduledDepartmentUUID = ?1 AND td.AdditionalCrewFlag = 0 AND "
        "t.ScheduledParticipantUUID = td.ScheduledParticipantUUID AND sd.ScheduledDepartmentUUID "
        "= ?2 AND sd.AdditionalCrewFlag = 0 AND s.ScheduledParticipantUUID = "
        "sd.ScheduledParticipantUUID AND s.ParticipantUUID = t.ParticipantUUID");
    sqlite3_stmt* lines = prepare(
        "SELECT * FROM tblScheduledDepartmentAdditionalCrew WHERE ScheduledDepartmentUUID = ? "
        "AND DeletedFlag = 0");
    sqlite3_stmt* copyLines = prepare(
        "INSERT INTO tblScheduledDepartmentAdditionalCrew (ScheduledDepartmentAdditionalCrewUUID, "
        "ScheduledDepartmentUUID, DepartmentParticipantTitleUUID, Quantity, Source, CallTime, "
        "CopiedFromScheduledDepartmentAdditionalCrewUUID) SELECT lower(hex(randomblob(16))), ?1, "
        "DepartmentParticipantTitleUUID, Quantity, Source, CallTime, "
        "ScheduledDepartmentAdditionalCrewUUID FROM tblScheduledDepartmentAdditionalCrew WHERE "
        "ScheduledDepartmentUUID = ?2 AND Source = 2 AND DeletedFlag = 0");
    // Puts the source department's hands on the target day with their call times. NOT EXISTS
    // passes over anyone the day already has, so a person who is a hand in two departments gets a
    // single day row.
    sqlite3_stmt* hands = prepare(
        "INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, StripBoardDayUUID, "
        "ParticipantUUID, CallTime, CallLinkToUUID) SELECT lower(hex(randomblob(16))), ?1, "
        "p.ParticipantUUID, p.CallTime, p.CallLinkToUUID FROM tblScheduledDepartmentParticipant d "
        "JOIN tblScheduledParticipant p ON p.ScheduledParticipantUUID = "
        "d.ScheduledParticipantUUID WHERE d.ScheduledDepartmentUUID = ?2 AND "
        "d.AdditionalCrewFlag = 1 AND NOT EXISTS (SELECT 1 FROM tblScheduledParticipant o WHERE "
        "o.StripBoardDayUUID = ?1 AND o.ParticipantUUID = p.ParticipantUUID)");
    // Links the hands to the target department by looking up their rows on the target day, so it
    // finds them only once the statement above has run for the same pair.
    sqlite3_stmt* placeHands = prepare(
        "INSERT INTO tblScheduledDepartmentParticipant (ScheduledDepartmentParticipantUUID, "
        "ScheduledDepartmentUUID, ScheduledParticipantUUID, DepartmentParticipantTitleUUID, "
        "AdditionalCrewFlag) SELECT lower(hex(randomblob(16))), ?3, o.ScheduledParticipantUUID, "
        "d.DepartmentParticipantTitleUUID, 1 FROM tblScheduledDepartmentParticipant d JOIN "
        "tblScheduledParticipant p ON p.ScheduledParticipantUUID = d.ScheduledParticipantUUID "
        "JOIN tblScheduledParticipant o ON o.StripBoardDayUUID = ?1 AND o.ParticipantUUID = "
        "p.ParticipantUUID WHERE d.ScheduledDepartmentUUID = ?2 AND d.AdditionalCrewFlag = 1");
    // Each pair goes through its call time, crew, additional-crew lines, hands, notes and items,
    // with the reads of a part ahead of its writes.
    for (const auto& [from, to] : pairs) {
        bindText(update, 1, from);
        bindText(update, 2, to);
        sqlite3_step(update);
        sqlite3_reset(update);
        // Four reads for each pair: regular and additional crew, each for the source and for the
        // target department.
        for (int additional : {0, 1}) {
            for (const QByteArray& department : {from, to}) {
                bindText(crew, 1, department);
                sqlite3_bind_int(crew, 2, additional);
                readRows(crew);
            }
        }
        for (const QByteArray& department : {from, to}) {
            bindText(lines, 1, department);
            readRows(lines);
        }
        // The two statements can share this loop because both take the target department as ?1 and
        // the source department as ?2.
        for (sqlite3_stmt* write : {crewTimes, copyLines}) {
            bindText(write, 1, to);
            bindText(write, 2, from);
            sqlite3_step(write);
            sqlite3_reset(write);
        }
        bindText(hands, 1, target);
        bindText(hands, 2, from);
        sqlite3_step(hands);
        sqlite3_reset(hands);
        // Three keys here: the target day, the source department, then the target department.
        bindText(placeHands, 1, target);
        bindText(placeHands, 2, from);
        bindText(placeHands, 3, to);
        sqlite3_step(placeHands);
        sqlite3_reset(placeHands);
        // Both are read for the source and again for the target before the inserts below add to
        // the target.
        for (sqlite3_stmt* read : {notes, items}) {
            bindText(read, 1, from);
            readRows(read);
            bindText(read, 1, to);
            readRows(read);
        }
        for (sqlite3_stmt* write : {copyNotes, copyItems}) {
            bindText(write, 1, to);
            bindText(write, 2, from);
            sqlite3_step(write);
            sqlite3_reset(write);
        }
    }
    // Cast times onto the target's cast of the same actors.
    sqlite3_stmt* cast = prepare("SELECT * FROM tblScheduledActor WHERE StripBoardDayUUID = ?");
    // The table holds cast and extras together, so this reads 30 + 15 = 45 rows for each day.
    for (const QByteArray& day : {source, target}) {
        bindText(cast, 1, day);
        readRows(cast);
    }
    // Rows of the two days are joined by ActorUUID alone, which means the extras' times are set
    // along with the cast's.
    sqlite3_stmt* castTimes = prepare(
        "UPDATE tblScheduledActor AS t SET ReadyTime = s.ReadyTime, TravelToSetTime = "
        "s.TravelToSetTime, HairMakeupTime = s.HairMakeupTime FROM tblScheduledActor AS s WHERE "
        "t.StripBoardDayUUID = ? AND s.StripBoardDayUUID = ? AND s.ActorUUID = t.ActorUUID");
    bindText(castTimes, 1, target);
    bindText(castTimes, 2, source);
    sqlite3_step(castTimes);
    // Extras groupings and their places, then the extras' notes.
    sqlite3_stmt* extras = prepare(
        "SELECT s.ScheduledExtraUUID, t.ScheduledExtraUUID FROM tblScheduledExtra s JOIN "
        "tblScheduledExtra t ON t.ExtraTypeUUID = s.ExtraTypeUUID WHERE s.StripBoardDayUUID = ? "
        "AND t.StripBoardDayUUID = ?");
    // Pairs the groupings of the two days by their extra type and gives three rows, source key
    // first. The statement stays open through the loop below, which writes to other tables only.
    bindText(extras, 1, source);
    bindText(extras, 2, target);
    sqlite3_stmt* times = prepare(
        "SELECT ScheduledExtraTimeUUID, Quantity FROM tblScheduledExtraTime WHERE "
        "ScheduledExtraUUID = ?");
    // RETURNING hands back the random key just made, which the places below need to point to the
    // new time.
    sqlite3_stmt* newTime = prepare(
        "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
        "Quantity) VALUES (lower(hex(randomblob(16))), ?, ?) RETURNING ScheduledExtraTimeUUID");
    // Takes each place under the source time, finds the same actor on the target day and places
    // that one in the new time. For grouping 1 this moves source-extra-1-0 to its counterpart
    // target-2-extra-1-0 by way of the actor extra-1-0.
    sqlite3_stmt* places = prepare(
        "INSERT INTO tblScheduledExtraScheduledActor (ScheduledExtraScheduledActorUUID, "
        "ScheduledExtraUUID, ScheduledActorUUID, ScheduledExtraTimeUUID) SELECT "
        "lower(hex(randomblob(16))), ?, t.ScheduledActorUUID, ? FROM "
        "tblScheduledExtraScheduledActor p JOIN tblScheduledActor s ON s.ScheduledActorUUID = "
        "p.ScheduledActorUUID JOIN tblScheduledActor t ON t.ActorUUID = s.ActorUUID AND "
        "t.StripBoardDayUUID = ? WHERE p.ScheduledExtraTimeUUID = ?");
    while (sqlite3_step(extras) == SQLITE_ROW) {
        const QByteArray from = reinterpret_cast<const char*>(sqlite3_column_text(extras, 0));
        const QByteArray to = reinterpret_cast<const char*>(sqlite3_column_text(extras, 1));
        bindText(times, 1, from);
        // New rows go into the table this loop is still reading. They belong to the target's
        // grouping while the loop asks for the source's, so it never comes upon its own inserts.
        while (sqlite3_step(times) == SQLITE_ROW) {
            const QByteArray time = reinterpret_cast<const char*>(sqlite3_column_text(times, 0));
            bindText(newTime, 1, to);
            sqlite3_bind_int64(newTime, 2, sqlite3_column_int64(times, 1));
            sqlite3_step(newTime);
            // Copied out before the reset, which would make the returned text invalid.
            const QByteArray created =
                reinterpret_cast<const char*>(sqlite3_column_text(newTime, 0));
            sqlite3_reset(newTime);
            bindText(places, 1, to);
            bindText(places, 2, created);
            bindText(places, 3, target);
            bindText(places, 4, time);
            sqlite3_step(places);
            sqlite3_reset(places);
        }
        // Ends the read so the next grouping can be bound; the loop above leaves the statement at
        // its end without resetting it.
        sqlite3_reset(times);
        // The department statements serve again for the groupings' notes, which is why they are
        // still open at this point.
        bindText(notes, 1, from);
        readRows(notes);
        bindText(copyNotes, 1, to);
        bindText(copyNotes, 2, from);
        sqlite3_step(copyNotes);
        sqlite3_reset(copyNotes);
    }
    // The day's own notes.
    for (const char* sql :
         {"INSERT INTO tblCallSheetOnSiteNote (CallSheetOnSiteNoteUUID, StripBoardDayUUID, Notes, "
          "SortOrder, CopiedFromCallSheetOnSiteNoteUUID) SELECT lower(hex(randomblob(16))), ?1, "
          "Notes, SortOrder, CallSheetOnSiteNoteUUID FROM tblCallSheetOnSiteNote WHERE "
          "StripBoardDayUUID = ?2",
          "INSERT INTO tblCallSheetTransportationNote (CallSheetTransportationNoteUUID, "
          "StripBoardDayUUID, Notes, SortOrder, CopiedFromCallSheetTransportationNoteUUID) SELECT "
          "lower(hex(randomblob(16))), ?1, Notes, SortOrder, CallSheetTransportationNoteUUID FROM "
          "tblCallSheetTransportationNote WHERE StripBoardDayUUID = ?2",
          "INSERT INTO tblCallSheetHeaderNote (CallSheetHeaderNoteUUID, StripBoardDayUUID, Page, "
          "Notes, SortOrder, CopiedFromCallSheetHeaderNoteUUID) SELECT "
          "lower(hex(randomblob(16))), ?1, Page, Notes, SortOrder, CallSheetHeaderNoteUUID FROM "
          "tblCallSheetHeaderNote WHERE StripBoardDayUUID = ?2",
          "INSERT INTO tblCallSheetFooterNote (CallSheetFooterNoteUUID, StripBoardDayUUID, Page, "
          "Notes, SortOrder, CopiedFromCallSheetFooterNoteUUID) SELECT "
          "lower(hex(randomblob(16))), ?1, Page, Notes, SortOrder, CallSheetFooterNoteUUID FROM "
          "tblCallSheetFooterNote WHERE StripBoardDayUUID = ?2",
          "UPDATE tblStripBoardDay AS t SET WeatherNotes = s.WeatherNotes FROM tblStripBoardDay "
          "AS s WHERE t.StripBoardDayUUID = ?1 AND s.StripBoardDayUUID = ?2"}) {
        // Each of these runs once per copy, so it is prepared and finalized on the spot. All five
        // take the target day as ?1 and the source day as ?2.
        sqlite3_stmt* write = prepare(sql);
        bindText(write, 1, target);
        bindText(write, 2, source);
        sqlite3_step(write);
        sqlite3_finalize(write);
    }
    // Lists each statement still open; departments was finalized above. One added to this function
    // has to be added here too, or every run would leave it behind on the connection.
    for (sqlite3_stmt* statement :
         {update, crew, crewTimes, lines, copyLines, hands, placeHands, notes, copyNotes, items,
          copyItems, cast, castTimes, extras, times, newTime, places}) {
        sqlite3_finalize(statement);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// Built like CopyWithAllBoxes, with the same new target and the same pauses, so that the two times
// differ only by the copy itself.
void BareCopyReadsAndWrites(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const QString key = newTarget();
        state.ResumeTiming();
        bareCopy(g_production->database(), key.toUtf8());
        state.PauseTiming();
        removeDay(key);
        state.ResumeTiming();
    }
}
BENCHMARK(BareCopyReadsAndWrites)->Unit(benchmark::kMillisecond);

qint64 count(const char* sql, const QString& key) {
    kestrin::Statement statement(g_production->database(), sql);
    statement.bindText(1, key);
    // A query that gives no row yields -1, which no real count can equal, so the comparison in
    // main fails instead of taking it for zero.
    return statement.step() == SQLITE_ROW ? statement.columnInteger(0) : -1;
}

// The notes and items one copy adds, to check the copy and the bare statements write the same.
qint64 copiedRows(const QString& key) {
    // The hyphen in the pattern ends the day's number: target-1-% finds target-1-dept-0 but not
    // target-10-dept-0. A target has none of these rows before the copy, so whatever is counted
    // was written by it.
    return count(
        "SELECT (SELECT COUNT(*) FROM tblNote WHERE EntityUUID LIKE ?1 || '-%') + (SELECT "
        "COUNT(*) FROM tblScheduledDepartmentItem WHERE ScheduledDepartmentUUID LIKE ?1 || '-%') "
        "+ (SELECT COUNT(*) FROM tblCallSheetOnSiteNote WHERE StripBoardDayUUID = ?1) + (SELECT "
        "COUNT(*) FROM tblCallSheetFooterNote WHERE StripBoardDayUUID = ?1)",
        key);
}

// The crew rows one copy gives the target: its additional-crew lines, their hands, and its people
// with a call time (the target's own crew start without one).
qint64 copiedCrew(const QString& key) {
    // A hand counts twice, once for its place in the department and once for its call time on the
    // day. A copy that added the person but not the place would therefore still miss the total.
    return count(
        "SELECT (SELECT COUNT(*) FROM tblScheduledDepartmentAdditionalCrew WHERE "
        "ScheduledDepartmentUUID LIKE ?1 || '-%') + (SELECT COUNT(*) FROM "
        "tblScheduledDepartmentParticipant WHERE ScheduledDepartmentUUID LIKE ?1 || '-%' AND "
        "AdditionalCrewFlag = 1) + (SELECT COUNT(*) FROM tblScheduledParticipant WHERE "
        "StripBoardDayUUID = ?1 AND CallTime IS NOT NULL)",
        key);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    buildProduction(folder.filePath(QStringLiteral("copy.tarvo")));
    // The copy must write what the bare statements write.
    const QString checked = newTarget();
    // Counted before the day is removed, and removed before the bare copy gets its own target, so
    // neither count can include the other's rows.
    const bool copied = copyInto(checked);
    const qint64 copyRows = copiedRows(checked);
    const qint64 copyCrew = copiedCrew(checked);
    removeDay(checked);
    const QString bare = newTarget();
    bareCopy(g_production->database(), bare.toUtf8());
    const qint64 bareRows = copiedRows(bare);
    const qint64 bareCrew = copiedCrew(bare);
    removeDay(bare);
    // Department and extras notes 60, items 40, on-site and footer notes 60: 160 rows. Header and
    // transportation notes are not in the count.
    const qint64 expected = 2 * kNotes + kItems + 2 * kNotes;
    if (!copied || copyRows != expected || bareRows != expected) {
        std::printf("the copy was not made as expected (%lld and %lld rows of %lld)\n",
                    static_cast<long long>(copyRows), static_cast<long long>(bareRows),
                    static_cast<long long>(expected));
        return 1;
    }
    // 20 lines and 20 placed hands make 40; with call times for 150 crew and the 20 hands the
    // total is 210.
    const qint64 expectedCrew =
        2 * kAdditionalCrew + kDepartments * kCrewPerDepartment + kAdditionalCrew;
    if (copyCrew != expectedCrew || bareCrew != expectedCrew) {
        std::printf("the crew was not copied as expected (%lld and %lld rows of %lld)\n",
                    static_cast<long long>(copyCrew), static_cast<long long>(bareCrew),
                    static_cast<long long>(expectedCrew));
        return 1;
    }
    // Reached only when both checks pass, so no ratio is printed for copies that wrote different
    // amounts.
    tarvo::bench::runAndPrintRatios(argc, argv,
                                    {{"call sheet copied from the day before, every box ticked",
                                      "CopyWithAllBoxes", "BareCopyReadsAndWrites", 3.0}});
    // The file is closed and the production released while its folder still exists; the folder is
    // deleted when main returns.
    g_production->closeDatabase();
    g_production.reset();
    return 0;
}
