// The complete clip rows of a production's filmed material: 2,000 scenes, 3,000 shots on 120
// shoot days, 10,000 takes and 20,000 clips. (a) One shoot day's rows built, sorted for the facing
// pages and given back, with the day's slate proposal; (b) the whole production's rows and sort.
// Each against one bare SQL join reading the same rows in order, in the same run. Prints the
// ratios (goal: at most 5x).

#include "bench_production.h"
#include "kestrin/continuity/clip_list_queries.h"
#include "kestrin/continuity/day_slate_proposal.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using namespace kestrin;

// The counts hang together: 3,000 shots over 120 days is exactly 25 a day, and since the day index
// comes from the integer division kShots / kDays, a remainder there would give indexes past the
// last day. Scenes are fewer than shots, so shots 2000 to 2999 fall on scenes 0 to 999 again.
constexpr int kScenes = 2000;
constexpr int kDays = 120;
constexpr int kShots = 3000;
constexpr int kTakes = 10000;
constexpr int kClipsPerTake = 2;

// Filled once by main before the first benchmark and shared by all of them. As a global it would
// outlive the temporary folder its file lies in, so main closes and resets it itself.
std::unique_ptr<Production> g_production;
QString g_day;

// Stored form of a start, one minute per clip from the first shoot day on.
QString startOf(int minute) {
    // A shoot day is 12 hours, 720 minutes. Minute 43600 is day 60 with 400 minutes left over.
    const int day = minute / (12 * 60);
    const int inDay = minute % (12 * 60);
    // Counting 28 days to a month keeps each date valid whatever the month. Minute 43600 gives
    // month 3 + 60 / 28 = 5, date 1 + 60 % 28 = 5 and time 7 + 400 / 60 = 13 with 40 over:
    // "2026-05-05 13:40:00". The zero padding makes text order equal time order, which the join's
    // MIN and ORDER BY on StartDateTime rely on.
    return QStringLiteral("2026-%1-%2 %3:%4:00")
        .arg(3 + day / 28, 2, 10, QLatin1Char('0'))
        .arg(1 + day % 28, 2, 10, QLatin1Char('0'))
        .arg(7 + inDay / 60, 2, 10, QLatin1Char('0'))
        .arg(inDay % 60, 2, 10, QLatin1Char('0'));
}

