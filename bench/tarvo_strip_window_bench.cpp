// The strip window on the real production (bench_real_production.h) of 2,000 and of 8,000
// strips, its scene strips in board order, all in the same run. Opening: a new window given the
// board's strips and the first one, up to its first painted frame (header, scenes with their
// paragraphs and the breakdown tab with the pane the application registers): goal under 100 ms,
// its ratio to its floor beside it (the open window painted again plus the bare reads of what it
// shows); beside it the same opening given no strip, and the open window drawn on its events and
// painted again as an opening does, show what the widgets and the painting alone cost. A step to
// the next strip, painted, and the switch to the crew tab: goals under 16 ms (a frame), each beside
// its ratio to its painting plus the reads of what it shows. These are the window's steps: a
// ceiling each, the ratio printed without a goal. The strip load logic (a strip given to the open
// window, its updates held so that nothing is painted) is a data path: against the bare reads of
// the same rows, goal at most 3x.

#include "app/breakdown/strip_breakdown_pane.h"
#include "app/shell/application_defaults.h"
#include "app/strip_editor/strip_window.h"
#include "bench_real_production.h"
#include "bench_window.h"
#include "kestrin/core/statement.h"
#include "kestrin/platform/user_defaults.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <QApplication>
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
// Strips stepped through in turn, from the board's start.
constexpr int kStepped = 30;

struct OpenedStrips {
    std::unique_ptr<Production> production;
    QStringList strips;
    std::unique_ptr<tarvo::StripWindow> window;
};

std::map<int, OpenedStrips> g_opened;

std::unique_ptr<tarvo::StripWindow> openWindow(OpenedStrips& opened) {
    auto window = std::make_unique<tarvo::StripWindow>(*opened.production, nullptr);
    window->setStripsList(opened.strips);
    window->resize(1400, 900);
    window->setStripUUID(opened.strips.front());
    window->show();
    settleAndPaint(*window);
    return window;
}

// Every value of the rows the window shows: the strip, its scenes, paragraphs and highlights, and
// the breakdown pane's characters, departments and element rows with their names and titles.
void readStripBare(sqlite3* db, const QString& strip) {
    const QList<QByteArray> key{strip.toUtf8()};
    for (const char* sql :
         {"SELECT * FROM tblStrip WHERE StripUUID = ?",
          "SELECT s.* FROM tblStripScene l JOIN tblScene s ON s.SceneUUID = l.SceneUUID WHERE "
          "l.StripUUID = ? AND l.DeletedFlag = 0",
          "SELECT p.* FROM tblStripScene l JOIN tblScriptPart p ON p.SceneUUID = l.SceneUUID WHERE "
          "l.StripUUID = ? AND l.DeletedFlag = 0 ORDER BY p.PageOrder",
          "SELECT h.*, x.* FROM tblStripScriptPart h JOIN tblStripScriptPartSelection x ON "
          "x.StripScriptPartUUID = h.StripScriptPartUUID WHERE h.StripUUID = ?",
          "SELECT s.*, c.* FROM tblStripCharacter s LEFT JOIN tblCharacter c ON c.CharacterUUID = "
          "s.CharacterUUID WHERE s.StripUUID = ?",
          "SELECT d.*, t.* FROM tblStripDepartment d LEFT JOIN tblDepartment t ON t.DepartmentUUID "
          "= d.DepartmentUUID WHERE d.StripUUID = ?",
          "SELECT e.*, l.* FROM tblStripDepartment d JOIN tblStripDepartmentElement e ON "
          "e.StripDepartmentUUID = d.StripDepartmentUUID LEFT JOIN tblElement l ON l.ElementUUID "
          "= e.ElementUUID WHERE d.StripUUID = ?",
          "SELECT x.*, t.* FROM tblStripExtra x LEFT JOIN tblExtraType t ON t.ExtraTypeUUID = "
          "x.ExtraTypeUUID WHERE x.StripUUID = ?"}) {
        readBare(db, sql, key);
    }
}

