// A console reporter that keeps each benchmark's real time per iteration, so a program can print
// the ratio of a case against its plain baseline measured in the same run, beside both times in
// milliseconds; and the run of a program's benchmarks that prints their ratios.

#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colour codes only on a terminal: a log or a pipe gets plain text.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                const std::string name = run.benchmark_name();
                // In milliseconds, whatever unit the benchmark reports in.
                m_milliseconds[name.substr(0, name.find('/'))] =
                    run.GetAdjustedRealTime() * 1e3 /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints one line, "<label> (<measured> <ms> ms against <baseline> <ms> ms): <ratio>x",
    // followed by "(goal <= <goal>x)" only for a ratio that has a goal.
    void printRatio(const char* label, const char* measured, const char* baseline,
                    std::optional<double> goal = std::nullopt) const {
        const auto m = m_milliseconds.find(measured);
        const auto b = m_milliseconds.find(baseline);
        if (m == m_milliseconds.end() || b == m_milliseconds.end() || b->second == 0.0) {
            std::printf("%s (%s against %s): not measured\n", label, measured, baseline);
            return;
        }
        const double ratio = m->second / b->second;
        std::printf("%s (%s %.3f ms against %s %.3f ms): %.2fx", label, measured, m->second,
                    baseline, b->second, ratio);
        if (goal) {
            std::printf(" (goal <= %.1fx)", *goal);
        }
        std::printf("\n");
    }

private:
    std::map<std::string, double> m_milliseconds;
};

// One ratio a program prints: `measured` against `baseline` under `label`, with its goal if any.
struct Ratio {
    Ratio(const char* ratioLabel, const char* measuredName, const char* baselineName,
          std::optional<double> ratioGoal = std::nullopt)
        : label(ratioLabel), measured(measuredName), baseline(baselineName), goal(ratioGoal) {}

    const char* label;
    const char* measured;
    const char* baseline;
    std::optional<double> goal;
};

// Runs the registered benchmarks the command line selects and prints each ratio after them.
inline void runAndPrintRatios(int& argc, char** argv, const std::vector<Ratio>& ratios) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Ratio& ratio : ratios) {
        reporter.printRatio(ratio.label, ratio.measured, ratio.baseline, ratio.goal);
    }
    benchmark::Shutdown();
}

}  // namespace tarvo::bench