// Rows are tied together only by key text: a row's own key and the references to it come from
// benchKey with the same prefix and number. A prefix changed in one place therefore cuts the link
// between two tables.
void buildProduction(const QString& path) {
    g_production = newBenchProductionFile(path);
    Production& production = *g_production;
    sqlite3* database = production.database();
    SchedulingDatabaseTables::createInitialOskelarTables(database);
    Transaction transaction(database);
    insertBenchRows(database, "INSERT INTO tblScene (SceneUUID, SceneNumber) VALUES (?, ?)",
                    kScenes, [](int i) {
                        return QStringList{benchKey("scene", i), QString::number(i + 1)};
                    });
    insertBenchRows(
        database, "INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID) VALUES (?, ?)",
        kDays, [](int i) {
            return QStringList{benchKey("day", i), QStringLiteral("board")};
        });
    insertBenchRows(
        database, "INSERT INTO tblCameraType (CameraTypeUUID, Title, SortOrder) VALUES (?, ?, ?)",
        2, [](int i) {
            // SortOrder runs against the titles: A gets 2 and B gets 1, so B comes first wherever
            // the order is decided by camera type.
            return QStringList{benchKey("type", i), i ? QStringLiteral("B") : QStringLiteral("A"),
                               QString::number(2 - i)};
        });
    // Shots 0-24 on day 0 and so on; slates 1, 1A, 2, 2A ... so that some slates have letters.
    insertBenchRows(
        database,
        "INSERT INTO tblShot (ShotUUID, StripBoardDayUUID, ShotNumber, Slates, ShotType) "
        "VALUES (?, ?, ?, ?, 'Regular')",
        kShots, [](int i) {
            // Shot 1501 gets day 1501 / 25 = 60, number 1502 and slate "751A"; shot 1500 gets
            // plain "751". The slate text is unique to a shot, so a slate group in the sort holds
            // the clips of one shot.
            return QStringList{
                benchKey("shot", i), benchKey("day", i / (kShots / kDays)), QString::number(i + 1),
                QString::number(i / 2 + 1) + (i % 2 ? QStringLiteral("A") : QString())};
        });
    insertBenchRows(
        database,
        "INSERT INTO tblShotScene (ShotSceneUUID, ShotUUID, SceneUUID, ShotOrder) VALUES "
        "(?, ?, ?, 1)",
        kShots, [](int i) {
            // One link a shot. A second live link would make the join return each clip of that
            // shot twice.
            return QStringList{benchKey("link", i), benchKey("shot", i),
                               benchKey("scene", i % kScenes)};
        });
    insertBenchRows(
        database,
        "INSERT INTO tblCamera (CameraUUID, ShotUUID, CameraTypeUUID, SlateUUID) VALUES "
        "(?, ?, ?, ?)",
        kShots, [](int i) {
            return QStringList{benchKey("camera", i), benchKey("shot", i), benchKey("type", i % 2),
                               benchKey("slate", i)};
        });
    insertBenchRows(
        database, "INSERT INTO tblSlate (SlateUUID, ShotUUID, Slate) VALUES (?, ?, ?)", kShots,
        [](int i) {
            return QStringList{benchKey("slate", i), benchKey("shot", i), QString::number(i)};
        });
    insertBenchRows(database,
                    "INSERT INTO tblCameraSetting (CameraSettingUUID, CameraUUID) VALUES (?, ?)",
                    kShots, [](int i) {
                        return QStringList{benchKey("setting", i), benchKey("camera", i)};
                    });
    // Three takes a shot, four for every third one: 10,000 in all.
    std::vector<int> shotOfTake;
    // 1,000 shots with four takes and 2,000 with three make exactly 10,000. The takes of a shot
    // lie side by side in the list, which the numbering below depends on.
    for (int shot = 0; shot < kShots && static_cast<int>(shotOfTake.size()) < kTakes; ++shot) {
        const int takes = shot % 3 == 0 ? 4 : 3;
        for (int take = 0; take < takes && static_cast<int>(shotOfTake.size()) < kTakes; ++take) {
            shotOfTake.push_back(shot);
        }
    }
    // With the present counts the list is full by now and nothing is added. With a larger kTakes
    // the rest would go to the last shot, so the list still has an entry for each index the
    // inserts below use.
    while (static_cast<int>(shotOfTake.size()) < kTakes) {
        shotOfTake.push_back(kShots - 1);
    }
    std::vector<int> numberOfTake(kTakes);
    for (int take = 0; take < kTakes; ++take) {
        // The number goes up while the shot stays the same and starts again at 1 when it changes:
        // takes 0 to 3 are shot 0's numbers 1 to 4, and take 4 is shot 1's number 1.
        numberOfTake[take] =
            take > 0 && shotOfTake[take - 1] == shotOfTake[take] ? numberOfTake[take - 1] + 1 : 1;
    }
    insertBenchRows(database,
                    "INSERT INTO tblTake (TakeUUID, ShotUUID, TakeNumber) VALUES (?, ?, ?)", kTakes,
                    [&](int i) {
                        return QStringList{benchKey("take", i), benchKey("shot", shotOfTake[i]),
                                           QString::number(numberOfTake[i])};
                    });
    insertBenchRows(database,
                    "INSERT INTO tblTakeCameraSetting (TakeCameraSettingUUID, TakeUUID, "
                    "CameraSettingUUID) VALUES (?, ?, ?)",
                    kTakes, [&](int i) {
                        return QStringList{benchKey("tcs", i), benchKey("take", i),
                                           benchKey("setting", shotOfTake[i])};
                    });
    // Clips of a shoot day fall on its date, in the order of its takes.
    insertBenchRows(
        database,
        "INSERT INTO tblClip (ClipUUID, TakeCameraSettingUUID, StartDateTime, ClipStatus) "
        "VALUES (?, ?, ?, 'Circle')",
        kTakes * kClipsPerTake, [&](int i) {
            // Clip 10000 belongs to take 5000. Before that take come 500 shots of four takes and
            // 1,000 of three, so it is the first of shot 1500, on day 60.
            const int take = i / kClipsPerTake;
            const int day = shotOfTake[take] / (kShots / kDays);
            // The remainder stays below 600, under the 720 minutes of a day, so a clip can't slip
            // on to the next date. Clip 10000 starts at minute 43200 + 400.
            return QStringList{benchKey("clip", i), benchKey("tcs", take),
                               startOf(day * 12 * 60 + (i % 600))};
        });
    requireWritten(transaction.commit());
    production.removeAllObjects();
    // Day 60 has shots 1500 to 1524, nine of them with four takes and sixteen with three: 84 takes
    // and 168 clips.
    g_day = benchKey("day", kDays / 2);
}