// The crew tab's rows: the people booked on the strip's sections, with their names.
void readCrewBare(sqlite3* db, const QString& strip) {
    readBare(db,
             "SELECT d.*, b.*, p.* FROM tblStripDepartment d JOIN "
             "tblStripBoardStripDepartmentParticipant b ON b.StripDepartmentUUID = "
             "d.StripDepartmentUUID AND b.DeletedFlag = 0 JOIN tblParticipant p ON "
             "p.ParticipantUUID = b.ParticipantUUID WHERE d.StripUUID = ? AND d.DeletedFlag = 0",
             {strip.toUtf8()});
}

void OpenStripWindow(benchmark::State& state, int strips) {
    OpenedStrips& opened = g_opened.at(strips);
    tarvo::bench::timeOpenings(state, [&] { return openWindow(opened); });
}

// What the window's widgets cost with no strip to show: the same opening given no strip (an empty
// window, its header's boxes filled, no pane but a blank one).
void OpenStripWindowWithNoStrip(benchmark::State& state, int strips) {
    OpenedStrips& opened = g_opened.at(strips);
    tarvo::bench::timeOpenings(state, [&] {
        auto window = std::make_unique<tarvo::StripWindow>(*opened.production, nullptr);
        window->resize(1400, 900);
        window->setStripUUID(QString());
        window->show();
        settleAndPaint(*window);
        return window;
    });
}

void PaintedOpenAndBareReads(benchmark::State& state, int strips) {
    OpenedStrips& opened = g_opened.at(strips);
    opened.window->setStripUUID(opened.strips.front());
    QApplication::processEvents();
    for (auto _ : state) {
        tarvo::bench::paintOnEvents(*opened.window);
        readStripBare(opened.production->database(), opened.strips.front());
    }
}

void StepToNextStrip(benchmark::State& state, int strips) {
    OpenedStrips& opened = g_opened.at(strips);
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (next == 0) {
            opened.window->setStripUUID(opened.strips.front());
            QApplication::processEvents();
        }
        state.ResumeTiming();
        opened.window->nextStrip();
        settleAndPaint(*opened.window);
        next = (next + 1) % kStepped;
    }
}

void PaintedStripAndBareReads(benchmark::State& state, int strips) {
    OpenedStrips& opened = g_opened.at(strips);
    opened.window->setStripUUID(opened.strips[1]);
    QApplication::processEvents();
    int next = 1;
    for (auto _ : state) {
        tarvo::bench::paintOnEvents(*opened.window);
        readStripBare(opened.production->database(), opened.strips[next]);
        next = next % kStepped + 1;
    }
}

