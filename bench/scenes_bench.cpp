// The scene data on a production of 2,000 scenes and 40,000 script parts in one episode, each
// operation against bare SQL of the same reads on the same file in the same run: loading the
// episode's scene list, sorting it by scene number, and searching the script text, for a word and
// for a typed text of 10,000 characters (which the search cuts). Prints the four ratios (goal: at
// most 2x each).

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/scenes/scene_search.h"
#include "kestrin/schema/new_production_file.h"
#include "kestrin/strips/scene_ordering.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

using namespace kestrin;

constexpr int kScenes = 2000;
constexpr int kPartsPerScene = 20;
const QString kEpisode = QStringLiteral("bench-episode");
const QString kSearched = QStringLiteral("lantern");

// The rows of the episode's current scenes, as the scene list selects them.
#define CURRENT_SCENES_OF_EPISODE                                                     \
    "FROM tblScene JOIN tblScriptRevision ON tblScriptRevision.ScriptRevisionUUID = " \
    "tblScene.ScriptRevisionUUID WHERE tblScene.CurrentVersionFlag = 1 AND "          \
    "tblScriptRevision.EpisodeUUID = ? AND tblScene.DeletedFlag = 0 AND "             \
    "tblScriptRevision.DeletedFlag = 0 "

std::unique_ptr<Production> g_production;

void run(const char* sql, const QStringList& values) {
    Statement statement(g_production->database(), sql);
    for (int i = 0; i < values.size(); ++i) {
        statement.bindText(i + 1, values[i]);
    }
    statement.step();
}

// Scene numbers as a script has them, in shuffled rows: 12, 12A, A12 and so on.
QString sceneNumber(int index) {
    const int value = index / 3 + 1;
    switch (index % 3) {
        case 0:
            return QString::number(value);
        case 1:
            return QStringLiteral("%1A").arg(value);
        default:
            return QStringLiteral("A%1").arg(value);
    }
}

void buildFile(const QString& path) {
    NewProductionOptions options;
    options.title = QStringLiteral("bench");
    options.creator.firstName = QStringLiteral("Bench");
    options.replaceExistingFile = true;
    g_production = createNewProductionFile(path, options);
    Transaction transaction(g_production->database());
    run("INSERT INTO tblScriptRevision (ScriptRevisionUUID, EpisodeUUID, ImportOrder) VALUES "
        "('bench-revision', ?, 1)",
        {kEpisode});
    QList<int> order;
    for (int index = 0; index < kScenes; ++index) {
        order << index;
    }
    QRandomGenerator random(7);
    for (qsizetype index = order.size() - 1; index > 0; --index) {
        order.swapItemsAt(index, random.bounded(static_cast<int>(index + 1)));
    }
    for (int row = 0; row < kScenes; ++row) {
        const QString scene = stringWithUUID();
        run("INSERT INTO tblScene (SceneUUID, ScriptRevisionUUID, SceneNumber, SortOrder, "
            "CurrentVersionFlag, IncludedFlag, HasHeadingFlag, ScriptedEighths, Slug) VALUES (?, "
            "'bench-revision', ?, ?, 1, 1, 1, 8, 'INT. HOUSE - DAY')",
            {scene, sceneNumber(order[row]), QString::number(order[row] + 1)});
        for (int part = 0; part < kPartsPerScene; ++part) {
            // One paragraph in fifty names the lantern.
            const QString text = (row * kPartsPerScene + part) % 50 == 0
                                     ? QStringLiteral("She lifts the Lantern and looks around.")
                                     : QStringLiteral("He crosses the room and sits by the fire.");
            run("INSERT INTO tblScriptPart (ScriptPartUUID, SceneUUID, PageOrder, PartType, "
                "ScriptText, PageNumber) VALUES (?, ?, ?, 2, ?, '1')",
                {stringWithUUID(), scene, QString::number(part + 1), text});
        }
    }
    transaction.commit();
}

// Steps a kept statement with its texts bound and reads the first `columns` columns of each row.
std::vector<QStringList> readRows(Statement& statement, const QStringList& values, int columns) {
    for (int i = 0; i < values.size(); ++i) {
        statement.bindText(i + 1, values[i]);
    }
    std::vector<QStringList> rows;
    while (statement.step() == SQLITE_ROW) {
        QStringList row;
        for (int column = 0; column < columns; ++column) {
            row << statement.columnText(column);
        }
        rows.push_back(std::move(row));
    }
    statement.reset();
    return rows;
}

// The scene list of the episode: current versions of its live revisions, in script order.
void SceneList(benchmark::State& state) {
    for (auto _ : state) {
        RetainedRecords<Scene> scenes(*g_production);
        retainScenesCurrentForEpisodeUUID(*g_production, scenes.list(), kEpisode);
        benchmark::DoNotOptimize(scenes.size());
    }
}

