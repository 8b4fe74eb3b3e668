// The strip window against bare SQL: two scene strips, each of 3 scenes with 80 script paragraphs
// and 40 highlights, 30 characters and 25 departments holding 600 element rows. Loading a strip
// (header, scenes, highlights and the breakdown pane's rows, with the breakdown pane the
// application registers) is timed against a bare read of the same rows with the titles they show
// (goal: at most 3x); the full offscreen open with a step to the next strip and back, painted,
// against the same bare reads three times (goal: at most 10x).

#include "app/breakdown/strip_breakdown_pane.h"
#include "app/shell/application_defaults.h"
#include "app/strip_editor/strip_window.h"
#include "bench_production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/transaction.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/participant.h"
#include "kestrin/schema/new_production_file.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <QTemporaryDir>

namespace {

using namespace kestrin;

constexpr int kScenes = 3;
constexpr int kParagraphs = 80;
constexpr int kHighlights = 40;
constexpr int kCharacters = 30;
constexpr int kDepartments = 25;
constexpr int kElements = 600;

std::unique_ptr<Production> g_production;
std::unique_ptr<tarvo::StripWindow> g_window;
QStringList g_strips;

void exec(sqlite3* db, const QString& sql) {
    sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

void buildStrip(sqlite3* db, int s) {
    const QString strip = QStringLiteral("strip%1").arg(s);
    g_strips << strip;
    exec(db, QStringLiteral("INSERT INTO tblStrip (StripUUID, Title, StripType) VALUES "
                            "('%1', '%1', 1)")
                 .arg(strip));
    int highlight = 0;
    for (int c = 0; c < kScenes; ++c) {
        const QString scene = QStringLiteral("%1-scene%2").arg(strip).arg(c);
        exec(db, QStringLiteral("INSERT INTO tblScene (SceneUUID, SceneNumber, SortOrder, "
                                "CurrentVersionFlag, IncludedFlag) VALUES ('%1', '%2', %2, 1, 1)")
                     .arg(scene)
                     .arg(s * 10 + c));
        exec(db, QStringLiteral("INSERT INTO tblStripScene (StripSceneUUID, StripUUID, SceneUUID, "
                                "SceneSortOrder) VALUES ('%1-link', '%2', '%1', 1)")
                     .arg(scene, strip));
        const int paragraphs = c < 2 ? 27 : kParagraphs - 54;
        for (int p = 0; p < paragraphs; ++p) {
            const QString part = QStringLiteral("%1-part%2").arg(scene).arg(p);
            exec(db, QStringLiteral("INSERT INTO tblScriptPart (ScriptPartUUID, SceneUUID, "
                                    "PageOrder, PartType, ScriptText) VALUES ('%1', '%2', %3, %4, "
                                    "'Some words of the script that run across the page, %3.')")
                         .arg(part, scene)
                         .arg(p)
                         .arg(p % 3 == 0 ? 1 : 3));
            if (highlight < kHighlights && p % 2 == 0) {
                exec(db, QStringLiteral("INSERT INTO tblStripScriptPart (StripScriptPartUUID, "
                                        "StripUUID, ScriptPartUUID) VALUES ('%1-h', '%2', '%1')")
                             .arg(part, strip));
                exec(db,
                     QStringLiteral("INSERT INTO tblStripScriptPartSelection "
                                    "(StripScriptPartSelectionUUID, StripScriptPartUUID, "
                                    "RangeLocation, RangeLength) VALUES ('%1-s', '%1-h', 0, 10)")
                         .arg(part));
                ++highlight;
            }
        }
    }
    for (int c = 0; c < kCharacters; ++c) {
        exec(db, QStringLiteral("INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, "
                                "CharacterUUID) VALUES ('%1-c%2', '%1', 'char%2')")
                     .arg(strip)
                     .arg(c));
    }
    for (int d = 0; d < kDepartments; ++d) {
        exec(db, QStringLiteral("INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, "
                                "DepartmentUUID, SortOrder) VALUES ('%1-d%2', '%1', 'dept%2', %2)")
                     .arg(strip)
                     .arg(d));
    }
    for (int e = 0; e < kElements; ++e) {
        exec(db,
             QStringLiteral("INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, "
                            "StripDepartmentUUID, ElementUUID) VALUES ('%1-e%2', '%1-d%3', "
                            "'element%2')")
                 .arg(strip)
                 .arg(e)
                 .arg(e % kDepartments));
    }
}

void buildProduction(const QString& path) {
    g_production = newBenchProduction(path);
    Production& production = *g_production;
    sqlite3* db = production.database();
    exec(db, QStringLiteral("BEGIN"));
    for (int c = 0; c < kCharacters; ++c) {
        exec(db, QStringLiteral("INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, "
                                "CharacterName) VALUES ('char%1', '%1', 'CHARACTER %1')")
                     .arg(c));
    }
    for (int d = 0; d < kDepartments; ++d) {
        exec(db, QStringLiteral("INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder) "
                                "VALUES ('dept%1', 'Department %1', %1)")
                     .arg(d));
    }
    for (int e = 0; e < kElements; ++e) {
        exec(db, QStringLiteral("INSERT INTO tblElement (ElementUUID, Title) VALUES ('element%1', "
                                "'Element %1')")
                     .arg(e));
    }
    buildStrip(db, 0);
    buildStrip(db, 1);
    exec(db, QStringLiteral("COMMIT"));
}

void LoadStrip(benchmark::State& state) {
    int which = 0;
    for (auto _ : state) {
        const QString strip = g_strips.at(which++ % 2);
        g_window->setStripUUID(strip);
        // What the event loop does between two steps in the application.
        QCoreApplication::sendPostedEvents();
    }
}
BENCHMARK(LoadStrip)->Unit(benchmark::kMillisecond);

// Every value of the rows the window shows: the strip, its scenes, paragraphs and highlights, and
// the breakdown pane's characters, departments and element rows with their names and titles.
void bareRead(sqlite3* db, const QString& strip) {
    const QByteArray key = strip.toUtf8();
    for (const char* sql :
         {"SELECT * FROM tblStrip WHERE StripUUID = ?",
          "SELECT s.* FROM tblStripScene l JOIN tblScene s ON s.SceneUUID = l.SceneUUID WHERE "
          "l.StripUUID = ? AND l.DeletedFlag = 0",
          "SELECT p.* FROM tblStripScene l JOIN tblScriptPart p ON p.SceneUUID = l.SceneUUID WHERE "
          "l.StripUUID = ? AND l.DeletedFlag = 0",
          "SELECT h.*, x.* FROM tblStripScriptPart h JOIN tblStripScriptPartSelection x ON "
          "x.StripScriptPartUUID = h.StripScriptPartUUID WHERE h.StripUUID = ?",
          "SELECT s.*, c.* FROM tblStripCharacter s LEFT JOIN tblCharacter c ON c.CharacterUUID = "
          "s.CharacterUUID WHERE s.StripUUID = ?",
          "SELECT d.*, t.* FROM tblStripDepartment d LEFT JOIN tblDepartment t ON t.DepartmentUUID "
          "= d.DepartmentUUID WHERE d.StripUUID = ?",
          "SELECT e.*, l.* FROM tblStripDepartment d JOIN tblStripDepartmentElement e ON "
          "e.StripDepartmentUUID = d.StripDepartmentUUID LEFT JOIN tblElement l ON l.ElementUUID "
          "= e.ElementUUID WHERE d.StripUUID = ?"}) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.constData(), -1, SQLITE_TRANSIENT);
        const int columns = sqlite3_column_count(statement);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < columns; ++column) {
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
            }
        }
        sqlite3_finalize(statement);
    }
}