// The crew tab chosen as its click does; the way back to the breakdown is not timed.
void SwitchToCrewTab(benchmark::State& state, int strips) {
    OpenedStrips& opened = g_opened.at(strips);
    opened.window->setStripUUID(opened.strips.front());
    QApplication::processEvents();
    for (auto _ : state) {
        opened.window->selectTab(tarvo::StripWindow::Crew);
        settleAndPaint(*opened.window);
        state.PauseTiming();
        opened.window->selectTab(tarvo::StripWindow::Breakdown);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void PaintedCrewTabAndBareReads(benchmark::State& state, int strips) {
    OpenedStrips& opened = g_opened.at(strips);
    opened.window->setStripUUID(opened.strips.front());
    opened.window->selectTab(tarvo::StripWindow::Crew);
    QApplication::processEvents();
    for (auto _ : state) {
        tarvo::bench::paintOnEvents(*opened.window);
        readCrewBare(opened.production->database(), opened.strips.front());
    }
    opened.window->selectTab(tarvo::StripWindow::Breakdown);
    QApplication::processEvents();
}

// A strip given to the open window and the events it posts handled, nothing painted: the shown
// window's updates are held, or handling its posted events would paint it as a step does.
void LoadStrip(benchmark::State& state, int strips) {
    OpenedStrips& opened = g_opened.at(strips);
    opened.window->setUpdatesEnabled(false);
    int which = 0;
    for (auto _ : state) {
        opened.window->setStripUUID(opened.strips[which]);
        QCoreApplication::sendPostedEvents();
        which = (which + 1) % kStepped;
    }
    opened.window->setUpdatesEnabled(true);
    QApplication::processEvents();
}

void BareStripRows(benchmark::State& state, int strips) {
    OpenedStrips& opened = g_opened.at(strips);
    int which = 0;
    for (auto _ : state) {
        readStripBare(opened.production->database(), opened.strips[which]);
        which = (which + 1) % kStepped;
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    // The script section shown, as the application starts it.
    kestrin::UserDefaults::setPathOverride(folder.filePath(QStringLiteral("defaults.ini")));
    kestrin::UserDefaults::standard().setString(
        QString::fromLatin1(tarvo::TRShowHideStripScriptSection), QStringLiteral("S"));
    // The breakdown pane, as the breakdown views register it in the application.
    tarvo::registerStripBreakdownPaneFactory(
        [](tarvo::StripEditorHost& host) -> tarvo::StripBreakdownPane* {
            return new tarvo::StripBreakdownPaneWidget(host);
        });
    std::vector<tarvo::bench::SizedRatio> ratios;
    for (int strips : kSizes) {
        const tarvo::bench::RealProductionFile& file = tarvo::bench::realProductionFile(strips);
        OpenedStrips& opened = g_opened[strips];
        opened.production = tarvo::bench::openRealProductionFile(file.path);
        Statement order(opened.production->database(),
                        "SELECT p.StripUUID FROM tblStripBoardDayStrip p JOIN tblStripBoardDay d "
                        "ON d.StripBoardDayUUID = p.StripBoardDayUUID JOIN tblStrip s ON "
                        "s.StripUUID = p.StripUUID WHERE d.StripBoardUUID = ? AND p.DeletedFlag = "
                        "0 AND s.StripType = 1 ORDER BY d.PhaseDayNumber, p.SortOrder");
        order.bindText(1, file.stripBoardUUID);
        while (order.step() == SQLITE_ROW) {
            opened.strips << order.columnText(0);
        }
        opened.window = openWindow(opened);
        if (opened.strips.size() != strips || !opened.window->strip()) {
            std::printf("the strip window did not load the board's strips\n");
            g_opened.clear();
            return 1;
        }
        tarvo::bench::registerSized(strips,
                                    {{"OpenStripWindow", OpenStripWindow, 10},
                                     {"OpenStripWindowWithNoStrip", OpenStripWindowWithNoStrip, 10},
                                     {"PaintedOpenAndBareReads", PaintedOpenAndBareReads, 0},
                                     {"StepToNextStrip", StepToNextStrip, 0},
                                     {"PaintedStripAndBareReads", PaintedStripAndBareReads, 0},
                                     {"SwitchToCrewTab", SwitchToCrewTab, 0},
                                     {"PaintedCrewTabAndBareReads", PaintedCrewTabAndBareReads, 0},
                                     {"LoadStrip", LoadStrip, 0},
                                     {"BareStripRows", BareStripRows, 0}});
        ratios.push_back(tarvo::bench::sizedCeiling("strip window opened", "OpenStripWindow",
                                                    "PaintedOpenAndBareReads",
                                                    tarvo::bench::kWindowOpenCeiling, strips));
        ratios.push_back(tarvo::bench::sizedCeiling("step to the next strip", "StepToNextStrip",
                                                    "PaintedStripAndBareReads",
                                                    tarvo::bench::kWindowStepCeiling, strips));
        ratios.push_back(tarvo::bench::sizedCeiling("crew tab chosen", "SwitchToCrewTab",
                                                    "PaintedCrewTabAndBareReads",
                                                    tarvo::bench::kWindowStepCeiling, strips));
        ratios.push_back(tarvo::bench::sizedRatio("strip load logic", "LoadStrip", "BareStripRows",
                                                  3.0, strips));
    }
    tarvo::bench::runAndPrintSizedRatios(argc, argv, ratios);
    for (auto& [strips, opened] : g_opened) {
        opened.window.reset();
        opened.production->closeDatabase();
    }
    g_opened.clear();
    tarvo::registerStripBreakdownPaneFactory({});
    kestrin::UserDefaults::setPathOverride(QString());
    return 0;
}
