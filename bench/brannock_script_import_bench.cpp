// The script import of each fixture: the scrambled feature (115 unnumbered scenes, about 2,650
// paragraphs), the same paragraphs cut into 413 numbered scenes, and generated numbered scripts
// of 1,000 to 8,000 scenes, each with a time of day of its own. Each is read by the Final Draft
// reader and written into a new production file by the import job, against a bare
// QXmlStreamReader pass over the same bytes plus the same number of rows, table by table, written
// by bare prepared inserts in one transaction, in the same run. Goals: within 4 times the bare
// work on every fixture (and the fixtures under a second), and time growing linearly with the
// scenes from 1,000 to 8,000 (an exponent of at most 1.1).
// Beside them, scripts of 1,000 and 10,000 numbered scenes each at a set of its own: within 4
// times the bare work too, and linear from 1,000 to 10,000.

#include "bench_removed_on_signal.h"
#include "brannock/import/import_parsed_script.h"
#include "brannock/parsers/xml_parsed_script.h"
#include "kestrin/core/production.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/schema/new_production_file.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <vector>

namespace {

using namespace kestrin;

// The tables an import writes, with their key columns.
const std::pair<const char*, const char*> kWrittenTables[] = {
    {"tblScene", "SceneUUID"},
    {"tblScriptPart", "ScriptPartUUID"},
    {"tblCharacter", "CharacterUUID"},
    {"tblCharacterInScene", "CharacterInSceneUUID"},
    {"tblSceneLocation", "SceneLocationUUID"},
    {"tblDayNight", "DayNightUUID"},
    {"tblIntExt", "IntExtUUID"},
    {"tblStrip", "StripUUID"},
    {"tblStripScene", "StripSceneUUID"},
    {"tblStripCharacter", "StripCharacterUUID"},
    {"tblStripDepartment", "StripDepartmentUUID"},
    {"tblStripBoard", "StripBoardUUID"},
    {"tblStripBoardDay", "StripBoardDayUUID"},
    {"tblStripBoardDayStrip", "StripBoardDayStripUUID"},
};

// One script measured: its bytes and the rows its import added per table, counted after the
// import's first run.
struct Fixture {
    QByteArray script;
    QHash<QString, qint64> rowsAdded;
};

// A numbered Final Draft script of `scenes` scenes, each a heading with a set of forty (or one of
// its own, `setEach`) and a time of day of its own, an action, a cue of twelve and a speech; pages
// locked every 50 paragraphs at the character positions Final Draft counts.
QByteArray generatedScript(int scenes, bool setEach = false) {
    static const char* const kNames[] = {"MAYA", "LEO",  "ROSA", "IVO",  "CHEN",   "SAM",
                                         "ANNA", "OMAR", "BEA",  "NIKO", "TEODOR", "LIV"};
    QByteArray content;
    QByteArray locked;
    qint64 position = 0;
    int paragraphs = 0;
    const auto paragraph = [&](const char* type, const QByteArray& text, int number = 0) {
        if (paragraphs % 50 == 0) {
            locked += "<LockedPage PageNumber=\"" + QByteArray::number(paragraphs / 50 + 1) +
                      "\" Position=\"" + QByteArray::number(position) + "\"/>\n";
        }
        content += QByteArray("<Paragraph Type=\"") + type + "\"" +
                   (number > 0 ? " Number=\"" + QByteArray::number(number) + "\"" : QByteArray()) +
                   "><Text>" + text + "</Text></Paragraph>\n";
        position += text.size() + 1;
        ++paragraphs;
    };
    for (int scene = 1; scene <= scenes; ++scene) {
        paragraph("Scene Heading",
                  "INT. WARD " + QByteArray::number(setEach ? scene : scene % 40) + " - DAY " +
                      QByteArray::number(scene),
                  scene);
        paragraph("Action", "Nurses hurry past bed " + QByteArray::number(scene) + ".");
        paragraph("Character", kNames[scene % 12]);
        paragraph("Dialogue", "That is the " + QByteArray::number(scene) + "th call tonight.");
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
           "<FinalDraft DocumentType=\"Script\" Template=\"No\" Version=\"4\">\n<Content>\n" +
           content + "</Content>\n<LockedPages>\n" + locked + "</LockedPages>\n</FinalDraft>\n";
}

QTemporaryDir* g_folder = nullptr;
int g_run = 0;

qint64 rowCount(sqlite3* database, const char* table) {
    Statement count(database, QStringLiteral("SELECT COUNT(*) FROM %1")
                                  .arg(QString::fromLatin1(table))
                                  .toUtf8()
                                  .constData());
    return count.step() == SQLITE_ROW ? count.columnInteger(0) : 0;
}

// An iteration's file goes once it is measured: a run makes hundreds, some of many megabytes.
void removeFile(const QString& name) {
    const QString path = g_folder->filePath(name);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        QFile::remove(path + QLatin1String(suffix));
    }
}

std::unique_ptr<Production> newFile(const QString& name) {
    NewProductionOptions options;
    options.title = QStringLiteral("bench");
    options.creator.firstName = QStringLiteral("Bench");
    options.replaceExistingFile = true;
    return createNewProductionFile(g_folder->filePath(name), options);
}

// A new production with one revision waiting for its import, and the import's request.
brannock::ScriptImportRequest prepareFile(Production& production) {
    sqlite3* database = production.database();
    Statement episode(database, "SELECT EpisodeUUID FROM tblEpisode WHERE DeletedFlag = 0");
    episode.step();
    Statement owner(database,
                    "SELECT ParticipantUUID, TarvoSystemUserUUID FROM tblParticipant WHERE "
                    "FileOwnerFlag = 1");
    owner.step();
    brannock::ScriptImportRequest request;
    request.productionFilePath = QString::fromUtf8(sqlite3_db_filename(database, "main"));
    request.episodeUUID = episode.columnText(0);
    request.participantUUID = owner.columnText(0);
    request.tarvoSystemUserUUID = owner.columnText(1);
    const QString revision = stringWithUUID();
    Statement insert(database,
                     "INSERT INTO tblScriptRevision (ScriptRevisionUUID, ProductionUUID, Title, "
                     "ImportOrder, EpisodeUUID, DeletedFlag) VALUES (?, ?, 'WHITE', 1, ?, 0)");
    insert.bindText(1, revision);
    insert.bindText(2, production.productionUUID());
    insert.bindText(3, request.episodeUUID);
    insert.step();
    request.scriptRevisionUUIDs = {revision};
    return request;
}

void ReadAndImport(benchmark::State& state, Fixture* fixture) {
    for (auto _ : state) {
        state.PauseTiming();
        const QString name = QStringLiteral("import-%1.tarvo").arg(++g_run);
        auto production = newFile(name);
        const brannock::ScriptImportRequest request = prepareFile(*production);
        QHash<QString, qint64> before;
        for (const auto& [table, key] : kWrittenTables) {
            before.insert(QString::fromLatin1(table), rowCount(production->database(), table));
        }
        state.ResumeTiming();

        QElapsedTimer phase;
        phase.start();
        auto reader =
            brannock::XMLParsedScript::withScriptDataOkayWithoutSceneNumbers(fixture->script);
        reader->main();
        const qint64 readNanoseconds = phase.nsecsElapsed();
        auto job = std::make_shared<brannock::ImportParsedScript>(
            brannock::PDFParsedScript::withResults(
                reader->scenes(), reader->scriptParts(), reader->pdfElements(),
                reader->originalPagesCount(), reader->endOfActPages()),
            request);
        job->main();
        const qint64 importNanoseconds = phase.nsecsElapsed() - readNanoseconds;

        state.PauseTiming();
        // The two parts apart, in milliseconds: the reader's and the import job's.
        state.counters["read_ms"] = double(readNanoseconds) / 1e6;
        state.counters["import_ms"] = double(importNanoseconds) / 1e6;
        if (job->result().outcome != brannock::ScriptImportResult::Outcome::Imported) {
            state.SkipWithError("the import failed");
        }
        if (fixture->rowsAdded.isEmpty()) {
            for (const auto& [table, key] : kWrittenTables) {
                fixture->rowsAdded.insert(QString::fromLatin1(table),
                                          rowCount(production->database(), table) -
                                              before.value(QString::fromLatin1(table)));
            }
        }
        state.counters["scenes"] = static_cast<double>(fixture->rowsAdded.value("tblScene"));
        state.counters["paragraphs"] =
            static_cast<double>(fixture->rowsAdded.value("tblScriptPart"));
        production->closeDatabase();
        production.reset();
        removeFile(name);
        state.ResumeTiming();
    }
}

void BareReadAndInserts(benchmark::State& state, Fixture* fixture) {
    for (auto _ : state) {
        state.PauseTiming();
        const QString name = QStringLiteral("bare-%1.tarvo").arg(++g_run);
        auto production = newFile(name);
        sqlite3* database = production->database();
        state.ResumeTiming();

        QXmlStreamReader xml(fixture->script);
        QStringList texts;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::Characters && !xml.isWhitespace()) {
                texts.append(xml.text().toString());
            }
        }
        Transaction transaction(database);
        qsizetype next = 0;
        for (const auto& [table, key] : kWrittenTables) {
            // Paragraph rows carry their text, as the import's do.
            const bool paragraphs = QLatin1String(table) == QLatin1String("tblScriptPart");
            const QString sql =
                paragraphs ? QStringLiteral(
                                 "INSERT INTO tblScriptPart (ScriptPartUUID, "
                                 "ScriptText, DeletedFlag) VALUES (?, ?, 0)")
                           : QStringLiteral("INSERT INTO %1 (%2, DeletedFlag) VALUES (?, 0)")
                                 .arg(QString::fromLatin1(table), QString::fromLatin1(key));
            Statement insert(database, sql.toUtf8().constData());
            for (qint64 row = 0; row < fixture->rowsAdded.value(QString::fromLatin1(table));
                 ++row) {
                insert.bindText(1, stringWithUUID());
                if (paragraphs) {
                    insert.bindText(2, texts.value(next++ % std::max<qsizetype>(texts.size(), 1)));
                }
                insert.step();
                insert.reset();
            }
        }
        transaction.commit();

