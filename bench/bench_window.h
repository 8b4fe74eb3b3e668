// What the window benchmarks share: the bare reads of their floors (plain statements stepped over
// every row, each column read), a window's painting, and the application a window of the shell
// needs (a temporary home with the real production's owner logged in).

#pragma once

#include "app/shell/app_controller.h"
#include "app/shell/application_defaults.h"
#include "bench_bare_read.h"
#include "bench_painting.h"
#include "kestrin/core/production.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/platform/standard_folders.h"
#include "kestrin/platform/user_defaults.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <QDir>
#include <QList>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::bench {

// Windows hidden while another is measured, shown again after: a shown window that loses or takes
// the activation is painted again, and that painting is no part of the step measured. The
// activation settles before the measuring starts.
class WindowsHidden {
public:
    explicit WindowsHidden(std::vector<QWidget*> windows) : m_windows(std::move(windows)) {
        setShown(false);
    }
    ~WindowsHidden() { setShown(true); }
    WindowsHidden(const WindowsHidden&) = delete;
    WindowsHidden& operator=(const WindowsHidden&) = delete;

private:
    void setShown(bool shown) const {
        for (QWidget* window : m_windows) {
            window->setVisible(shown);
        }
        QApplication::processEvents();
    }

    std::vector<QWidget*> m_windows;
};

// The events a step leaves handled, and the window painted once with them.
inline void settleAndPaint(QWidget& window) {
    paintOnEvents(window);
}

// Times `open`, which answers the window it opened; each window is closed outside the timing.
template <typename Open>
void timeOpenings(benchmark::State& state, Open open) {
    for (auto _ : state) {
        auto window = open();
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// The name of a benchmark of one size: "<what>_<strips>".
inline std::string sizedName(const char* what, int strips) {
    return std::string(what) + "_" + std::to_string(strips);
}

// One benchmark of each size: the stem of its name, its function of the size and, when not 0,
// its fixed number of iterations.
struct SizedRun {
    const char* what;
    void (*run)(benchmark::State&, int);
    int iterations = 0;
};

inline void registerSized(int strips, std::initializer_list<SizedRun> runs) {
    for (const SizedRun& sized : runs) {
        auto* registered =
            benchmark::RegisterBenchmark(sizedName(sized.what, strips).c_str(), sized.run, strips)
                ->Unit(benchmark::kMillisecond);
        if (sized.iterations > 0) {
            registered->Iterations(sized.iterations);
        }
    }
}

// A ratio a program prints, its texts kept until it is printed.
struct SizedRatio {
    std::string label;
    std::string measured;
    std::string floor;
    std::optional<double> goal;
    std::optional<double> ceiling;       // milliseconds
    std::optional<double> shownCeiling;  // milliseconds, printed as information
};

// `label` of the size's `measured` against its `floor`; without a goal it only shows a share.
inline SizedRatio sizedRatio(const std::string& label, const char* measured, const char* floor,
                             std::optional<double> goal, int strips) {
    return {label + " (" + std::to_string(strips) + " strips)",
            sizedName(measured, strips),
            sizedName(floor, strips),
            goal,
            std::nullopt,
            std::nullopt};
}

// The ceilings of a window's steps, in milliseconds: its floor is only a few milliseconds, which
// moves between runs by more than a ratio goal's distance, so an absolute limit decides.
inline constexpr double kWindowOpenCeiling = 100;
inline constexpr double kWindowStepCeiling = 16;  // a tab switch, a pick, a drag: one frame

// `label` of the size's `measured` under `ceiling` ms, its ratio to `floor` printed beside it.
inline SizedRatio sizedCeiling(const std::string& label, const char* measured, const char* floor,
                               double ceiling, int strips) {
    return {label + " (" + std::to_string(strips) + " strips)",
            sizedName(measured, strips),
            sizedName(floor, strips),
            std::nullopt,
            ceiling,
            std::nullopt};
}

inline void runAndPrintSizedRatios(int& argc, char** argv, const std::vector<SizedRatio>& ratios) {
    std::vector<Ratio> printed;
    for (const SizedRatio& ratio : ratios) {
        printed.emplace_back(ratio.label.c_str(), ratio.measured.c_str(), ratio.floor.c_str(),
                             ratio.goal, ratio.ceiling, ratio.shownCeiling);
    }
    runAndPrintRatios(argc, argv, printed);
}

// The application's shell for windows that take it, with the production's owner logged in, in a
// temporary home (user defaults and standard folders).
class BenchShell {
public:
    explicit BenchShell(const QString& tarvoSystemUserUUID) {
        QDir home(m_home.path());
        for (const char* folder : {"Documents", "Data", "Temporary"}) {
            home.mkpath(QString::fromLatin1(folder));
        }
        kestrin::UserDefaults::setPathOverride(home.filePath(QStringLiteral("Tarvo.ini")));
        kestrin::setStandardFolderOverride(kestrin::StandardFolder::Documents,
                                           home.filePath(QStringLiteral("Documents")));
        kestrin::setStandardFolderOverride(kestrin::StandardFolder::Data,
                                           home.filePath(QStringLiteral("Data")));
        kestrin::setStandardFolderOverride(kestrin::StandardFolder::Temporary,
                                           home.filePath(QStringLiteral("Temporary")));
        kestrin::UserDefaults::standard().setString(QString::fromLatin1(TRTarvoSystemUserUUID),
                                                    tarvoSystemUserUUID);
        m_app = std::make_unique<AppController>();
        m_app->setTerminateHandler([] {});
        m_app->setCurrentUserTarvoSystemUserUUID(tarvoSystemUserUUID);
    }
    ~BenchShell() {
        m_app.reset();
        kestrin::UserDefaults::setPathOverride(QString());
        for (auto folder : {kestrin::StandardFolder::Documents, kestrin::StandardFolder::Data,
                            kestrin::StandardFolder::Temporary}) {
            kestrin::setStandardFolderOverride(folder, QString());
        }
    }
    BenchShell(const BenchShell&) = delete;
    BenchShell& operator=(const BenchShell&) = delete;

    AppController& app() { return *m_app; }

private:
    QTemporaryDir m_home;
    std::unique_ptr<AppController> m_app;
};

}  // namespace tarvo::bench
