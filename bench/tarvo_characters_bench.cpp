// The characters window on the real production (bench_real_production.h) of 2,000 and of 8,000
// strips, all in the same run. Opening: a new window shown and refreshed, up to its first painted
// frame: goal under 100 ms, beside its ratio to its floor, the open window painted again plus the
// bare reads of its rows and counts (scenes and dialogue paragraphs of each character). The
// refresh of the open window with its painting: goal under 16 ms, beside its ratio to the same
// floor; once with the file unchanged since the last refresh, once after a character's number was
// written, as a refresh that follows a change of the list meets it. Dragging the first character of
// the first group to the group's end (all renumbered, one transaction) against as many prepared
// UPDATEs in one transaction (goal at most 2x). Each drag goes there and back, so the group stays
// as imported.

#include "app/characters/character_reorder.h"
#include "app/characters/characters_list_view.h"
#include "app/characters/characters_window.h"
#include "bench_real_production.h"
#include "bench_window.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <QListView>
#include <map>
#include <tuple>

namespace {

using namespace kestrin;
using tarvo::bench::readBare;
using tarvo::bench::sizedName;

constexpr int kSizes[] = {2000, 8000};

struct OpenedCharacters {
    std::unique_ptr<Production> production;
    std::unique_ptr<tarvo::CharactersWindow> window;
};

std::map<int, OpenedCharacters> g_opened;

std::unique_ptr<tarvo::CharactersWindow> openWindow(Production& production) {
    auto window = std::make_unique<tarvo::CharactersWindow>(production, nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->resize(520, 900);
    window->show();
    window->refreshView();
    tarvo::bench::settleAndPaint(*window);
    return window;
}

void readRowsAndCountsBare(sqlite3* db) {
    for (const char* sql :
         {"SELECT * FROM tblCharacterType WHERE DeletedFlag = 0 ORDER BY SortOrder",
          "SELECT * FROM tblEpisode WHERE DeletedFlag = 0 ORDER BY SortOrder",
          "SELECT c.*, a.FirstName, a.LastName FROM tblCharacter c LEFT JOIN tblActor a ON "
          "a.ActorUUID = c.ActorUUID WHERE c.DeletedFlag = 0 ORDER BY c.CharacterTypeUUID, "
          "c.EpisodeUUID, CAST(c.CharacterNumber AS INTEGER)",
          "SELECT cis.CharacterUUID, COUNT(DISTINCT cis.SceneUUID) FROM tblCharacterInScene "
          "cis JOIN tblScene s ON s.SceneUUID = cis.SceneUUID WHERE cis.DeletedFlag = 0 AND "
          "s.CurrentVersionFlag = 1 GROUP BY cis.CharacterUUID",
          "SELECT p.Character, COUNT(p.ScriptPartUUID) FROM tblScriptPart p JOIN tblScene s ON "
          "s.SceneUUID = p.SceneUUID WHERE s.CurrentVersionFlag = 1 AND s.DeletedFlag = 0 AND "
          "p.DeletedFlag = 0 GROUP BY p.Character"}) {
        readBare(db, sql);
    }
}

void OpenCharactersWindow(benchmark::State& state, int strips) {
    OpenedCharacters& opened = g_opened.at(strips);
    tarvo::bench::timeOpenings(state, [&] { return openWindow(*opened.production); });
}

void PaintedOpenAndBareReads(benchmark::State& state, int strips) {
    OpenedCharacters& opened = g_opened.at(strips);
    for (auto _ : state) {
        tarvo::bench::paintOnEvents(*opened.window);
        readRowsAndCountsBare(opened.production->database());
    }
}

void RefreshAndPaint(benchmark::State& state, int strips) {
    OpenedCharacters& opened = g_opened.at(strips);
    for (auto _ : state) {
        opened.window->refreshView();
        tarvo::bench::settleAndPaint(*opened.window);
    }
}

// A character's number changed and changed back outside the timing, so that the refresh after it
// finds the file written.
void RefreshAfterAWriteAndPaint(benchmark::State& state, int strips) {
    OpenedCharacters& opened = g_opened.at(strips);
    sqlite3* db = opened.production->database();
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3_exec(db,
                     "UPDATE tblCharacter SET CharacterNumber = CharacterNumber || 'x' WHERE "
                     "rowid = 1; UPDATE tblCharacter SET CharacterNumber = "
                     "substr(CharacterNumber, 1, length(CharacterNumber) - 1) WHERE rowid = 1",
                     nullptr, nullptr, nullptr);
        state.ResumeTiming();
        opened.window->refreshView();
        tarvo::bench::settleAndPaint(*opened.window);
    }
}

// The rows of the first group: its type row is row 1, its characters follow.
int groupEnd(tarvo::CharactersWindow& window) {
    const tarvo::CharacterRows& rows = window.rows();
    int row = 2;
    while (rows.isCharacterRow(row)) {
        ++row;
    }
    return row;
}

bool dragFirstToEnd(tarvo::CharactersWindow& window) {
    tarvo::CharacterRows& rows = window.rows();
    const QString first = rows.characterAt(2)->characterUUID();
    tarvo::CharacterReorder reorder(rows);
    if (reorder.perform({QStringLiteral("Character:") + first}, groupEnd(window)) !=
        tarvo::ReorderOutcome::Moved) {
        return false;
    }
    const QString last = rows.characterAt(groupEnd(window) - 1)->characterUUID();
    tarvo::CharacterReorder back(rows);
    return last == first &&
           back.perform({QStringLiteral("Character:") + last}, 2) == tarvo::ReorderOutcome::Moved;
}

void DragFirstOfGroupToItsEnd(benchmark::State& state, int strips) {
    OpenedCharacters& opened = g_opened.at(strips);
    for (auto _ : state) {
        dragFirstToEnd(*opened.window);
    }
}

void BareGroupUpdates(benchmark::State& state, int strips) {
    OpenedCharacters& opened = g_opened.at(strips);
    sqlite3* db = opened.production->database();
    const int group = groupEnd(*opened.window) - 2;
    for (auto _ : state) {
        // There and back: each number really changed (SQLite writes nothing for a value set to
        // itself, so such a baseline would never reach the disk).
        const char* const passes[] = {
            "UPDATE tblCharacter SET CharacterNumber = CharacterNumber || 'x' WHERE rowid = ?",
            "UPDATE tblCharacter SET CharacterNumber = substr(CharacterNumber, 1, "
            "length(CharacterNumber) - 1) WHERE rowid = ?"};
        for (const char* sql : passes) {
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
            for (int i = 0; i < group; ++i) {
                sqlite3_bind_int64(statement, 1, i + 1);
                sqlite3_step(statement);
                sqlite3_reset(statement);
            }
            sqlite3_finalize(statement);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    std::vector<tarvo::bench::SizedRatio> ratios;
    for (int strips : kSizes) {
        OpenedCharacters& opened = g_opened[strips];
        // The drag writes: a copy of the real production.
        opened.production = tarvo::bench::openRealProductionCopy(
            strips, folder.filePath(QStringLiteral("characters-%1.tarvo").arg(strips)));
        opened.window = openWindow(*opened.production);
        // The list must hold the imported characters and the drag must take place.
        if (opened.window->rows().count() < 10 || groupEnd(*opened.window) < 5 ||
            !dragFirstToEnd(*opened.window)) {
            std::printf("the characters list was not built as expected\n");
            g_opened.clear();
            return 1;
        }
        tarvo::bench::registerSized(strips,
                                    {{"OpenCharactersWindow", OpenCharactersWindow, 0},
                                     {"PaintedOpenAndBareReads", PaintedOpenAndBareReads, 0},
                                     {"RefreshAndPaint", RefreshAndPaint, 0},
                                     {"RefreshAfterAWriteAndPaint", RefreshAfterAWriteAndPaint, 0},
                                     {"DragFirstOfGroupToItsEnd", DragFirstOfGroupToItsEnd, 0},
                                     {"BareGroupUpdates", BareGroupUpdates, 0}});
        ratios.push_back(tarvo::bench::sizedCeiling(
            "characters window opened", "OpenCharactersWindow", "PaintedOpenAndBareReads",
            tarvo::bench::kWindowOpenCeiling, strips));
        ratios.push_back(tarvo::bench::sizedCeiling("characters window refreshed and painted",
                                                    "RefreshAndPaint", "PaintedOpenAndBareReads",
                                                    tarvo::bench::kWindowStepCeiling, strips));
        ratios.push_back(tarvo::bench::sizedCeiling(
            "characters window refreshed and painted after a write", "RefreshAfterAWriteAndPaint",
            "PaintedOpenAndBareReads", tarvo::bench::kWindowStepCeiling, strips));
        ratios.push_back(tarvo::bench::sizedRatio("first of the first group dragged to its end",
                                                  "DragFirstOfGroupToItsEnd", "BareGroupUpdates",
                                                  2.0, strips));
    }
    tarvo::bench::runAndPrintSizedRatios(argc, argv, ratios);
    for (auto& [strips, opened] : g_opened) {
        opened.window.reset();
        opened.production->closeDatabase();
    }
    g_opened.clear();
    return 0;
}
