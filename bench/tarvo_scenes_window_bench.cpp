// The scenes window's reads on an episode of 2,000 current scenes and 40,000 script parts, each
// against bare SQL of the same rows on the same file in the same run: rebuilding the list sorted
// by set, then day/night, into the list's model (goal: at most 3x), and handing a scene to the
// detail (header, 30 paragraphs laid out, characters, notes, shots and strips; the ratio is
// reported, the goal being well under 100 ms a scene), and the two searches of a text typed far
// longer than a search takes against those of one word (goal: at most 2x).

#include "app/common/scene_script_layout.h"
#include "app/scenes/scene_notes_and_shots.h"
#include "app/scenes/scene_strips.h"
#include "app/scenes/scenes_list.h"
#include "app/scenes/scenes_list_model.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/participant.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/scenes/script_part_repository.h"
#include "kestrin/schema/new_production_file.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

using namespace kestrin;

constexpr int kScenes = 2000;
constexpr int kPartsPerScene = 20;
constexpr int kDetailParts = 30;
const QString kEpisode = QStringLiteral("bench-episode");

std::unique_ptr<Production> g_production;
ParticipantPtr g_user;
QStringList g_scenes;

void run(const char* sql, const QStringList& values) {
    Statement statement(g_production->database(), sql);
    for (int i = 0; i < values.size(); ++i) {
        statement.bindText(i + 1, values[i]);
    }
    statement.step();
}

void buildFile(const QString& path) {
    NewProductionOptions options;
    options.title = QStringLiteral("bench");
    options.creator.firstName = QStringLiteral("Bench");
    options.replaceExistingFile = true;
    g_production = createNewProductionFile(path, options);
    Transaction transaction(g_production->database());
    run("INSERT INTO tblEpisode (EpisodeUUID, EpisodeNumber, SortOrder) VALUES (?, '1', 1)",
        {kEpisode});
    run("INSERT INTO tblScriptRevision (ScriptRevisionUUID, EpisodeUUID, ImportOrder) VALUES "
        "('bench-revision', ?, 1)",
        {kEpisode});
    QStringList sets;
    QStringList dayNights;
    for (int index = 0; index < 40; ++index) {
        sets << stringWithUUID();
        run("INSERT INTO tblSceneLocation (SceneLocationUUID, Title) VALUES (?, ?)",
            {sets.last(), QStringLiteral("SET %1").arg(39 - index)});
    }
    for (int index = 0; index < 4; ++index) {
        dayNights << stringWithUUID();
        run("INSERT INTO tblDayNight (DayNightUUID, Title, SortOrder) VALUES (?, ?, ?)",
            {dayNights.last(), QStringLiteral("TIME %1").arg(index), QString::number(index + 10)});
    }
    QRandomGenerator random(7);
    for (int row = 0; row < kScenes; ++row) {
        const QString scene = stringWithUUID();
        g_scenes << scene;
        run("INSERT INTO tblScene (SceneUUID, ScriptRevisionUUID, SceneNumber, SortOrder, "
            "CurrentVersionFlag, IncludedFlag, HasHeadingFlag, ScriptedEighths, SceneLocationUUID, "
            "DayNightUUID) VALUES (?, 'bench-revision', ?, ?, 1, 1, 1, 8, ?, ?)",
            {scene, QString::number(row + 1), QString::number(row + 1),
             sets[random.bounded(static_cast<int>(sets.size()))],
             dayNights[random.bounded(static_cast<int>(dayNights.size()))]});
        const int parts = row == 0 ? kDetailParts : kPartsPerScene;
        for (int part = 0; part < parts; ++part) {
            run("INSERT INTO tblScriptPart (ScriptPartUUID, SceneUUID, PageOrder, PartType, "
                "ScriptText, CharacterName, PageNumber) VALUES (?, ?, ?, ?, ?, ?, '1')",
                {stringWithUUID(), scene, QString::number(part + 1),
                 QString::number(part == 0 ? 1 : (part % 2 ? 2 : 3)),
                 QStringLiteral("He crosses the room and sits by the fire, then looks up."),
                 part % 2 ? QString() : QStringLiteral("BOB")});
        }
    }
    transaction.commit();
    Statement owner(g_production->database(), "SELECT ParticipantUUID FROM tblParticipant");
    owner.step();
    g_user = getRecordForUUID<Participant>(*g_production, owner.columnText(0));
}

