// Opening a production as the user does (File › Open: the document reads the file, checks it and
// shows its main window) on a fresh copy of the real production (bench_real_production.h) of 2,000
// and of 8,000 strips, a file changed outside the application as far as the open can tell. Two
// times in absolute milliseconds: until the main window is shown and painted, and until the file
// may be written (its full check passed and what the open writes written). Goal: the first window
// under 300 ms at both sizes.

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "bench_real_production.h"
#include "bench_window.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kSizes[] = {2000, 8000};
constexpr double kFirstWindowCeiling = 300;  // milliseconds

std::unique_ptr<tarvo::bench::BenchShell> g_shell;
std::unique_ptr<QTemporaryDir> g_copies;
int g_copy = 0;

// The online user the copies' owner stands for, logged in for the opens.
constexpr char kOwnerUser[] = "5d0c1a6e-8f7b-4c2d-9e3a-0b1e4c70be2c";

// A copy of the size's file at a new path (a new file to the open) whose owner is the logged-in
// user, made outside the timing.
QString freshCopy(int strips) {
    const QString path = g_copies->filePath(QStringLiteral("open-%1.tarvo").arg(++g_copy));
    if (!QFile::copy(tarvo::bench::realProductionFile(strips).path, path)) {
        qFatal("the real production can't be copied");
    }
    sqlite3* database = nullptr;
    const QByteArray owner =
        QByteArrayLiteral("UPDATE tblParticipant SET TarvoSystemUserUUID = '") + kOwnerUser +
        "' WHERE FileOwnerFlag = 1";
    if (sqlite3_open(QFile::encodeName(path).constData(), &database) != SQLITE_OK ||
        sqlite3_exec(database, owner.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        qFatal("the copy's owner can't be set");
    }
    sqlite3_close(database);
    return path;
}

// No open should ask anything: a modal alert that comes is answered and printed, and the run
// counts as failed.
int g_alerts = 0;
void answerAlerts() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->isModal()) {
            continue;
        }
        if (auto* alert = window->findChild<tarvo::AlertViewController*>();
            alert && alert->isModal()) {
            std::printf("alert: %s\n", qPrintable(alert->message()));
            ++g_alerts;
            alert->alertPanelButtonClicked(1);
        }
    }
}

void closeAll() {
    tarvo::DocumentController& documents = g_shell->app().documentController();
    while (tarvo::Document* open = documents.currentDocument()) {
        open->close();
        QApplication::processEvents();
    }
    QApplication::processEvents();
}

// Opens a fresh copy and answers the document once `ready` holds, events run meanwhile.
template <class Ready>
void measureOpen(benchmark::State& state, int strips, Ready ready) {
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = freshCopy(strips);
        state.ResumeTiming();
        tarvo::Document* document = g_shell->app().documentController().openDocumentWithPath(path);
        if (!document) {
            state.SkipWithError("the production did not open");
            break;
        }
        QElapsedTimer waited;
        waited.start();
        while (!ready(*document) && waited.elapsed() < 60000) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        state.PauseTiming();
        if (!ready(*document)) {
            state.SkipWithError("the document did not get there in a minute");
        }
        closeAll();
        QFile::remove(path);
        state.ResumeTiming();
    }
}

// The main window shown and painted once.
void FirstWindow(benchmark::State& state, int strips) {
    measureOpen(state, strips, [](tarvo::Document& document) {
        QWidget* window = document.mainWindow();
        if (!window || !window->isVisible()) {
            return false;
        }
        tarvo::bench::settleAndPaint(*window);
        return true;
    });
}

// Nothing left that keeps the file from being written.
void Writable(benchmark::State& state, int strips) {
    measureOpen(state, strips, [](tarvo::Document& document) {
        return document.mainWindow() && !document.isReadOnly();
    });
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    g_copies = std::make_unique<QTemporaryDir>();
    // Each copy is as large as the production; a stopped run leaves none.
    tarvo::bench::removeOnSignal(g_copies->path());
    std::vector<std::pair<std::string, std::string>> firstWindows;  // label, benchmark
    for (int strips : kSizes) {
        const tarvo::bench::RealProductionFile& file = tarvo::bench::realProductionFile(strips);
        if (!g_shell) {
            g_shell = std::make_unique<tarvo::bench::BenchShell>(QString::fromLatin1(kOwnerUser));
        }
        std::printf("real production of %d strips: %.1f MB\n", strips,
                    static_cast<double>(QFile(file.path).size()) / (1024 * 1024));
        firstWindows.emplace_back("first window of " + std::to_string(strips) + " strips",
                                  tarvo::bench::sizedName("FirstWindow", strips));
        benchmark::RegisterBenchmark(firstWindows.back().second.c_str(), FirstWindow, strips)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark(tarvo::bench::sizedName("Writable", strips).c_str(), Writable,
                                     strips)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, &answerAlerts);
    answering.start(50);
    std::vector<tarvo::bench::Ceiling> ceilings;
    for (const auto& [label, name] : firstWindows) {
        ceilings.push_back({label.c_str(), name.c_str(), kFirstWindowCeiling});
    }
    tarvo::bench::runAndPrintRatios(argc, argv, {}, {}, ceilings);
    g_shell.reset();
    return g_alerts == 0 ? 0 : 1;
}
