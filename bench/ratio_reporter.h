// A console reporter that keeps each benchmark's real time per iteration, so a program can print
// the ratio of a case against its plain baseline measured in the same run, beside both times in
// milliseconds, and how a time grows with the work; and the run of a program's benchmarks that
// prints them. With repetitions, each side is the median of its repetitions. A goal is a ratio, an
// absolute ceiling on the measured side (where the floor is too small or too noisy for a ratio to
// decide), or both; each line says whether the run met it. A ceiling may also be shown beside a
// ratio goal as information only, and a time alone may have a ceiling as its goal.

#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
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
                m_milliseconds[name.substr(0, name.find('/'))].push_back(
                    run.GetAdjustedRealTime() * 1e3 /
                    benchmark::GetTimeUnitMultiplier(run.time_unit));
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints one line, "<label> (<measured> <ms> ms against <baseline> <ms> ms): <ratio>x",
    // followed by "(goal <= <goal>x: met|MISSED)" for a ratio goal, "(goal < <ceiling> ms:
    // met|MISSED)" for a ceiling on the measured time and "(under <shown> ms: yes|no, not a
    // goal)" for a ceiling shown as information.
    void printRatio(const char* label, const char* measured, const char* baseline,
                    std::optional<double> goal = std::nullopt,
                    std::optional<double> ceiling = std::nullopt,
                    std::optional<double> shownCeiling = std::nullopt) const {
        const std::optional<double> m = median(measured);
        const std::optional<double> b = median(baseline);
        if (!m || !b || *b == 0.0) {
            std::printf("%s (%s against %s): not measured\n", label, measured, baseline);
            return;
        }
        const double ratio = *m / *b;
        std::printf("%s (%s %.3f ms against %s %.3f ms): %.2fx", label, measured, *m, baseline, *b,
                    ratio);
        if (goal) {
            std::printf(" (goal <= %.1fx: %s)", *goal, ratio <= *goal ? "met" : "MISSED");
        }
        if (ceiling) {
            std::printf(" (goal < %.0f ms: %s)", *ceiling, *m < *ceiling ? "met" : "MISSED");
        }
        if (shownCeiling) {
            std::printf(" (under %.0f ms: %s, not a goal)", *shownCeiling,
                        *m < *shownCeiling ? "yes" : "no");
        }
        std::printf("\n");
    }

    // Prints one line, "<label> (<measured> <ms> ms): goal < <ceiling> ms: met|MISSED", for a
    // time with no floor to compare it with.
    void printCeiling(const char* label, const char* measured, double ceiling) const {
        const std::optional<double> m = median(measured);
        if (!m) {
            std::printf("%s (%s): not measured\n", label, measured);
            return;
        }
        std::printf("%s (%s %.3f ms): goal < %.0f ms: %s\n", label, measured, *m, ceiling,
                    *m < ceiling ? "met" : "MISSED");
    }

    // Prints one line, "<label> (<small> <ms> ms, <large> <ms> ms, <factor> times the work):
    // exponent <e>" and "(goal <= <goal>: met|MISSED)": how the time grows with the work, 1 for
    // linear.
    void printGrowth(const char* label, const char* small, const char* large, double factor,
                     double goal) const {
        const std::optional<double> s = median(small);
        const std::optional<double> l = median(large);
        if (!s || !l || *s <= 0.0 || factor <= 1.0) {
            std::printf("%s (%s against %s): not measured\n", label, large, small);
            return;
        }
        const double exponent = std::log(*l / *s) / std::log(factor);
        std::printf(
            "%s (%s %.3f ms, %s %.3f ms, %.0f times the work): exponent %.2f (goal <= "
            "%.1f: %s)\n",
            label, small, *s, large, *l, factor, exponent, goal,
            exponent <= goal ? "met" : "MISSED");
    }

    // The middle time in milliseconds of a benchmark's repetitions (the mean of the middle two
    // for an even count); none for a benchmark that did not run.
    std::optional<double> median(const char* name) const {
        const auto found = m_milliseconds.find(name);
        if (found == m_milliseconds.end() || found->second.empty()) {
            return std::nullopt;
        }
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        const size_t middle = times.size() / 2;
        return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    }

private:
    std::map<std::string, std::vector<double>> m_milliseconds;
};

// One ratio a program prints: `measured` against `baseline` under `label`, with its goal and its
// ceiling in milliseconds, if any, and a ceiling shown beside it as information.
struct Ratio {
    Ratio(const char* ratioLabel, const char* measuredName, const char* baselineName,
          std::optional<double> ratioGoal = std::nullopt,
          std::optional<double> ceilingMilliseconds = std::nullopt,
          std::optional<double> shownCeilingMilliseconds = std::nullopt)
        : label(ratioLabel),
          measured(measuredName),
          baseline(baselineName),
          goal(ratioGoal),
          ceiling(ceilingMilliseconds),
          shownCeiling(shownCeilingMilliseconds) {}

    const char* label;
    const char* measured;
    const char* baseline;
    std::optional<double> goal;
    std::optional<double> ceiling;
    std::optional<double> shownCeiling;
};

// One time a program prints against its ceiling in milliseconds, with no floor.
struct Ceiling {
    const char* label;
    const char* measured;
    double ceiling;
};

// One growth a program prints: `large` against `small`, `factor` times the work, and its goal.
struct Growth {
    const char* label;
    const char* small;
    const char* large;
    double factor;
    double goal;
};

// Runs the registered benchmarks the command line selects and prints each ratio after them,
// then each growth, then each time against its ceiling.
inline void runAndPrintRatios(int& argc, char** argv, const std::vector<Ratio>& ratios,
                              const std::vector<Growth>& growths = {},
                              const std::vector<Ceiling>& ceilings = {}) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Ratio& ratio : ratios) {
        reporter.printRatio(ratio.label, ratio.measured, ratio.baseline, ratio.goal, ratio.ceiling,
                            ratio.shownCeiling);
    }
    for (const Growth& growth : growths) {
        reporter.printGrowth(growth.label, growth.small, growth.large, growth.factor, growth.goal);
    }
    for (const Ceiling& ceiling : ceilings) {
        reporter.printCeiling(ceiling.label, ceiling.measured, ceiling.ceiling);
    }
    benchmark::Shutdown();
}

}  // namespace tarvo::bench