        state.PauseTiming();
        production->closeDatabase();
        production.reset();
        removeFile(name);
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const struct {
        const char* file;  // a fixture's, or nothing for a generated script
        int scenes;        // of the generated script
        const char* import;
        const char* bare;  // nothing: no baseline
        const char* label;
        int iterations;
        int repetitions;  // the generated scripts' growth is taken from their medians
        bool setEach = false;
    } kFixtures[] = {
        {"fdx_vikings-scrambled_v4_dual-dialogue.fdx", 0, "ReadAndImportFeature", "BareFeature",
         "Script import (read and write) / bare XML pass and inserts, feature", 20, 1},
        {"fdx_vikings-scrambled_many-numbered-scenes.fdx", 0, "ReadAndImportManyScenes",
         "BareManyScenes",
         "Script import (read and write) / bare XML pass and inserts, 413 numbered scenes", 20, 1},
        {nullptr, 1000, "ReadAndImport1000Scenes", "Bare1000Scenes",
         "Script import (read and write) / bare XML pass and inserts, 1,000 scenes, a time of day "
         "each",
         5, 3},
        {nullptr, 2000, "ReadAndImport2000Scenes", nullptr, nullptr, 3, 3},
        {nullptr, 4000, "ReadAndImport4000Scenes", nullptr, nullptr, 3, 3},
        {nullptr, 8000, "ReadAndImport8000Scenes", "Bare8000Scenes",
         "Script import (read and write) / bare XML pass and inserts, 8,000 scenes, a time of day "
         "each",
         3, 3},
        {nullptr, 1000, "ReadAndImportDistinctSets1000", "BareDistinctSets1000",
         "Script import (read and write) / bare XML pass and inserts, 1,000 distinct sets", 3, 3,
         true},
        {nullptr, 10000, "ReadAndImportDistinctSets10000", "BareDistinctSets10000",
         "Script import (read and write) / bare XML pass and inserts, 10,000 distinct sets", 1, 3,
         true},
    };
    std::vector<Fixture> fixtures(std::size(kFixtures));
    std::vector<tarvo::bench::Ratio> ratios;
    for (std::size_t index = 0; index < std::size(kFixtures); ++index) {
        const auto& entry = kFixtures[index];
        if (entry.file) {
            QFile file(QStringLiteral(TARVO_SCRIPT_FIXTURES "/") + QString::fromLatin1(entry.file));
            if (!file.open(QIODevice::ReadOnly)) {
                return 1;
            }
            fixtures[index].script = file.readAll();
        } else {
            fixtures[index].script = generatedScript(entry.scenes, entry.setEach);
        }
        Fixture* fixture = &fixtures[index];
        benchmark::RegisterBenchmark(entry.import, ReadAndImport, fixture)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(entry.iterations)
            ->Repetitions(entry.repetitions);
        if (entry.bare) {
            benchmark::RegisterBenchmark(entry.bare, BareReadAndInserts, fixture)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(entry.iterations)
                ->Repetitions(entry.repetitions);
            ratios.emplace_back(entry.label, entry.import, entry.bare, 4.0);
        }
    }
    const std::vector<tarvo::bench::Growth> growths = {
        {"Script import time from 1,000 to 8,000 scenes", "ReadAndImport1000Scenes",
         "ReadAndImport8000Scenes", 8.0, 1.1},
        {"Bare XML pass and inserts from 1,000 to 8,000 scenes", "Bare1000Scenes", "Bare8000Scenes",
         8.0, 1.1},
        {"Script import time from 1,000 to 2,000 scenes", "ReadAndImport1000Scenes",
         "ReadAndImport2000Scenes", 2.0, 1.1},
        {"Script import time from 4,000 to 8,000 scenes", "ReadAndImport4000Scenes",
         "ReadAndImport8000Scenes", 2.0, 1.1},
        {"Script import time from 1,000 to 10,000 distinct sets", "ReadAndImportDistinctSets1000",
         "ReadAndImportDistinctSets10000", 10.0, 1.1},
    };
    QTemporaryDir folder;
    g_folder = &folder;
    tarvo::bench::removeOnSignal(folder.path());
    tarvo::bench::runAndPrintRatios(argc, argv, ratios, growths);
    return 0;
}
