// The continuity lists of a production's filmed material: 10,000 takes with 20,000 clips on their
// take camera settings, 40,000 script paragraphs holding 5,000 dialogue changes, and six camera
// pick lists of 40 entries each. (a) The keeper test of every take, against one bare GROUP BY;
// (b) the dialogue changes the lined script shows for every paragraph, against one bare ordered
// SELECT of the same rows; (c) 10,000 title look-ups over the six lists, against a bare prepared
// SELECT each. Prints the ratios (goal: at most 3x).

#include "bench_production.h"
#include "kestrin/continuity/camera_setting_finders.h"
#include "kestrin/continuity/continuity_type_lookups.h"
#include "kestrin/continuity/dialog_change_repository.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using namespace kestrin;

// The inserts below derive references from these counts by division and remainder, so a changed
// count moves which takes are keepers and which paragraphs carry changes, on both sides of a ratio
// alike.
constexpr int kTakes = 10000;
constexpr int kClipsPerTake = 2;
constexpr int kScriptParts = 40000;
constexpr int kDialogChanges = 5000;
constexpr int kListEntries = 40;
constexpr int kTitleLookUps = 10000;

// The order matters: lookUp's cases and the statements of BareTitleSelects are both chosen by the
// position in this array. Each name also gives a table, "tbl" plus the name, and its key column,
// the name plus "UUID".
const char* const kLists[] = {"ISOType",       "FOrTStopType",     "ShotLookType",
                              "FrameRateType", "ShutterAngleType", "ColorTemperatureType"};
constexpr int kListCount = static_cast<int>(std::size(kLists));

// Shared by the benchmarks and filled once by buildProduction. The paragraphs stay retained
// through all the runs, and main gives them back before it closes the file.
std::unique_ptr<Production> g_production;
RecordList<ScriptPart> g_scriptParts;
QStringList g_takes;

// The title each look-up asks for: entries of every list in turn, in another case.
QString titleOfLookUp(int lookUp) {
    // Look-up 41 asks for "ENTRY 1", stored as "Entry 1", so only a comparison that ignores case
    // finds it. The list is chosen by the remainder by 6 and the entry by the remainder by 40, so
    // the pairs repeat after 120 look-ups.
    return QStringLiteral("ENTRY %1").arg(lookUp % kListEntries);
}

