// The scenes window on the real production (bench_real_production.h) of 2,000 and of 8,000
// strips, all in the same run. Opening: the window given the production, up to its first painted
// frame (the list of scenes and the first scene's detail): goal under 100 ms, beside its ratio to
// its floor, the open window painted again plus the bare reads of what it shows (participants,
// episodes, the list's rows and the first scene's detail). Picking a scene (a row of the list
// selected as a click does, the detail shown and painted) and the switch to the earlier-versions
// tab: goals under 16 ms, each beside its ratio to its painting plus the bare reads it shows.
// Beside the opening, the same opening of a new production with no scenes shows what the window's
// panes and painting alone cost. Also the list rebuilt sorted by set, then day/night, into the
// list's model against bare SQL of the same rows (goal at most 3x), and the two searches of a text
// typed far longer than a search takes against those of one word (goal at most 2x).

#include "app/common/reorder_list_view.h"
#include "app/scenes/scenes_list.h"
#include "app/scenes/scenes_list_model.h"
#include "app/scenes/scenes_window.h"
#include "bench_production.h"
#include "bench_real_production.h"
#include "bench_window.h"
#include "kestrin/core/statement.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QItemSelectionModel>
#include <QTabBar>
#include <QTemporaryDir>
#include <array>
#include <map>
#include <optional>
#include <tuple>

