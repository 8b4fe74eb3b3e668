// The characters window against bare SQL: a five-episode series with 200 characters in 8 types
// (about 250 rows). Its refresh (rows, counts and an offscreen paint of the first screen of rows)
// is timed against a bare SELECT of the same rows and counts (goal: at most 3x); dragging the
// first of a 100-character group to its end (99 renumbered, one transaction) against the same
// 100 prepared UPDATEs in one transaction (goal: at most 2x). Each drag goes there and back, so
// the group stays as built.

#include "app/characters/character_reorder.h"
#include "app/characters/characters_list_view.h"
#include "app/characters/characters_window.h"
#include "bench_production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_type.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/participant.h"
#include "kestrin/schema/new_production_file.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <QListView>
#include <QTemporaryDir>

namespace {

using namespace kestrin;

constexpr int kTypes = 8;
constexpr int kEpisodes = 5;
constexpr int kCharacters = 200;
constexpr int kGroup = 100;

std::unique_ptr<Production> g_production;
std::unique_ptr<tarvo::CharactersWindow> g_window;

void buildProduction(const QString& path) {
    g_production = newBenchProduction(path);
    Production& production = *g_production;
    production.setProductionType(2);
    sqlite3_exec(production.database(),
                 "UPDATE tblProduction SET ProductionType = 2; DELETE FROM tblCharacterType; "
                 "DELETE FROM tblEpisode",
                 nullptr, nullptr, nullptr);
    Transaction transaction(production.database());
    QStringList types;
    for (int i = 0; i < kTypes; ++i) {
        CharacterType type;
        type.setTitle(QStringLiteral("Type %1").arg(i + 1));
        type.setFirstNumber(1 + i * 1000);
        type.setSortOrder(i + 1);
        requireWritten(type.insertIntoDatabase(production, true));
        types << type.characterTypeUUID();
    }
    QStringList episodes;
    for (int i = 0; i < kEpisodes; ++i) {
        Episode episode;
        episode.setEpisodeNumber(QString::number(101 + i));
        episode.setSortOrder(i + 1);
        requireWritten(episode.insertIntoDatabase(production, true));
        episodes << episode.episodeUUID();
    }
    // The first type's series-wide group holds 100 characters; the other 100 spread over the
    // types and episodes.
    for (int i = 0; i < kCharacters; ++i) {
        Character character;
        const bool group = i < kGroup;
        const int type = group ? 0 : 1 + i % (kTypes - 1);
        character.setCharacterTypeUUID(types.at(type));
        character.setEpisodeUUID(group || i % 2 == 0 ? QString() : episodes.at(i % kEpisodes));
        character.setCharacterNumber(QString::number(1 + type * 1000 + i));
        character.setCharacterName(QStringLiteral("CHARACTER %1").arg(i));
        requireWritten(character.insertIntoDatabase(production, true));
    }
    transaction.commit();
}

void RefreshAndPaint(benchmark::State& state) {
    for (auto _ : state) {
        g_window->refreshView();
        benchmark::DoNotOptimize(g_window->listView()->viewport()->grab());
    }
}
BENCHMARK(RefreshAndPaint)->Unit(benchmark::kMillisecond);

void BareRowsAndCounts(benchmark::State& state) {
    sqlite3* db = g_production->database();
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        for (const char* sql :
             {"SELECT * FROM tblCharacterType WHERE DeletedFlag = 0 ORDER BY SortOrder",
              "SELECT * FROM tblEpisode WHERE DeletedFlag = 0 ORDER BY SortOrder",
              "SELECT * FROM tblCharacter WHERE DeletedFlag = 0 ORDER BY CharacterTypeUUID, "
              "EpisodeUUID, CAST(CharacterNumber AS INTEGER)",
              "SELECT cis.CharacterUUID, COUNT(DISTINCT cis.SceneUUID) FROM tblCharacterInScene "
              "cis JOIN tblScene s ON s.SceneUUID = cis.SceneUUID WHERE cis.DeletedFlag = 0 AND "
              "s.CurrentVersionFlag = 1 GROUP BY cis.CharacterUUID"}) {
            sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                benchmark::DoNotOptimize(sqlite3_column_text(statement, 0));
            }
            sqlite3_finalize(statement);
        }
    }
}
BENCHMARK(BareRowsAndCounts)->Unit(benchmark::kMillisecond);

// The rows of the first type's series-wide group: its type row is row 1.
int groupEnd() {
    const tarvo::CharacterRows& rows = g_window->rows();
    int row = 2;
    while (rows.isCharacterRow(row)) {
        ++row;
    }
    return row;
}

bool dragFirstToEnd() {
    tarvo::CharacterRows& rows = g_window->rows();
    const QString first = rows.characterAt(2)->characterUUID();
    tarvo::CharacterReorder reorder(rows);
    if (reorder.perform({QStringLiteral("Character:") + first}, groupEnd()) !=
        tarvo::ReorderOutcome::Moved) {
        return false;
    }
    const QString last = rows.characterAt(groupEnd() - 1)->characterUUID();
    tarvo::CharacterReorder back(rows);
    return last == first &&
           back.perform({QStringLiteral("Character:") + last}, 2) == tarvo::ReorderOutcome::Moved;
}

void DragFirstOfGroupToItsEnd(benchmark::State& state) {
    for (auto _ : state) {
        dragFirstToEnd();
    }
}
BENCHMARK(DragFirstOfGroupToItsEnd)->Unit(benchmark::kMillisecond);

void BareGroupUpdates(benchmark::State& state) {
    sqlite3* db = g_production->database();
    for (auto _ : state) {
        // There and back: 100 numbers each way, each really changed (SQLite writes nothing for a
        // value set to itself, so such a baseline would never reach the disk).
        const char* const passes[] = {
            "UPDATE tblCharacter SET CharacterNumber = CharacterNumber || 'x' WHERE rowid = ?",
            "UPDATE tblCharacter SET CharacterNumber = substr(CharacterNumber, 1, "
            "length(CharacterNumber) - 1) WHERE rowid = ?"};
        for (const char* sql : passes) {
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
            for (int i = 0; i < kGroup; ++i) {
                sqlite3_bind_int64(statement, 1, i + 1);
                sqlite3_step(statement);
                sqlite3_reset(statement);
            }
            sqlite3_finalize(statement);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
}
BENCHMARK(BareGroupUpdates)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    buildProduction(folder.filePath(QStringLiteral("characters.tarvo")));
    g_window = std::make_unique<tarvo::CharactersWindow>(*g_production, nullptr);
    g_window->setAttribute(Qt::WA_DeleteOnClose, false);
    g_window->resize(520, 900);
    g_window->show();
    g_window->refreshView();
    // The list must be the series' and the drag must take place.
    if (g_window->rows().count() < 250 || groupEnd() != 2 + kGroup || !dragFirstToEnd()) {
        std::printf("the characters list was not built as expected\n");
        return 1;
    }
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"characters window refresh and paint", "RefreshAndPaint", "BareRowsAndCounts", 3.0},
         {"first of 100 dragged to the end of its group", "DragFirstOfGroupToItsEnd",
          "BareGroupUpdates", 2.0}});
    g_window.reset();
    g_production->closeDatabase();
    g_production.reset();
    return 0;
}