void readAll(Statement& statement, const QStringList& values, int columns) {
    for (int i = 0; i < values.size(); ++i) {
        statement.bindText(i + 1, values[i]);
    }
    qsizetype length = 0;
    while (statement.step() == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column) {
            length += statement.columnText(column).size();
        }
    }
    statement.reset();
    benchmark::DoNotOptimize(length);
}

// The list rebuilt with its sort levels and handed to the model, each row's texts read.
void ListRebuild(benchmark::State& state) {
    tarvo::ScenesList list(*g_production);
    list.setSortLevels({tarvo::kSortSet, tarvo::kSortDayNight, tarvo::kSortNone, tarvo::kSortNone});
    tarvo::ScenesListModel model;
    for (auto _ : state) {
        model.setScenes(nullptr, nullptr);
        list.rebuildCurrent(kEpisode, QString(), QString(), QString());
        model.setScenes(g_production.get(), &list.current());
        qsizetype length = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            length += model.index(row).data().toString().size() +
                      model.index(row).data(tarvo::ScenesListModel::HeadingRole).toString().size();
        }
        benchmark::DoNotOptimize(length);
    }
    model.setScenes(nullptr, nullptr);
}

void BareListRebuild(benchmark::State& state) {
    Statement statement(
        g_production->database(),
        "SELECT tblScene.SceneUUID, SceneNumber, tblSceneLocation.Title, tblDayNight.Title FROM "
        "tblScene "
        "JOIN tblScriptRevision ON tblScriptRevision.ScriptRevisionUUID = "
        "tblScene.ScriptRevisionUUID LEFT JOIN tblSceneLocation ON "
        "tblSceneLocation.SceneLocationUUID = "
        "tblScene.SceneLocationUUID LEFT JOIN tblDayNight ON tblDayNight.DayNightUUID = "
        "tblScene.DayNightUUID WHERE tblScene.CurrentVersionFlag = 1 AND "
        "tblScriptRevision.EpisodeUUID = ? AND tblScene.DeletedFlag = 0 AND "
        "tblScriptRevision.DeletedFlag = 0 ORDER BY tblSceneLocation.Title, tblDayNight.SortOrder");
    for (auto _ : state) {
        readAll(statement, {kEpisode}, 4);
    }
}

// The list rebuilt for a scenes search and for a script search of the typed text.
void rebuildForSearches(benchmark::State& state, const QString& typed) {
    tarvo::ScenesList list(*g_production);
    for (auto _ : state) {
        list.rebuildCurrent(kEpisode, typed, QString(), QString());
        qsizetype found = static_cast<qsizetype>(list.current().size());
        list.rebuildCurrent(kEpisode, QString(), typed, QString());
        found += static_cast<qsizetype>(list.current().size());
        benchmark::DoNotOptimize(found);
    }
}

// 10,000 typed characters of the paragraphs' own words (the list cuts them to the search's
// length), against a word found nowhere.
void LongTypedSearches(benchmark::State& state) {
    const QString words =
        QStringLiteral("He crosses the room and sits by the fire, then looks up. ");
    rebuildForSearches(state, words.repeated(10000 / words.size() + 1).left(10000));
}

void WordSearches(benchmark::State& state) {
    rebuildForSearches(state, QStringLiteral("lantern"));
}

