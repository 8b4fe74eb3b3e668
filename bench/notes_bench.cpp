// The notes of every scene as a notes pane shows them: 2,000 scenes with six notes each (two
// public, two private to each of two users), half of them anchored in the scene's script. For
// each scene the user's visible notes are read and sorted, with the last anchor of each; the
// baseline is bare SQL reading the same rows, with a plain sort, in the same run. Prints the
// ratio (goal: at most 2x).

#include "bench_production.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/notes/note_script_part_repository.h"
#include "kestrin/records/note.h"
#include "kestrin/records/note_script_part.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_part.h"
#include "kestrin/schema/new_production_file.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>

namespace {

using namespace kestrin;

// With 2,000 scenes of five script parts and six notes, three of the notes anchored twice, the
// build makes 36,000 record inserts. The anchor arithmetic below depends on five parts, so a
// change here also changes which part is a note's last anchor.
constexpr int kScenes = 2000;
constexpr int kPartsPerScene = 5;
// Both measured functions read as user A. User B's private notes are there to be filtered out.
const QString kUserA = QStringLiteral("user-a");
const QString kUserB = QStringLiteral("user-b");

// Filled by buildProduction before any benchmark runs and shared by both measured functions, so
// the two read the same file through the same connection.
std::unique_ptr<Production> g_production;
QStringList g_scenes;

void buildProduction(const QString& path) {
    NewProductionOptions options;
    options.title = QStringLiteral("bench");
    options.creator.firstName = QStringLiteral("Bench");
    options.replaceExistingFile = true;
    g_production = createNewProductionFile(path, options);
    Production& production = *g_production;
    // One transaction spans all the inserts, which spares SQLite a commit for each row. It has to
    // be committed at the end for the rows to stay.
    Transaction transaction(production.database());
    for (int index = 0; index < kScenes; ++index) {
        Scene scene;
        scene.setSceneNumber(QString::number(index + 1));
        scene.setSortOrder(index + 1);
        requireWritten(scene.insertIntoDatabase(production, true));
        g_scenes << scene.key();
        QStringList parts;
        for (int part = 0; part < kPartsPerScene; ++part) {
            ScriptPart scriptPart;
            scriptPart.setSceneUUID(scene.key());
            // Page orders run on across scenes: the first scene has 0 to 4, the second 5 to 9. No
            // two parts tie, so each anchored note has exactly one last anchor.
            scriptPart.setPageOrder(index * kPartsPerScene + part);
            scriptPart.setScriptText(QStringLiteral("A line of the scene's script."));
            requireWritten(scriptPart.insertIntoDatabase(production, true));
            parts << scriptPart.key();
        }
        for (int number = 0; number < 6; ++number) {
            Note note;
            note.setEntityUUID(scene.key());
            // Two public notes, then two private ones of each user.
            note.setPrivateFlag(number < 2 ? 0 : 1);
            note.setNoteOwnerUUID(number < 4 ? kUserA : kUserB);
            // Sort order falls as notes are inserted: note 0 gets 6 and note 5 gets 1. User A's
            // notes 0 to 3 therefore come out as 3, 2, 1, 0 in ascending order, which gives the
            // sort real work.
            note.setSortOrder(6 - number);
            requireWritten(note.setCreatedDate(
                QStringLiteral("03/%1/2025").arg(number + 1, 2, 10, QLatin1Char('0'))));
            note.setNote(QStringLiteral("Note %1 of the scene").arg(number));
            requireWritten(note.insertIntoDatabase(production, true));
            if (number % 2 == 0) {
                for (int anchor = 0; anchor < 2; ++anchor) {
                    NoteScriptPart part;
                    part.setNoteUUID(note.key());
                    // The two anchors sit two parts apart, wrapping at five. Note 0 takes parts 0
                    // and 2, note 2 takes 2 and 4, and note 4 takes 4 and 1, so the last anchor by
                    // page order is not always the one inserted last.
                    part.setScriptPartUUID(parts[(number + anchor * 2) % kPartsPerScene]);
                    part.setRangeLength(4);
                    part.setSelectedText(QStringLiteral("line"));
                    requireWritten(part.insertIntoDatabase(production, true));
                }
            }
        }
    }
    transaction.commit();
    production.removeAllObjects();
}

void SceneNotes(benchmark::State& state) {
    Production& production = *g_production;
    for (auto _ : state) {
        qint64 sum = 0;
        for (const QString& scene : g_scenes) {
            RetainedRecords<Note> notes(production);
            retainNotesForEntityUUIDNoteOwnerUUID(production, notes.list(), scene, kUserA);
            sortWithComparison(notes.list(), sortBySortOrder);
            RetainedRecords<NoteScriptPart> anchors(production);
            retainLastNoteScriptPartsForNotesLinkedToSceneUUIDNoteOwnerUUID(
                production, anchors.list(), scene, kUserA);
            // Taking the front note requires a non-empty list, which the build ensures with four
            // visible notes in each scene. Four notes, two last anchors and 19 characters of text
            // add 25 per scene.
            sum += static_cast<qint64>(notes.size() + anchors.size()) +
                   notes.list().front()->note().size();
        }
        benchmark::DoNotOptimize(sum);
    }
}

// The same rows from bare SQL: each scene's visible notes (every column the record reads) sorted
// by sort order, day and text, and each note's anchor in the script part of the highest page
// order (every column).
void BareSceneNotes(benchmark::State& state) {
    sqlite3* database = g_production->database();
    // Both statements are prepared once, outside the timed loop, and are destroyed on return,
    // before main closes the database.
    Statement notes(database,
                    "SELECT NoteUUID, DeletedFlag, EntityUUID, NoteOwnerUUID, CreatedDate, Note, "
                    "PrivateFlag, SortOrder, NoteColorCodeUUID, FontName, FontSize, BorderColor, "
                    "BackgroundColor, TextColor, CopiedFromNoteUUID FROM tblNote WHERE EntityUUID "
                    "= ? AND DeletedFlag = 0 AND (PrivateFlag = 0 OR (PrivateFlag = 1 AND "
                    "NoteOwnerUUID = ?))");
    // SQLite takes the plain columns of a grouped query with a single MAX from the row that holds
    // the maximum. That makes each result the anchor with the highest page order, with no
    // subquery. A second aggregate could break this.
    Statement anchors(
        database,
        "SELECT a.NoteScriptPartUUID, a.DeletedFlag, a.NoteUUID, a.ScriptPartUUID, "
        "a.RangeLocation, a.RangeLength, a.SelectedText, MAX(p.PageOrder) FROM tblNoteScriptPart "
        "a JOIN tblScriptPart p ON p.ScriptPartUUID = a.ScriptPartUUID JOIN tblNote n ON "
        "n.NoteUUID = a.NoteUUID WHERE n.EntityUUID = ? AND n.DeletedFlag = 0 AND (n.PrivateFlag "
        "= 0 OR (n.PrivateFlag = 1 AND n.NoteOwnerUUID = ?)) AND a.DeletedFlag = 0 AND "
        "p.DeletedFlag = 0 GROUP BY a.NoteUUID");
    struct Row {
        QString key;
        QString created;
        QString text;
        qint64 sortOrder = 0;
    };
    for (auto _ : state) {
        qint64 sum = 0;
        for (const QString& scene : g_scenes) {
            std::vector<Row> rows;
            notes.bindText(1, scene);
            notes.bindText(2, kUserA);
            while (notes.step() == SQLITE_ROW) {
                // The indexes follow the SELECT list, so reordering its columns means changing
                // them too.
                rows.push_back({notes.columnText(0), notes.columnText(4), notes.columnText(5),
                                notes.columnInteger(7)});
            }
            // SQLite refuses new bindings on a statement that is still active, so it is reset
            // before the next scene binds its key.
            notes.reset();
            // Sort orders differ within a scene here, so the first comparison decides. Day and
            // text matter only on ties, and full ties keep the order in which SQLite returned the
            // rows.
            std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
                if (a.sortOrder != b.sortOrder) {
                    return a.sortOrder < b.sortOrder;
                }
                if (a.created != b.created) {
                    return a.created < b.created;
                }
                return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
            });
            qint64 found = 0;
            anchors.bindText(1, scene);
            anchors.bindText(2, kUserA);
            while (anchors.step() == SQLITE_ROW) {
                found += anchors.columnText(0).size() + anchors.columnText(6).size();
            }
            anchors.reset();
            sum += static_cast<qint64>(rows.size()) + found + rows.front().text.size();
        }
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

// These function names become the benchmark names that main passes as strings to pair the two, so
// a rename must be made in both places.
BENCHMARK(SceneNotes)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSceneNotes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    buildProduction(folder.filePath(QStringLiteral("notes.tarvo")));
    tarvo::bench::runAndPrintRatios(argc, argv,
                                    {{"every scene's visible notes sorted, with their last anchors",
                                      "SceneNotes", "BareSceneNotes", 2.0}});
    // The production is closed and released while the application object and the temporary folder
    // still exist. Left to the global's own destruction, it would outlive both.
    g_production->closeDatabase();
    g_production.reset();
    return 0;
}
