// The script import of each fixture: the scrambled feature (115 unnumbered scenes, about 2,650
// paragraphs) and the same paragraphs cut into 413 numbered scenes. Each is read by the Final
// Draft reader and written into a new production file by the import job, against a bare
// QXmlStreamReader pass over the same bytes plus the same number of rows, table by table, written
// by bare prepared inserts in one transaction, in the same run. Goal: within 4 times the bare work
// on every fixture (and under a second). Beside them, made in memory, scripts of 1,000 and 10,000
// numbered scenes each at a set of its own: within 4 times the bare work too, and linear (the
// time per scene at 10,000 at most about that at 1,000).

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

QTemporaryDir* g_folder = nullptr;
int g_run = 0;

qint64 rowCount(sqlite3* database, const char* table) {
    Statement count(database, QStringLiteral("SELECT COUNT(*) FROM %1")
                                  .arg(QString::fromLatin1(table))
                                  .toUtf8()
                                  .constData());
    return count.step() == SQLITE_ROW ? count.columnInteger(0) : 0;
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
        auto production = newFile(QStringLiteral("import-%1.tarvo").arg(++g_run));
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
        state.ResumeTiming();
    }
}

void BareReadAndInserts(benchmark::State& state, Fixture* fixture) {
    for (auto _ : state) {
        state.PauseTiming();
        auto production = newFile(QStringLiteral("bare-%1.tarvo").arg(++g_run));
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
        state.ResumeTiming();
    }
}

// A Final Draft script of `scenes` numbered scenes, each at a set of its own, with an action line
// and a speech of one of a few characters; its pages locked every eight scenes.
QByteArray distinctSetsScript(int scenes) {
    QByteArray script =
        "<?xml version='1.0' encoding='utf-8'?>\n<FinalDraft DocumentType=\"Script\" "
        "Template=\"No\" Version=\"4\">\n  <Content>\n";
    QByteArray pages = "  <LockedPages>\n";
    qsizetype position = 0;
    for (int scene = 1; scene <= scenes; ++scene) {
        if (scene % 8 == 1) {
            pages += QByteArray("    <LockedPage PageNumber=\"") +
                     QByteArray::number(scene / 8 + 1) + "\" Position=\"" +
                     QByteArray::number(position) + "\" />\n";
        }
        const QByteArray number = QByteArray::number(scene);
        const QByteArray heading = "INT. SET NUMBER " + number + " - DAY";
        const QByteArray action = "Somebody walks into set number " + number + " and looks around.";
        const QByteArray cue = "PERSON " + QByteArray::number(scene % 12 + 1);
        const QByteArray speech = "This is what scene " + number + " says.";
        script += "    <Paragraph Type=\"Scene Heading\" Number=\"" + number + "\">\n      <Text>" +
                  heading + "</Text>\n    </Paragraph>\n";
        script += "    <Paragraph Type=\"Action\">\n      <Text>" + action +
                  "</Text>\n    </Paragraph>\n";
        script += "    <Paragraph Type=\"Character\">\n      <Text>" + cue +
                  "</Text>\n    </Paragraph>\n";
        script += "    <Paragraph Type=\"Dialogue\">\n      <Text>" + speech +
                  "</Text>\n    </Paragraph>\n";
        position += heading.size() + action.size() + cue.size() + speech.size() + 4;
    }
    return script + "  </Content>\n" + pages + "  </LockedPages>\n</FinalDraft>\n";
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const struct {
        const char* file;
        const char* import;
        const char* bare;
        const char* label;
    } kFixtures[] = {
        {"fdx_vikings-scrambled_v4_dual-dialogue.fdx", "ReadAndImportFeature", "BareFeature",
         "Script import (read and write) / bare XML pass and inserts, feature"},
        {"fdx_vikings-scrambled_many-numbered-scenes.fdx", "ReadAndImportManyScenes",
         "BareManyScenes",
         "Script import (read and write) / bare XML pass and inserts, 413 numbered scenes"},
    };
    std::vector<Fixture> fixtures(std::size(kFixtures));
    std::vector<tarvo::bench::Ratio> ratios;
    for (std::size_t index = 0; index < std::size(kFixtures); ++index) {
        QFile file(QStringLiteral(TARVO_SCRIPT_FIXTURES "/") +
                   QString::fromLatin1(kFixtures[index].file));
        if (!file.open(QIODevice::ReadOnly)) {
            return 1;
        }
        fixtures[index].script = file.readAll();
        Fixture* fixture = &fixtures[index];
        benchmark::RegisterBenchmark(kFixtures[index].import, ReadAndImport, fixture)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
        benchmark::RegisterBenchmark(kFixtures[index].bare, BareReadAndInserts, fixture)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
        ratios.emplace_back(kFixtures[index].label, kFixtures[index].import, kFixtures[index].bare,
                            4.0);
    }
    // Scripts of scenes at distinct sets, made here: their import is measured once per size.
    const struct {
        int scenes;
        const char* import;
        const char* bare;
        const char* label;
    } kDistinctSets[] = {
        {1000, "ReadAndImportDistinctSets1000", "BareDistinctSets1000",
         "Script import (read and write) / bare XML pass and inserts, 1,000 distinct sets"},
        {10000, "ReadAndImportDistinctSets10000", "BareDistinctSets10000",
         "Script import (read and write) / bare XML pass and inserts, 10,000 distinct sets"},
    };
    std::vector<Fixture> distinctSets(std::size(kDistinctSets));
    for (std::size_t index = 0; index < std::size(kDistinctSets); ++index) {
        distinctSets[index].script = distinctSetsScript(kDistinctSets[index].scenes);
        Fixture* fixture = &distinctSets[index];
        const int iterations = kDistinctSets[index].scenes > 1000 ? 1 : 3;
        benchmark::RegisterBenchmark(kDistinctSets[index].import, ReadAndImport, fixture)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations);
        benchmark::RegisterBenchmark(kDistinctSets[index].bare, BareReadAndInserts, fixture)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations);
        ratios.emplace_back(kDistinctSets[index].label, kDistinctSets[index].import,
                            kDistinctSets[index].bare, 4.0);
    }
    // Linear from 1,000: ten times the scenes in at most about ten times the time.
    ratios.emplace_back("Script import, 10,000 distinct sets / 1,000 distinct sets (linear at 10x)",
                        "ReadAndImportDistinctSets10000", "ReadAndImportDistinctSets1000", 10.0);
    QTemporaryDir folder;
    g_folder = &folder;
    tarvo::bench::runAndPrintRatios(argc, argv, ratios);
    return 0;
}