// Follows each row to its clip and adds the key's length to the row count, which gives the
// optimizer a result it can't drop. A row without a clip adds nothing beyond its count. It reads
// through the rows, so it comes before they are given back.
qint64 checkOf(const CompleteClips& rows) {
    qint64 sum = static_cast<qint64>(rows.size());
    for (const CompleteClipPtr& row : rows) {
        sum += row->clip ? row->clip->clipUUID().size() : 0;
    }
    return sum;
}

// The slate proposal is timed along with the rows although the bare join has nothing like it, so
// its cost counts fully against the ratio.
void DayRows(benchmark::State& state) {
    Production& production = *g_production;
    for (auto _ : state) {
        CompleteClips rows;
        retainCompleteClipsForStripBoardDayUUID(production, rows, g_day, QStringLiteral("SHOT"),
                                                true, 0);
        sortClipsForFaceSheet(production, rows);
        const qint64 check = checkOf(rows);
        // The release is part of the timed work and balances the retain above, so rows don't pile
        // up from one iteration to the next.
        releaseCompleteClips(production, rows, false);
        const QString slate = nextSlateForShootDay(production, g_day, QString());
        benchmark::DoNotOptimize(check + slate.size());
    }
}

void AllRows(benchmark::State& state) {
    Production& production = *g_production;
    for (auto _ : state) {
        CompleteClips rows;
        retainAllCompleteClips(production, rows, QStringLiteral("SHOT"), true, 0);
        sortClipsForFaceSheet(production, rows);
        const qint64 check = checkOf(rows);
        releaseCompleteClips(production, rows, false);
        benchmark::DoNotOptimize(check);
    }
}

// Every column the rows' records read, of the shots' clips with their take, take camera setting,
// camera setting, camera, camera type, slate and link, in the facing-pages order.
// %1 is the shot condition: one day's, or none.
constexpr char kRowsJoin[] =
    "SELECT s.ShotUUID, s.DeletedFlag, s.StripBoardDayUUID, s.ShotNumber, s.Slates, "
    "s.Description, s.ShotType, s.WildTrackZone, s.EpisodeUUID, t.TakeUUID, t.ShotUUID, "
    "t.TakeNumber, t.TakeTypeUUID, t.StartDateTime, t.EndDateTime, t.SynchedWithCODEX, "
    "t.TakeNote, x.TakeCameraSettingUUID, x.TakeUUID, x.CameraSettingUUID, cs.*, cam.*, st.*, "
    "c.*, l.*, d.StripBoardDayUUID, d.StripBoardUUID, ct.SortOrder FROM tblShot s JOIN tblTake "
    "t ON t.ShotUUID = s.ShotUUID AND t.DeletedFlag = 0 JOIN tblTakeCameraSetting x ON "
    "x.TakeUUID = t.TakeUUID AND x.DeletedFlag = 0 JOIN tblCameraSetting cs ON "
    "cs.CameraSettingUUID = x.CameraSettingUUID AND cs.DeletedFlag = 0 JOIN tblClip c ON "
    "c.TakeCameraSettingUUID = x.TakeCameraSettingUUID AND c.DeletedFlag = 0 LEFT JOIN tblCamera "
    "cam ON cam.CameraUUID = cs.CameraUUID LEFT JOIN tblCameraType ct ON ct.CameraTypeUUID = "
    "cam.CameraTypeUUID LEFT JOIN tblSlate st ON st.SlateUUID = cam.SlateUUID LEFT JOIN "
    "tblShotScene l ON l.ShotUUID = s.ShotUUID AND l.DeletedFlag = 0 LEFT JOIN tblStripBoardDay "
    "d ON d.StripBoardDayUUID = s.StripBoardDayUUID WHERE s.DeletedFlag = 0 AND UPPER(s.ShotType) "
    "IN ('REGULAR', 'RETAKE') AND s.Slates <> '' %1 ORDER BY "
    "MIN(c.StartDateTime) OVER (PARTITION BY s.Slates, s.EpisodeUUID), s.Slates, s.EpisodeUUID, "
    "t.TakeNumber, ct.SortOrder, c.StartDateTime";