void buildProduction(const QString& path) {
    g_production = newBenchProductionFile(path);
    Production& production = *g_production;
    sqlite3* database = production.database();
    SchedulingDatabaseTables::createInitialOskelarTables(database);
    Transaction transaction(database);
    insertBenchRows(database,
                    "INSERT INTO tblTake (TakeUUID, ShotUUID, TakeNumber) VALUES (?, ?, ?)", kTakes,
                    [](int i) {
                        // Three takes to a shot key, numbered 1 to 3: take 7 is number 2 of shot
                        // 2.
                        return QStringList{benchKey("take", i), benchKey("shot", i / 3),
                                           QString::number(i % 3 + 1)};
                    });
    // Every tenth take has no camera setting (a keeper by rule); of the others, every third has
    // only clips that are no keepers.
    insertBenchRows(database,
                    "INSERT INTO tblTakeCameraSetting (TakeCameraSettingUUID, TakeUUID, "
                    "CameraSettingUUID) VALUES (?, ?, ?)",
                    kTakes, [](int i) {
                        // For takes 0, 10, 20 and so on the setting is written under a "lost" key
                        // that no take has. The row count stays at 10,000, but those takes find no
                        // setting of their own.
                        return QStringList{benchKey("tcs", i),
                                           i % 10 == 0 ? benchKey("lost", i) : benchKey("take", i),
                                           benchKey("setting", i)};
                    });
    insertBenchRows(database,
                    "INSERT INTO tblClip (ClipUUID, TakeCameraSettingUUID, ClipStatus) VALUES (?, "
                    "?, ?)",
                    kTakes * kClipsPerTake, [](int i) {
                        const int take = i / kClipsPerTake;
                        // Only the second clip of a take can be a keeper, and only when the take's
                        // index isn't a multiple of 3. Clips 2 and 3 of take 1 are NG and Circle;
                        // both clips of take 3 are NG. With the takes that have no setting, 1,000
                        // + 6,000 = 7,000 of the 10,000 are keepers.
                        const bool keeper = take % 3 != 0 && i % kClipsPerTake == 1;
                        return QStringList{
                            benchKey("clip", i), benchKey("tcs", take),
                            keeper ? QStringLiteral("Circle") : QStringLiteral("NG")};
                    });
    insertBenchRows(
        database,
        "INSERT INTO tblScriptPart (ScriptPartUUID, SceneUUID, PageOrder) VALUES (?, "
        "?, ?)",
        kScriptParts, [](int i) {
            return QStringList{benchKey("part", i), benchKey("scene", i / 20), QString::number(i)};
        });
    // One change every eighth paragraph, with versions and places that need sorting; every
    // tenth is not shown on the lined script.
    insertBenchRows(database,
                    "INSERT INTO tblDialogChange (DialogChangeUUID, ScriptPartUUID, ChangeType, "
                    "ScriptPartVersion, LinkWordRangeLocation, IncludeOnLinedScriptFlag, Dialog) "
                    "VALUES (?, ?, 1, ?, ?, ?, 'Say it again')",
                    kDialogChanges, [](int i) {
                        // An odd change shares its paragraph with the next even one: change 1 goes
                        // to 8 + 8 = 16 and change 2 to 16. The remainder brings the last, 4999,
                        // from 40000 round to paragraph 0, beside change 0. Versions fall as the
                        // index rises, 2 for change 1 and 1 for change 2, so insertion order isn't
                        // the order wanted.
                        return QStringList{benchKey("change", i),
                                           benchKey("part", (i * 8 + (i % 2) * 8) % kScriptParts),
                                           QString::number(3 - i % 3), QString::number(50 - i % 50),
                                           i % 10 == 0 ? QStringLiteral("0") : QStringLiteral("1")};
                    });
    for (const char* list : kLists) {
        // A table or column name can't be a bound parameter, so it is put into the text. One arg
        // call replaces both places marked %1.
        const QByteArray sql = QStringLiteral(
                                   "INSERT INTO tbl%1 (%1UUID, Title, SortOrder) "
                                   "VALUES (?, ?, ?)")
                                   .arg(QLatin1String(list))
                                   .toUtf8();
        // The byte array is a named variable because constData points into it for the whole
        // insert.
        insertBenchRows(database, sql.constData(), kListEntries, [list](int i) {
            return QStringList{QStringLiteral("%1-%2").arg(QLatin1String(list)).arg(i),
                               QStringLiteral("Entry %1").arg(i), QString::number(i + 1)};
        });
    }
    requireWritten(transaction.commit());
    // These two calls take the key and the value in opposite order, and both are QStrings, so the
    // compiler wouldn't notice a swap. The value is set outright after the key is verified, so the
    // runs don't hang on what the setting held before.
    requireWritten(verifySettingKeyExists(
        production, QString::fromLatin1(OSKELARShowDialogueChangesOnLinedScriptFlag),
        QStringLiteral("1")));
    requireWritten(
        setSettingValueForKey(production, QStringLiteral("1"),
                              QString::fromLatin1(OSKELARShowDialogueChangesOnLinedScriptFlag)));
    production.removeAllObjects();
    // Comes after removeAllObjects, so the paragraphs are retained from the committed rows and not
    // among the objects just dropped.
    retainRecordsFromRows(production, g_scriptParts,
                          Query::catalogueText(ScriptPart::tableDef().selectAllSql));
    for (int take = 0; take < kTakes; ++take) {
        g_takes.append(benchKey("take", take));
    }
}

// Asked as a caller asking for every take asks: in one read, with nothing kept from the run before.
void KeeperTestOfEveryTake(benchmark::State& state) {
    Production& production = *g_production;
    for (auto _ : state) {
        // Dropping the kept objects is housekeeping for a cold start and stays out of the time.
        // The pause has a cost of its own, which is small beside 10,000 tests.
        state.PauseTiming();
        production.removeAllObjects();
        state.ResumeTiming();
        // Held for the whole loop over the takes and ended with the iteration, so opening and
        // closing it are both measured.
        ReadSnapshot snapshot(production.database());
        qint64 keepers = 0;
        for (const QString& take : g_takes) {
            keepers += anyKeeperClipsForTakeUUID(production, take) ? 1 : 0;
        }
        benchmark::DoNotOptimize(keepers);
    }
}