// Every column of the same rows, read by one query.
void BareSceneList(benchmark::State& state) {
    Statement statement(
        g_production->database(),
        "SELECT tblScene.SceneUUID, tblScene.DeletedFlag, tblScene.ProductionUUID, SceneNumber, "
        "CurrentVersionFlag, SortOrder, Act, ScriptPageNumber, IncludedFlag, "
        "tblScene.ScriptRevisionUUID, IntExtUUID, SceneLocationUUID, Extension, HasHeadingFlag, "
        "Slug, ScriptDay, DayNightUUID, ScriptedEighths, Questions, ScriptDayOfWeek, ScriptDate, "
        "ScriptTime, EstimatedRunningTime, ShootDayStartedUUID, OweInsertsFlag, "
        "PlaceholderSceneFlag " CURRENT_SCENES_OF_EPISODE "ORDER BY tblScene.SortOrder");
    for (auto _ : state) {
        benchmark::DoNotOptimize(readRows(statement, {kEpisode}, 26).size());
    }
}

// The loaded list sorted by scene number with the scenes' own comparison.
void SortByNumber(benchmark::State& state) {
    RetainedRecords<Scene> scenes(*g_production);
    retainScenesCurrentForEpisodeUUID(*g_production, scenes.list(), kEpisode);
    for (auto _ : state) {
        RecordList<Scene> sorted = scenes.list();
        sortWithComparison(sorted, compareSceneNumber);
        benchmark::DoNotOptimize(sorted.front());
    }
}

// The same order asked of SQL: by the number's value, then its text.
void BareSortByNumber(benchmark::State& state) {
    Statement statement(
        g_production->database(),
        "SELECT tblScene.SceneUUID, SceneNumber " CURRENT_SCENES_OF_EPISODE
        "ORDER BY "
        "CAST(ltrim(SceneNumber, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ') AS INTEGER), SceneNumber");
    for (auto _ : state) {
        benchmark::DoNotOptimize(readRows(statement, {kEpisode}, 1).size());
    }
}

void searchFor(benchmark::State& state, const QString& text) {
    for (auto _ : state) {
        RecordList<Scene> found;
        retainCurrentScenesWithScriptTextContainingForEpisodeUUID(*g_production, found, text,
                                                                  kEpisode);
        benchmark::DoNotOptimize(found.size());
        releaseRecords(*g_production, found, false);
    }
}

void TextSearch(benchmark::State& state) {
    searchFor(state, kSearched);
}

// A paragraph's words repeated to 10,000 characters: every comparison reads on past the start.
void LongTextSearch(benchmark::State& state) {
    const QString words = QStringLiteral("He crosses the room and sits by the fire. ");
    searchFor(state, words.repeated(10000 / words.size() + 1).left(10000));
}

// The scenes of the episode with a live paragraph that contains the text, by script order.
void BareTextSearch(benchmark::State& state) {
    Statement statement(
        g_production->database(),
        "SELECT DISTINCT tblScene.SceneUUID FROM tblScene JOIN tblScriptRevision ON "
        "tblScriptRevision.ScriptRevisionUUID = tblScene.ScriptRevisionUUID JOIN tblScriptPart ON "
        "tblScriptPart.SceneUUID = tblScene.SceneUUID WHERE tblScene.CurrentVersionFlag = 1 AND "
        "tblScriptRevision.EpisodeUUID = ? AND tblScene.DeletedFlag = 0 AND "
        "tblScriptRevision.DeletedFlag = 0 AND tblScriptPart.DeletedFlag = 0 AND "
        "upper(tblScriptPart.ScriptText) LIKE ? ESCAPE '\\' ORDER BY tblScene.SortOrder");
    const QString pattern = QStringLiteral("%") + kSearched + QStringLiteral("%");
    for (auto _ : state) {
        benchmark::DoNotOptimize(readRows(statement, {kEpisode, pattern}, 1).size());
    }
}

}  // namespace

BENCHMARK(SceneList)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSceneList)->Unit(benchmark::kMillisecond);
BENCHMARK(SortByNumber)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSortByNumber)->Unit(benchmark::kMillisecond);
BENCHMARK(TextSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(LongTextSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BareTextSearch)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    buildFile(folder.filePath(QStringLiteral("scenes.tarvo")));
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"loading the episode's scene list", "SceneList", "BareSceneList", 2.0},
         {"sorting it by scene number", "SortByNumber", "BareSortByNumber", 2.0},
         {"searching the script text", "TextSearch", "BareTextSearch", 2.0},
         {"searching it for 10,000 typed characters", "LongTextSearch", "BareTextSearch", 2.0}});
    g_production->closeDatabase();
    return 0;
}