// The one-day text has a single parameter and the other has none, so callers bind only when oneDay
// is set.
QString joinText(bool oneDay) {
    return QString::fromLatin1(kRowsJoin).arg(oneDay ? QStringLiteral("AND s.StripBoardDayUUID = ?")
                                                     : QString());
}

void runJoin(benchmark::State& state, bool oneDay) {
    // Prepared once, outside the loop, so parsing and planning the SQL stay out of the time.
    Statement rows(g_production->database(), joinText(oneDay).toStdString());
    for (auto _ : state) {
        qint64 sum = 0;
        if (oneDay) {
            // SQLite refuses to bind a statement that is in the middle of its rows, so this needs
            // the reset at the end of the previous iteration.
            rows.bindText(1, g_day);
        }
        while (rows.step() == SQLITE_ROW) {
            // Columns 0 and 9 are the shot's and the take's keys. A column added to the SELECT
            // before t.TakeUUID would shift the second index.
            sum += 1 + rows.columnText(0).size() + rows.columnText(9).size();
        }
        rows.reset();
        benchmark::DoNotOptimize(sum);
    }
}

void BareDayRows(benchmark::State& state) {
    runJoin(state, true);
}

void BareAllRows(benchmark::State& state) {
    runJoin(state, false);
}

// Both sides read the same rows: checked once before the runs.
void requireSameRowCounts() {
    // The join gives 168 rows for the day and 20,000 for the whole production, two for each take,
    // because the take settings, cameras, slates and links are one to one here.
    Production& production = *g_production;
    for (const bool oneDay : {true, false}) {
        CompleteClips rows;
        if (oneDay) {
            retainCompleteClipsForStripBoardDayUUID(production, rows, g_day, QStringLiteral("SHOT"),
                                                    true, 0);
        } else {
            retainAllCompleteClips(production, rows, QStringLiteral("SHOT"), true, 0);
        }
        const size_t built = rows.size();
        releaseCompleteClips(production, rows, false);
        Statement join(production.database(), joinText(oneDay).toStdString());
        if (oneDay) {
            join.bindText(1, g_day);
        }
        size_t joined = 0;
        while (join.step() == SQLITE_ROW) {
            ++joined;
        }
        // Two empty results would agree as well, so zero is tested separately. qFatal ends the
        // process before a ratio can be printed from unequal work.
        if (built != joined || built == 0) {
            qFatal("the clip rows (%zu) and the join (%zu) differ", built, joined);
        }
    }
}

}  // namespace

// The macro registers the function under its own name, and the table in main refers to it by that
// text, so a rename has to be made in both places. Registering doesn't run the body, so it does no
// harm that the production isn't built yet.
BENCHMARK(DayRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BareDayRows)->Unit(benchmark::kMillisecond);
BENCHMARK(AllRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BareAllRows)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    buildProduction(folder.filePath(QStringLiteral("clips.tarvo")));
    requireSameRowCounts();
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"one day's clip rows for the facing pages, with its slate proposal", "DayRows",
          "BareDayRows", 5.0},
         {"the whole production's clip rows for the facing pages", "AllRows", "BareAllRows", 5.0}});
    // The file is closed and the production destroyed while the folder still exists; the folder's
    // destructor removes it when main returns.
    g_production->closeDatabase();
    g_production.reset();
    return 0;
}