void BareKeeperGroupBy(benchmark::State& state) {
    // A take without a live setting counts 0 and passes by the first half, where the NULL from MAX
    // doesn't matter, since 1 OR NULL is 1. Otherwise MAX is 1 as soon as one clip has a keeper
    // status. The DeletedFlag tests sit in the ON clauses; in WHERE they would drop the takes that
    // have no setting at all.
    Statement rows(g_production->database(),
                   "SELECT t.TakeUUID, COUNT(x.TakeCameraSettingUUID) = 0 OR "
                   "MAX(c.ClipStatus IN ('Circle', 'Active', 'Hold')) FROM tblTake t LEFT JOIN "
                   "tblTakeCameraSetting x ON x.TakeUUID = t.TakeUUID AND x.DeletedFlag = 0 LEFT "
                   "JOIN tblClip c ON c.TakeCameraSettingUUID = x.TakeCameraSettingUUID AND "
                   "c.DeletedFlag = 0 WHERE t.DeletedFlag = 0 GROUP BY t.TakeUUID");
    for (auto _ : state) {
        qint64 keepers = 0;
        while (rows.step() == SQLITE_ROW) {
            // The keeper flag plus one for the take's key, so both columns are read: 7,000 +
            // 10,000 here.
            keepers += rows.columnInteger(1) + (rows.columnText(0).isEmpty() ? 0 : 1);
        }
        rows.reset();
        benchmark::DoNotOptimize(keepers);
    }
}

// The keeper test's own query, bound and stepped per take: the floor of a test asked take by take.
void BareKeeperQueryPerTake(benchmark::State& state) {
    // Parameter ?1 stands in both halves, so one bind serves them. The SELECT has no FROM of its
    // own and gives exactly one row, 0 or 1, for any take.
    Statement keeper(
        g_production->database(),
        "SELECT NOT EXISTS (SELECT 1 FROM tblTakeCameraSetting WHERE TakeUUID = ?1 AND "
        "DeletedFlag = 0) OR EXISTS (SELECT 1 FROM tblTakeCameraSetting JOIN tblClip "
        "ON tblClip.TakeCameraSettingUUID = tblTakeCameraSetting.TakeCameraSettingUUID "
        "WHERE tblTakeCameraSetting.TakeUUID = ?1 AND tblTakeCameraSetting.DeletedFlag "
        "= 0 AND tblClip.DeletedFlag = 0 AND tblClip.ClipStatus IN ('Circle', "
        "'Active', 'Hold'))");
    for (auto _ : state) {
        qint64 keepers = 0;
        for (const QString& take : g_takes) {
            keeper.bindText(1, take);
            if (keeper.step() == SQLITE_ROW) {
                keepers += keeper.columnInteger(0);
            }
            // Needed before the next take's bind, which SQLite refuses on a statement that still
            // stands on a row.
            keeper.reset();
        }
        benchmark::DoNotOptimize(keepers);
    }
}

void LinedScriptChanges(benchmark::State& state) {
    Production& production = *g_production;
    for (auto _ : state) {
        RecordList<DialogChange> shown;
        dialogChangesForScriptParts(production, shown, g_scriptParts);
        benchmark::DoNotOptimize(shown.size());
    }
}

void BareOrderedChanges(benchmark::State& state) {
    // Paragraph 16 shows why the sort is needed: change 1 was written first but has version 2, so
    // change 2 with version 1 comes out before it. Changes 0, 10, 20 and so on are left out by
    // their flag.
    Statement rows(g_production->database(),
                   "SELECT c.DialogChangeUUID, c.DeletedFlag, c.ScriptPartUUID, c.ChangeType, "
                   "c.CharacterName, c.Dialog, c.LinkWord, c.LinkWordPosition, "
                   "c.LinkWordRangeLocation, c.LinkWordRangeLength, c.ScriptPartVersion, "
                   "c.IncludeOnLinedScriptFlag FROM tblDialogChange c JOIN tblScriptPart p ON "
                   "p.ScriptPartUUID = c.ScriptPartUUID WHERE c.DeletedFlag = 0 AND "
                   "c.IncludeOnLinedScriptFlag = 1 ORDER BY p.PageOrder, c.ScriptPartVersion, "
                   "c.LinkWordRangeLocation");
    for (auto _ : state) {
        qint64 sum = 0;
        while (rows.step() == SQLITE_ROW) {
            // Reads as many columns as the SELECT names, twelve; the two have to be changed
            // together.
            for (int column = 0; column < 12; ++column) {
                sum += rows.columnText(column).size();
            }
        }
        rows.reset();
        benchmark::DoNotOptimize(sum);
    }
}

