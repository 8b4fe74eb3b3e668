// The pick-list editors' work on each selection in a production of 2,000 scenes, 1,500 strips and
// 120 shoot days of 30 scheduled actors, 15 scheduled extras and 40 department items each: the
// in-use test of every entry of 5 INT/EXT, 6 DAY/NIGHT and 8 report/pick-up entries, and all of
// INT/EXT retained and given back. The baseline runs the same COUNT queries, prepared once, in a
// bare loop in the same run. Prints the ratio (goal: at most 1.5x).

#include "bench_production.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/schema/production_setup.h"
#include "kestrin/type_lists/pick_list_use.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <string_view>
#include <vector>

namespace {

using namespace kestrin;

constexpr int kScenes = 2000;
constexpr int kStrips = 1500;
// No day rows are written. The days only multiply the scheduled rows: 120 x 30 = 3,600 actors, 120
// x 15 = 1,800 extras and 120 x 40 = 4,800 department items.
constexpr int kDays = 120;
constexpr int kActorsPerDay = 30;
constexpr int kExtrasPerDay = 15;
constexpr int kItemsPerDay = 40;

// Shared by both benchmarks and filled by buildProduction, which must run before either of them:
// they dereference the production unchecked. The key lists hold the entries in the order they were
// inserted, and that order decides which of them the rows name.
std::unique_ptr<Production> g_production;
QStringList g_intExts;
QStringList g_dayNights;
QStringList g_places;

// `count` new entries of a list in place of the production's own, keys in `keys`.
void replaceEntries(Production& production, const char* table, const char* keyColumn, int count,
                    QStringList& keys) {
    // Keys are appended to `keys`, so the list must come in empty, or insertRows would hand out
    // keys that are not from this call.
    sqlite3* database = production.database();
    Statement(database, QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)).toStdString())
        .step();
    // Table and column names go into the text because SQL parameters can stand for values only.
    // The three values are bound anew for each row.
    Statement insert(database, QStringLiteral("INSERT INTO %1 (%2, Title, SortOrder) VALUES "
                                              "(?, ?, ?)")
                                   .arg(QLatin1String(table), QLatin1String(keyColumn))
                                   .toStdString());
    for (int index = 0; index < count; ++index) {
        // For tblIntExt and a count of 5 the keys run from tblIntExt-0 to tblIntExt-4, while
        // SortOrder runs from 1 to 5.
        keys << QStringLiteral("%1-%2").arg(QLatin1String(table)).arg(index);
        insert.bindText(1, keys.back());
        insert.bindText(2, QStringLiteral("ENTRY %1").arg(index));
        insert.bindInteger(3, index + 1);
        requireWritten(insert.step() == SQLITE_DONE);
        insert.reset();
    }
}

// Inserts `count` rows of (key, reference) into the table's two columns; the first `used` of the
// entries are named in turn, so the others are named by no row.
void insertRows(Production& production, const char* sql, int count, const QStringList& entries,
                int used, const char* prefix) {
    // The statement may be an INSERT or an UPDATE, as long as parameter 1 is the row's key and
    // parameter 2 the reference. The updates number theirs ?1 and ?2 because the reference comes
    // first in their text.
    Statement insert(production.database(), sql);
    for (int index = 0; index < count; ++index) {
        // An update finds its rows by this key, so it needs the prefix and count of the insert
        // before it. An UPDATE that matches no row also ends in SQLITE_DONE, so the check below
        // would not notice a different prefix.
        insert.bindText(1, QStringLiteral("%1-%2").arg(QLatin1String(prefix)).arg(index));
        // `used` must be at least 1 and at most the number of entries. With 3 of 5 entries, row 4
        // names entry 1 (4 % 3), and entries 3 and 4 are named by no row.
        insert.bindText(2, entries[index % used]);
        requireWritten(insert.step() == SQLITE_DONE);
        insert.reset();
    }
}

void buildProduction(const QString& path) {
    g_production = newBenchProductionFile(path);
    requireWritten(g_production != nullptr);
    Production& production = *g_production;
    {
        // One transaction spans all the rows, since outside it SQLite would commit every insert on
        // its own. The block ends it before the lists are loaded.
        Transaction transaction(production.database());
        replaceEntries(production, "tblIntExt", "IntExtUUID", 5, g_intExts);
        replaceEntries(production, "tblDayNight", "DayNightUUID", 6, g_dayNights);
        replaceEntries(production, "tblReportPickup", "ReportPickupUUID", 8, g_places);
        insertRows(production, "INSERT INTO tblScene (SceneUUID, IntExtUUID) VALUES (?, ?)",
                   kScenes, g_intExts, 3, "scene");
        insertRows(production, "UPDATE tblScene SET DayNightUUID = ?2 WHERE SceneUUID = ?1",
                   kScenes, g_dayNights, 4, "scene");
        insertRows(production, "INSERT INTO tblStrip (StripUUID, IntExtUUID) VALUES (?, ?)",
                   kStrips, g_intExts, 3, "strip");
        insertRows(production, "UPDATE tblStrip SET DayNightUUID = ?2 WHERE StripUUID = ?1",
                   kStrips, g_dayNights, 4, "strip");
        insertRows(production,
                   "INSERT INTO tblScheduledActor (ScheduledActorUUID, ReportPickupLeaveUUID) "
                   "VALUES (?, ?)",
                   kDays * kActorsPerDay, g_places, 3, "actor");
        insertRows(production,
                   "UPDATE tblScheduledActor SET StandInReportPickupUUID = ?2 WHERE "
                   "ScheduledActorUUID = ?1",
                   kDays * kActorsPerDay, g_places, 4, "actor");
        insertRows(production,
                   "INSERT INTO tblScheduledExtra (ScheduledExtraUUID, ReportPickupUUID) VALUES "
                   "(?, ?)",
                   kDays * kExtrasPerDay, g_places, 5, "extra");
        insertRows(production,
                   "INSERT INTO tblScheduledDepartmentItem (ScheduledDepartmentItemUUID, "
                   "ReportPickupUUID) VALUES (?, ?)",
                   kDays * kItemsPerDay, g_places, 6, "item");
        requireWritten(transaction.commit());
    }
    // As an open production holds them: the whole INT/EXT and DAY/NIGHT lists kept.
    production.removeAllObjects();
    keepProductionLists(production);
}