namespace {

using namespace kestrin;
using tarvo::bench::readBare;
using tarvo::bench::settleAndPaint;
using tarvo::bench::sizedName;

constexpr int kSizes[] = {2000, 8000};
// Scenes picked in turn, from the list's start.
constexpr int kPicked = 30;

struct OpenedScenes {
    std::unique_ptr<Production> production;
    QString episodeUUID;
    // The one scenes window, given each size's production in turn.
    tarvo::ScenesWindow* window = nullptr;
};

std::unique_ptr<tarvo::bench::BenchShell> g_shell;
std::unique_ptr<tarvo::ScenesWindow> g_window;
std::map<int, OpenedScenes> g_opened;
// A new production with no scenes, opened by its owner.
std::unique_ptr<QTemporaryDir> g_emptyFolder;
std::unique_ptr<Production> g_empty;

void openWindow(OpenedScenes& opened) {
    // Each size's file has its own owner, logged in while it is open.
    g_shell->app().setCurrentUserTarvoSystemUserUUID(
        opened.production->currentUser()->tarvoSystemUserUUID());
    opened.window->setProduction(opened.production.get());
    // The list follows on a later pass of the event loop, then the first scene's detail.
    QElapsedTimer waited;
    waited.start();
    while ((opened.window->scenesModel().rowCount() == 0 || !opened.window->sceneScriptView()) &&
           waited.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
    }
    settleAndPaint(*opened.window);
}

void closeWindow(OpenedScenes& opened) {
    opened.window->setProduction(nullptr);
    QApplication::processEvents();
}

QString sceneUUIDAt(const OpenedScenes& opened, int row) {
    const auto scene = opened.window->scenesModel().sceneAt(row);
    return scene ? scene->sceneUUID() : QString();
}

// What the detail of a scene shows: the scene, its paragraphs, characters, notes, shots and
// strips with their titles.
void readSceneDetailBare(sqlite3* db, const QString& sceneUUID) {
    const QList<QByteArray> key{sceneUUID.toUtf8()};
    readBare(db,
             "SELECT s.*, l.Title, n.Title FROM tblScene s LEFT JOIN tblSceneLocation l ON "
             "l.SceneLocationUUID = s.SceneLocationUUID LEFT JOIN tblDayNight n ON "
             "n.DayNightUUID = s.DayNightUUID WHERE s.SceneUUID = ?",
             key);
    readBare(db,
             "SELECT * FROM tblScriptPart WHERE SceneUUID = ? AND DeletedFlag = 0 ORDER BY "
             "PageOrder",
             key);
    readBare(db,
             "SELECT s.*, c.* FROM tblCharacterInScene s JOIN tblCharacter c ON c.CharacterUUID = "
             "s.CharacterUUID WHERE s.SceneUUID = ? AND s.DeletedFlag = 0",
             key);
    readBare(db,
             "SELECT * FROM tblNote WHERE EntityUUID = ? AND DeletedFlag = 0 ORDER BY SortOrder",
             key);
    readBare(db,
             "SELECT * FROM tblSceneShot WHERE SceneUUID = ? AND DeletedFlag = 0 ORDER BY "
             "SortOrder",
             key);
    readBare(db,
             "SELECT l.*, s.* FROM tblStripScene l JOIN tblStrip s ON s.StripUUID = l.StripUUID "
             "WHERE l.SceneUUID = ? AND l.DeletedFlag = 0",
             key);
}

// The rows of the list: the episode's current scenes with their sets and times of day.
const char* const kListRows =
    "SELECT tblScene.*, tblSceneLocation.Title, tblDayNight.Title FROM tblScene "
    "JOIN tblScriptRevision ON tblScriptRevision.ScriptRevisionUUID = tblScene.ScriptRevisionUUID "
    "LEFT JOIN tblSceneLocation ON tblSceneLocation.SceneLocationUUID = tblScene.SceneLocationUUID "
    "LEFT JOIN tblDayNight ON tblDayNight.DayNightUUID = tblScene.DayNightUUID WHERE "
    "tblScene.CurrentVersionFlag = %1 AND tblScriptRevision.EpisodeUUID = ? AND "
    "tblScene.DeletedFlag = 0 AND tblScriptRevision.DeletedFlag = 0 ORDER BY %2";

void readListBare(sqlite3* db, const QString& episodeUUID, int currentVersion, const char* order) {
    readBare(db,
             QString::fromLatin1(kListRows)
                 .arg(currentVersion)
                 .arg(QLatin1String(order))
                 .toUtf8()
                 .constData(),
             {episodeUUID.toUtf8()});
}

void readOpenBare(const OpenedScenes& opened) {
    sqlite3* db = opened.production->database();
    readBare(db, "SELECT * FROM tblProduction");
    readBare(db, "SELECT * FROM tblParticipant WHERE DeletedFlag = 0");
    readBare(db, "SELECT * FROM tblEpisode WHERE DeletedFlag = 0 ORDER BY SortOrder");
    readListBare(db, opened.episodeUUID, 1, "tblScene.SortOrder");
    readSceneDetailBare(db, sceneUUIDAt(opened, 0));
}

void OpenScenesWindow(benchmark::State& state, int strips) {
    OpenedScenes& opened = g_opened.at(strips);
    for (auto _ : state) {
        openWindow(opened);
        state.PauseTiming();
        closeWindow(opened);
        state.ResumeTiming();
    }
}

// The same opening on a production with no scenes: the window's panes, widgets and painting.
void OpenScenesWindowOnEmptyProduction(benchmark::State& state, int) {
    for (auto _ : state) {
        g_shell->app().setCurrentUserTarvoSystemUserUUID(
            g_empty->currentUser()->tarvoSystemUserUUID());
        g_window->setProduction(g_empty.get());
        QApplication::processEvents();
        settleAndPaint(*g_window);
        state.PauseTiming();
        g_window->setProduction(nullptr);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void PaintedOpenAndBareReads(benchmark::State& state, int strips) {
    OpenedScenes& opened = g_opened.at(strips);
    openWindow(opened);
    for (auto _ : state) {
        tarvo::bench::paintOnEvents(*opened.window);
        readOpenBare(opened);
    }
    closeWindow(opened);
}

// A row picked as a click picks it: made current and the only one selected.
void pickRow(OpenedScenes& opened, int row) {
    QListView* list = opened.window->tvScenes();
    list->selectionModel()->setCurrentIndex(
        list->model()->index(row, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    settleAndPaint(*opened.window);
}

void PickScene(benchmark::State& state, int strips) {
    OpenedScenes& opened = g_opened.at(strips);
    openWindow(opened);
    int next = 1;
    for (auto _ : state) {
        pickRow(opened, next);
        next = next % kPicked + 1;
    }
    closeWindow(opened);
}

void PaintedSceneAndBareReads(benchmark::State& state, int strips) {
    OpenedScenes& opened = g_opened.at(strips);
    openWindow(opened);
    QStringList scenes;
    for (int row = 1; row <= kPicked; ++row) {
        scenes << sceneUUIDAt(opened, row);
    }
    pickRow(opened, 1);
    int next = 0;
    for (auto _ : state) {
        tarvo::bench::paintOnEvents(*opened.window);
        readSceneDetailBare(opened.production->database(), scenes[next]);
        next = (next + 1) % kPicked;
    }
    closeWindow(opened);
}

// The earlier versions' tab chosen as a click on it does; the switch back is not timed.
void SwitchToEarlierVersions(benchmark::State& state, int strips) {
    OpenedScenes& opened = g_opened.at(strips);
    openWindow(opened);
    for (auto _ : state) {
        opened.window->segTabBar()->setCurrentIndex(1);
        settleAndPaint(*opened.window);
        state.PauseTiming();
        opened.window->segTabBar()->setCurrentIndex(0);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    closeWindow(opened);
}

void PaintedEarlierVersionsAndBareReads(benchmark::State& state, int strips) {
    OpenedScenes& opened = g_opened.at(strips);
    openWindow(opened);
    opened.window->segTabBar()->setCurrentIndex(1);
    QApplication::processEvents();
    for (auto _ : state) {
        tarvo::bench::paintOnEvents(*opened.window);
        readListBare(opened.production->database(), opened.episodeUUID, 0, "tblScene.SortOrder");
    }
    opened.window->segTabBar()->setCurrentIndex(0);
    closeWindow(opened);
}

// The list rebuilt with its sort levels and handed to the model, each row's texts read.
void ListRebuild(benchmark::State& state, int strips) {
    OpenedScenes& opened = g_opened.at(strips);
    tarvo::ScenesList list(*opened.production);
    list.setSortLevels({tarvo::kSortSet, tarvo::kSortDayNight, tarvo::kSortNone, tarvo::kSortNone});
    tarvo::ScenesListModel model;
    for (auto _ : state) {
        model.setScenes(nullptr, nullptr);
        list.rebuildCurrent(opened.episodeUUID, QString(), QString(), QString());
        model.setScenes(opened.production.get(), &list.current());
        qsizetype length = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            length += model.index(row).data().toString().size() +
                      model.index(row).data(tarvo::ScenesListModel::HeadingRole).toString().size();
        }
        benchmark::DoNotOptimize(length);
    }
    model.setScenes(nullptr, nullptr);
}

void BareListRebuild(benchmark::State& state, int strips) {
    const OpenedScenes& opened = g_opened.at(strips);
    for (auto _ : state) {
        readListBare(opened.production->database(), opened.episodeUUID, 1,
                     "tblSceneLocation.Title, tblDayNight.SortOrder");
    }
}

// The list rebuilt for a scenes search and for a script search of the typed text.
void rebuildForSearches(benchmark::State& state, int strips, const QString& typed) {
    OpenedScenes& opened = g_opened.at(strips);
    tarvo::ScenesList list(*opened.production);
    for (auto _ : state) {
        list.rebuildCurrent(opened.episodeUUID, typed, QString(), QString());
        qsizetype found = static_cast<qsizetype>(list.current().size());
        list.rebuildCurrent(opened.episodeUUID, QString(), typed, QString());
        found += static_cast<qsizetype>(list.current().size());
        benchmark::DoNotOptimize(found);
    }
}

// 10,000 typed characters of the script's own words, looked for whole, against a word found
// nowhere.
void LongTypedSearches(benchmark::State& state, int strips) {
    const QString words = QStringLiteral("He crosses the room and sits by the fire. ");
    rebuildForSearches(state, strips, words.repeated(10000 / words.size() + 1).left(10000));
}

void WordSearches(benchmark::State& state, int strips) {
    rebuildForSearches(state, strips, QStringLiteral("lantern"));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<tarvo::bench::SizedRatio> ratios;
    g_emptyFolder = std::make_unique<QTemporaryDir>();
    g_empty = newBenchProduction(g_emptyFolder->filePath(QStringLiteral("empty.tarvo")));
    for (int strips : kSizes) {
        const tarvo::bench::RealProductionFile& file = tarvo::bench::realProductionFile(strips);
        OpenedScenes& opened = g_opened[strips];
        opened.production = tarvo::bench::openRealProductionFile(file.path);
        if (!g_shell) {
            g_shell = std::make_unique<tarvo::bench::BenchShell>(
                opened.production->currentUser()->tarvoSystemUserUUID());
        }
        {
            Statement episode(opened.production->database(),
                              "SELECT EpisodeUUID FROM tblEpisode WHERE DeletedFlag = 0");
            episode.step();
            opened.episodeUUID = episode.columnText(0);
        }
        if (!g_window) {
            g_window = std::make_unique<tarvo::ScenesWindow>(g_shell->app(), nullptr);
            g_window->resize(1400, 900);
            g_window->show();
        }
        opened.window = g_window.get();
        // The window must list every scene and show the first one's detail.
        openWindow(opened);
        if (opened.window->scenesModel().rowCount() != strips ||
            !opened.window->sceneScriptView()) {
            std::printf("the scenes window opened on %d scenes of %d, %s detail\n",
                        opened.window->scenesModel().rowCount(), strips,
                        opened.window->sceneScriptView() ? "with a" : "without a");
            g_window.reset();
            g_opened.clear();
            g_shell.reset();
            return 1;
        }
        closeWindow(opened);
        tarvo::bench::registerSized(
            strips, {{"OpenScenesWindow", OpenScenesWindow, 5},
                     {"OpenScenesWindowOnEmptyProduction", OpenScenesWindowOnEmptyProduction, 0},
                     {"PaintedOpenAndBareReads", PaintedOpenAndBareReads, 0},
                     {"PickScene", PickScene, 0},
                     {"PaintedSceneAndBareReads", PaintedSceneAndBareReads, 0},
                     {"SwitchToEarlierVersions", SwitchToEarlierVersions, 0},
                     {"PaintedEarlierVersionsAndBareReads", PaintedEarlierVersionsAndBareReads, 0},
                     {"ListRebuild", ListRebuild, 0},
                     {"BareListRebuild", BareListRebuild, 0},
                     {"LongTypedSearches", LongTypedSearches, 0},
                     {"WordSearches", WordSearches, 0}});
        ratios.push_back(tarvo::bench::sizedCeiling("scenes window opened", "OpenScenesWindow",
                                                    "PaintedOpenAndBareReads",
                                                    tarvo::bench::kWindowOpenCeiling, strips));
        ratios.push_back(tarvo::bench::sizedRatio(
            "scenes window opened on a production with no scenes",
            "OpenScenesWindowOnEmptyProduction", "PaintedOpenAndBareReads", std::nullopt, strips));
        ratios.push_back(tarvo::bench::sizedCeiling("scene picked in the window", "PickScene",
                                                    "PaintedSceneAndBareReads",
                                                    tarvo::bench::kWindowStepCeiling, strips));
        ratios.push_back(tarvo::bench::sizedCeiling(
            "earlier-versions tab chosen", "SwitchToEarlierVersions",
            "PaintedEarlierVersionsAndBareReads", tarvo::bench::kWindowStepCeiling, strips));
        ratios.push_back(
            tarvo::bench::sizedRatio("list rebuilt sorted by set and day/night into its model",
                                     "ListRebuild", "BareListRebuild", 3.0, strips));
        ratios.push_back(tarvo::bench::sizedRatio(
            "a scenes search and a script search of 10,000 typed characters", "LongTypedSearches",
            "WordSearches", 2.0, strips));
    }
    tarvo::bench::runAndPrintSizedRatios(argc, argv, ratios);
    g_window.reset();
    for (auto& [strips, opened] : g_opened) {
        opened.production->closeDatabase();
    }
    g_empty->closeDatabase();
    g_empty.reset();
    g_opened.clear();
    g_shell.reset();
    return 0;
}