// One scene after another handed to the detail: its header, its paragraphs laid out, its
// characters, notes, shots and strips.
void SceneDetail(benchmark::State& state) {
    const tarvo::TextHeightFunction heightOf = [](const QString& text, float width) {
        return 15.0F * static_cast<float>(1 + text.size() * 7 / static_cast<int>(width + 1));
    };
    int next = 0;
    for (auto _ : state) {
        const auto scene = getRecordForUUID<Scene>(*g_production, g_scenes[next]);
        next = (next + 1) % 30;
        qsizetype length = sceneHeading(*scene).size();
        std::vector<tarvo::SceneParagraphs> paragraphs(1);
        paragraphs[0].scene = scene;
        retainScriptPartsForSceneUUID(*g_production, paragraphs[0].parts, scene->sceneUUID());
        const tarvo::ScriptLayout layout =
            tarvo::layOutScript(*g_production, paragraphs, nullptr, heightOf);
        length += static_cast<qsizetype>(layout.frames.size());
        RecordList<CharacterInScene> characters;
        retainCharacterInScenesForSceneUUID(*g_production, characters, scene->sceneUUID());
        auto notes = tarvo::notesForScene(*g_production, *scene, *g_user);
        auto shots = tarvo::shotsForScene(*g_production, *scene);
        auto strips = tarvo::stripLinksForScene(*g_production, *scene, *g_user);
        length +=
            static_cast<qsizetype>(characters.size() + notes.size() + shots.size() + strips.size());
        benchmark::DoNotOptimize(length);
        releaseRecords(*g_production, paragraphs[0].parts, false);
        releaseRecords(*g_production, characters, false);
        releaseRecords(*g_production, notes, false);
        releaseRecords(*g_production, shots, false);
        releaseRecords(*g_production, strips, false);
    }
}

void BareSceneDetail(benchmark::State& state) {
    Statement scene(g_production->database(),
                    "SELECT SceneNumber, Slug, SceneLocationUUID, DayNightUUID FROM tblScene "
                    "WHERE SceneUUID = ?");
    Statement parts(g_production->database(),
                    "SELECT ScriptPartUUID, PartType, ScriptText, CharacterName FROM tblScriptPart "
                    "WHERE SceneUUID = ? AND DeletedFlag = 0 ORDER BY PageOrder");
    Statement characters(g_production->database(),
                         "SELECT CharacterInSceneUUID, CharacterUUID FROM tblCharacterInScene "
                         "WHERE SceneUUID = ? AND DeletedFlag = 0");
    Statement notes(g_production->database(),
                    "SELECT NoteUUID, Note FROM tblNote WHERE EntityUUID = ? AND DeletedFlag = 0 "
                    "ORDER BY SortOrder");
    Statement shots(g_production->database(),
                    "SELECT SceneShotUUID FROM tblSceneShot WHERE SceneUUID = ? AND DeletedFlag = "
                    "0 ORDER BY SortOrder");
    Statement strips(g_production->database(),
                     "SELECT StripSceneUUID, StripUUID FROM tblStripScene WHERE SceneUUID = ? AND "
                     "DeletedFlag = 0");
    int next = 0;
    for (auto _ : state) {
        const QStringList key{g_scenes[next]};
        next = (next + 1) % 30;
        readAll(scene, key, 4);
        readAll(parts, key, 4);
        readAll(characters, key, 2);
        readAll(notes, key, 2);
        readAll(shots, key, 1);
        readAll(strips, key, 2);
    }
}

}  // namespace

BENCHMARK(ListRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BareListRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(LongTypedSearches)->Unit(benchmark::kMillisecond);
BENCHMARK(WordSearches)->Unit(benchmark::kMillisecond);
BENCHMARK(SceneDetail)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSceneDetail)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    buildFile(folder.filePath(QStringLiteral("scenes_window.tarvo")));
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"rebuilding the list sorted by set and day/night into its model", "ListRebuild",
          "BareListRebuild", 3.0},
         {"handing a scene to the detail", "SceneDetail", "BareSceneDetail"},
         {"a scenes search and a script search of 10,000 typed characters", "LongTypedSearches",
          "WordSearches", 2.0}});
    g_user.reset();
    g_production->closeDatabase();
    return 0;
}