// How many entries of the three lists their tests find in use.
template <class IntExtTest, class DayNightTest, class PlaceTest>
int entriesInUse(IntExtTest intExtInUse, DayNightTest dayNightInUse, PlaceTest placeInUse) {
    int inUse = 0;
    for (const QString& entry : g_intExts) {
        inUse += intExtInUse(entry) ? 1 : 0;
    }
    for (const QString& entry : g_dayNights) {
        inUse += dayNightInUse(entry) ? 1 : 0;
    }
    for (const QString& entry : g_places) {
        inUse += placeInUse(entry) ? 1 : 0;
    }
    return inUse;
}

void ListEditorSelection(benchmark::State& state) {
    Production& production = *g_production;
    for (auto _ : state) {
        const int inUse = entriesInUse(
            [&](const QString& entry) { return intExtInUseForIntExtUUID(production, entry); },
            [&](const QString& entry) { return dayNightInUseForDayNightUUID(production, entry); },
            [&](const QString& entry) {
                return reportPickupTypeInUseForReportPickupUUID(production, entry);
            });
        // Built inside the loop, so that giving the records back at the end of the pass is timed
        // too. BareCounts has no counterpart to this part, so its cost counts wholly towards the
        // ratio.
        RetainedRecords<IntExt> all(production);
        all.retainAll();
        benchmark::DoNotOptimize(inUse + static_cast<int>(all.size()));
    }
}

// The chain of counts by hand: each prepared once, stopping at the first that finds a row.
class CountChain {
public:
    // The order of the counts is the order of the search, and it decides how many queries an entry
    // costs. Place 0 stops at the extras, while place 5 is found only by the third count, among
    // the items.
    CountChain(sqlite3* database, std::initializer_list<std::string_view> counts) {
        for (std::string_view sql : counts) {
            m_counts.push_back(std::make_unique<Statement>(database, sql));
        }
    }
    bool inUse(const QString& key) {
        for (const auto& count : m_counts) {
            // One binding serves every query, even the one that compares two columns, because it
            // writes ?1 twice.
            count->bindText(1, key);
            // COUNT gives a row even when nothing matches, so the number has to be tested as well
            // as the step.
            const bool found = count->step() == SQLITE_ROW && count->columnInteger(0) > 0;
            // Reset comes after the column is read and before the early return. SQLite refuses to
            // bind a statement that has been stepped and not reset, so the next entry's key would
            // not take.
            count->reset();
            if (found) {
                return true;
            }
        }
        return false;
    }

private:
    std::vector<std::unique_ptr<Statement>> m_counts;
};

void BareCounts(benchmark::State& state) {
    sqlite3* database = g_production->database();
    // The chains are built before the timed loop, which leaves preparing out of the measurement,
    // and they are finalized on return, before main closes the database.
    CountChain intExts(
        database,
        {"SELECT COUNT(StripUUID) FROM tblStrip WHERE IntExtUUID = ? AND DeletedFlag = 0",
         "SELECT COUNT(SceneUUID) FROM tblScene WHERE IntExtUUID = ? AND DeletedFlag = 0"});
    CountChain dayNights(
        database,
        {"SELECT COUNT(StripUUID) FROM tblStrip WHERE DayNightUUID = ? AND DeletedFlag = 0",
         "SELECT COUNT(SceneUUID) FROM tblScene WHERE DayNightUUID = ? AND DeletedFlag = 0"});
    CountChain places(
        database,
        {"SELECT COUNT(ScheduledExtraUUID) FROM tblScheduledExtra WHERE ReportPickupUUID = ? AND "
         "DeletedFlag = 0",
         "SELECT COUNT(ScheduledActorUUID) FROM tblScheduledActor WHERE (StandInReportPickupUUID "
         "= ?1 OR ReportPickupLeaveUUID = ?1) AND DeletedFlag = 0",
         "SELECT COUNT(ScheduledDepartmentItemUUID) FROM tblScheduledDepartmentItem WHERE "
         "ReportPickupUUID = ? AND DeletedFlag = 0"});
    for (auto _ : state) {
        const int inUse = entriesInUse([&](const QString& entry) { return intExts.inUse(entry); },
                                       [&](const QString& entry) { return dayNights.inUse(entry); },
                                       [&](const QString& entry) { return places.inUse(entry); });
        benchmark::DoNotOptimize(inUse);
    }
}

}  // namespace

// The function names registered here are the ones main looks up for the ratio, so a rename has to
// be made in both places.
BENCHMARK(ListEditorSelection)->Unit(benchmark::kMillisecond);
BENCHMARK(BareCounts)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    buildProduction(folder.filePath(QStringLiteral("type_lists.tarvo")));
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"every pick-list entry's in-use test and all INT/EXT retained, as on a selection",
          "ListEditorSelection", "BareCounts", 1.5}});
    // Closed and released here because the folder, with the database file in it, is removed when
    // main returns, whereas the global would live on past both the folder and the application
    // object.
    g_production->closeDatabase();
    g_production.reset();
    return 0;
}