void BareStripRows(benchmark::State& state) {
    int which = 0;
    for (auto _ : state) {
        bareRead(g_production->database(), g_strips.at(which++ % 2));
    }
}
BENCHMARK(BareStripRows)->Unit(benchmark::kMillisecond);

void OpenAndStep(benchmark::State& state) {
    for (auto _ : state) {
        tarvo::StripWindow window(*g_production, nullptr);
        window.setStripsList(g_strips);
        window.resize(1100, 700);
        window.setStripUUID(g_strips.at(0));
        window.nextStrip();
        window.previousStrip();
        benchmark::DoNotOptimize(window.grab());
        QCoreApplication::sendPostedEvents();
    }
}
BENCHMARK(OpenAndStep)->Unit(benchmark::kMillisecond);

void BareOpenAndStep(benchmark::State& state) {
    for (auto _ : state) {
        bareRead(g_production->database(), g_strips.at(0));
        bareRead(g_production->database(), g_strips.at(1));
        bareRead(g_production->database(), g_strips.at(0));
    }
}
BENCHMARK(BareOpenAndStep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    // The script section shown, as the application starts it.
    kestrin::UserDefaults::setPathOverride(folder.filePath(QStringLiteral("defaults.ini")));
    kestrin::UserDefaults::standard().setString(
        QString::fromLatin1(tarvo::TRShowHideStripScriptSection), QStringLiteral("S"));
    buildProduction(folder.filePath(QStringLiteral("strips.tarvo")));
    // The breakdown pane, as the breakdown views register it in the application.
    tarvo::registerStripBreakdownPaneFactory(
        [](tarvo::StripEditorHost& host) -> tarvo::StripBreakdownPane* {
            return new tarvo::StripBreakdownPaneWidget(host);
        });
    g_window = std::make_unique<tarvo::StripWindow>(*g_production, nullptr);
    g_window->setStripsList(g_strips);
    g_window->setStripUUID(g_strips.at(0));
    if (!g_window->strip()) {
        std::printf("the strip window did not load its strip\n");
        return 1;
    }
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"strip load logic", "LoadStrip", "BareStripRows", 3.0},
         {"strip window open and steps", "OpenAndStep", "BareOpenAndStep", 10.0}});
    g_window.reset();
    tarvo::registerStripBreakdownPaneFactory({});
    g_production->closeDatabase();
    g_production.reset();
    kestrin::UserDefaults::setPathOverride(QString());
    return 0;
}