// The result is used without a test, so each title asked for must be in the list; the remainder in
// titleOfLookUp keeps it to entries 0 to 39, which all six lists have. Position 5 falls to the
// default, and so would a seventh list until it has a case of its own.
QString lookUp(Production& production, int list, const QString& title) {
    switch (list) {
        case 0:
            return isoTypeForTitle(production, title)->key();
        case 1:
            return fOrTStopTypeForTitle(production, title)->key();
        case 2:
            return shotLookTypeForTitle(production, title)->key();
        case 3:
            return frameRateTypeForTitle(production, title)->key();
        case 4:
            return shutterAngleTypeForTitle(production, title)->key();
        default:
            return colorTemperatureTypeForTitle(production, title)->key();
    }
}

void TitleLookUps(benchmark::State& state) {
    Production& production = *g_production;
    for (auto _ : state) {
        qint64 sum = 0;
        for (int at = 0; at < kTitleLookUps; ++at) {
            // Look-up 41 goes to list 41 % 6 = 5. BareTitleSelects picks its statement by the same
            // remainder, so both sides ask the same questions in the same order.
            sum += lookUp(production, at % kListCount, titleOfLookUp(at)).size();
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BareTitleSelects(benchmark::State& state) {
    std::vector<std::unique_ptr<Statement>> selects;
    for (const char* list : kLists) {
        // Prepared ahead of the loop, one to a list and in the order of kLists. NOCASE folds ASCII
        // letters, enough to match "ENTRY 7" with "Entry 7".
        selects.push_back(std::make_unique<Statement>(
            g_production->database(),
            QStringLiteral("SELECT %1UUID FROM tbl%1 WHERE Title = ? COLLATE NOCASE AND "
                           "DeletedFlag = 0")
                .arg(QLatin1String(list))
                .toStdString()));
    }
    for (auto _ : state) {
        qint64 sum = 0;
        for (int at = 0; at < kTitleLookUps; ++at) {
            Statement& select = *selects[at % kListCount];
            select.bindText(1, titleOfLookUp(at));
            if (select.step() == SQLITE_ROW) {
                sum += select.columnText(0).size();
            }
            select.reset();
        }
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

BENCHMARK(KeeperTestOfEveryTake)->Unit(benchmark::kMillisecond);
BENCHMARK(BareKeeperGroupBy)->Unit(benchmark::kMillisecond);
BENCHMARK(BareKeeperQueryPerTake)->Unit(benchmark::kMillisecond);
BENCHMARK(LinedScriptChanges)->Unit(benchmark::kMillisecond);
BENCHMARK(BareOrderedChanges)->Unit(benchmark::kMillisecond);
BENCHMARK(TitleLookUps)->Unit(benchmark::kMillisecond);
BENCHMARK(BareTitleSelects)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    buildProduction(folder.filePath(QStringLiteral("lists.tarvo")));
    // Rows are matched to benchmarks by function name. The keeper test appears twice: with a limit
    // of 3 against the grouped query, and without one against its own query run take by take.
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"the keeper test of every take", "KeeperTestOfEveryTake", "BareKeeperGroupBy", 3.0},
         {"the keeper test of every take, against its own query per take", "KeeperTestOfEveryTake",
          "BareKeeperQueryPerTake"},
         {"the lined script's dialogue changes of every paragraph", "LinedScriptChanges",
          "BareOrderedChanges", 3.0},
         {"10,000 title look-ups over six lists of 40", "TitleLookUps", "BareTitleSelects", 3.0}});
    // The paragraphs go back while the production is still open, and the list is emptied so that
    // the global holds nothing once the production is gone.
    releaseRecords(*g_production, g_scriptParts, false);
    g_scriptParts.clear();
    g_production->closeDatabase();
    g_production.reset();
    return 0;
}
