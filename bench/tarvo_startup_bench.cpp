// The application's start-up to its first window, for a user who logged in on an earlier run and
// whose master preferences file exists (the launch after the first): a new application controller
// runs the start-up sequence until its start window is shown and painted, against a bare Qt
// program showing the same window (the start window built on the same menus, with every item the
// application declares, given the user's name and shown and painted); goal at most 2x. The steps
// a launch leaves for after its first window are no part of it. Also, without a goal: whether a
// settled launch, those steps included, wrote the settings file, the master preferences file or
// the built-in service's file, from their modification times (it writes none). Each run starts
// from a new controller in the same temporary home.

#include "app/shell/app_controller.h"
#include "app/shell/application_defaults.h"
#include "app/shell/device_secret.h"
#include "app/shell/main_menu.h"
#include "app/shell/start_window.h"
#include "bench_painting.h"
#include "bench_report_printing.h"
#include "bench_window.h"
#include "kestrin/core/master_data.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/platform/standard_folders.h"
#include "kestrin/platform/user_defaults.h"
#include "ratio_reporter.h"
#include "tarvo-system/system_service.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

constexpr char kUserUUID[] = "bench-user-uuid";
constexpr char kUserName[] = "bench.user";

std::unique_ptr<tarvo::AppController> launch() {
    tarvo::DeviceSecret::resetForTesting();
    auto app = std::make_unique<tarvo::AppController>();
    app->setTerminateHandler([] {});
    app->applicationDidFinishLaunching({QStringLiteral("tarvo")});
    // The first-run branch shows its window after a timer; a settled launch shows it at once.
    while (!app->startWindow() || !app->startWindow()->isVisible()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    tarvo::bench::paintOnEvents(*app->startWindow());
    return app;
}

void StartUpToFirstWindow(benchmark::State& state) {
    tarvo::bench::timeOpenings(state, launch);
}

void BareStartWindow(benchmark::State& state) {
    // The same menus: the items the application declares, made once (a controller never
    // launched holds them).
    tarvo::AppController declared;
    tarvo::MainMenu& menu = declared.mainMenu();
    tarvo::bench::timeOpenings(state, [&menu] {
        auto window = std::make_unique<tarvo::StartWindow>(menu);
        window->setUserName(QString::fromLatin1(kUserName));
        window->show();
        tarvo::bench::paintOnEvents(*window);
        return window;
    });
}

// A launch and the steps it leaves for after its first window (the master file's open, the update
// check), waited for before the controller goes.
void launchToItsEnd() {
    std::unique_ptr<tarvo::AppController> app = launch();
    bool checked = false;
    QObject::connect(app.get(), &tarvo::AppController::updateCheckFinished,
                     [&checked] { checked = true; });
    QElapsedTimer waited;
    waited.start();
    while (app->launchWorkPending() || !checked) {
        if (waited.elapsed() > 20000) {
            qFatal("a launch did not finish its steps");
        }
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    QApplication::processEvents();
    app.reset();
    QApplication::processEvents();
}

QDateTime modified(const QString& path) {
    return QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
}

}  // namespace

BENCHMARK(StartUpToFirstWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BareStartWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QTemporaryDir home;
    tarvo::bench::prepareOffscreenRun(home);
    QApplication application(argc, argv);
    QDir folder(home.path());
    for (const char* name : {"Documents", "Data", "Temporary"}) {
        folder.mkpath(QString::fromLatin1(name));
    }
    const QString settings = folder.filePath(QStringLiteral("Tarvo.ini"));
    kestrin::UserDefaults::setPathOverride(settings);
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Documents,
                                       folder.filePath(QStringLiteral("Documents")));
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Data,
                                       folder.filePath(QStringLiteral("Data")));
    kestrin::setStandardFolderOverride(kestrin::StandardFolder::Temporary,
                                       folder.filePath(QStringLiteral("Temporary")));
    kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
    defaults.setString(QString::fromLatin1(kestrin::TRTarvoSystemUserUUID),
                       QString::fromLatin1(kUserUUID));
    defaults.setString(QString::fromLatin1(kestrin::TRTarvoSystemUserName),
                       QString::fromLatin1(kUserName));
    defaults.synchronize();
    // The first launch makes the master preferences file; its second open adds two old pick-list
    // tables that only an open of an existing file makes. The launches measured find it settled.
    for (int settling = 0; settling < 2; ++settling) {
        launchToItsEnd();
    }
    const QString master = kestrin::MasterData::masterDatabaseFileLocation(
        defaults.stringForKey(kestrin::MasterData::locationDefaultsKey()));
    // Dated back, so that a write shows in the files' times.
    const QDateTime before = QDateTime::currentDateTime().addDays(-1);
    const QString service = tarvo::system::SystemService::defaultDatabasePath();
    for (const QString& path : {settings, master, service}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) ||
            !file.setFileTime(before, QFileDevice::FileModificationTime)) {
            std::printf("the time of %s can't be set\n", qPrintable(path));
            return 1;
        }
    }
    const QDateTime settingsBefore = modified(settings);
    const QDateTime masterBefore = modified(master);
    const QDateTime serviceBefore = modified(service);
    launchToItsEnd();
    std::printf(
        "a settled launch wrote the settings file: %s; the master preferences file: %s; the "
        "built-in service's file: %s\n",
        modified(settings) == settingsBefore ? "no" : "YES",
        modified(master) == masterBefore ? "no" : "YES",
        modified(service) == serviceBefore ? "no" : "YES");
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"start-up to the first window, against a bare program showing it", "StartUpToFirstWindow",
          "BareStartWindow", 2.0}});
    kestrin::UserDefaults::setPathOverride(QString());
    for (auto kind : {kestrin::StandardFolder::Documents, kestrin::StandardFolder::Data,
                      kestrin::StandardFolder::Temporary}) {
        kestrin::setStandardFolderOverride(kind, QString());
    }
    return 0;
}
