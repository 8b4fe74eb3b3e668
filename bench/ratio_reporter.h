// A console reporter that keeps each benchmark's real time per iteration, round by round, so a
// program can print the ratio of a case against its plain baseline measured in the same run,
// beside both times in milliseconds, and how a time grows with the work; and the run of a
// program's benchmarks that prints them. The benchmarks a ratio, a growth or a ceiling names run
// in rounds (TARVO_BENCH_ROUNDS, 3 unless set): each round runs a case and its baseline one after
// the other, the baseline first in every other round, so a machine that slows for a while slows
// both sides of a ratio alike. A ratio is the median of its rounds' ratios; a time printed is the
// median of its rounds (each round the median of its repetitions, with repetitions). The other
// benchmarks run once, after the rounds. A goal is a ratio, an absolute ceiling on the measured
// side (where the floor is too small or too noisy for a ratio to decide), or both; each line says
// whether the run met it. A ceiling may also be shown beside a ratio goal as information only, and
// a time alone may have a ceiling as its goal.

#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvo::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colour codes only on a terminal: a log or a pipe gets plain text.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    // The machine's description once, not before every round's run.
    bool ReportContext(const Context& context) override {
        if (m_contextShown) {
            return true;
        }
        m_contextShown = true;
        return ConsoleReporter::ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            const std::string stem = name.substr(0, name.find('/'));
            if (m_passedOver.count(stem) > 0) {
                continue;
            }
            shown.push_back(run);
            if (run.run_type == Run::RT_Iteration) {
                std::vector<std::vector<double>>& rounds = m_milliseconds[stem];
                rounds.resize(std::max<size_t>(rounds.size(), m_round + 1));
                // In milliseconds, whatever unit the benchmark reports in.
                rounds[m_round].push_back(run.GetAdjustedRealTime() * 1e3 /
                                          benchmark::GetTimeUnitMultiplier(run.time_unit));
            }
        }
        if (!shown.empty()) {
            ConsoleReporter::ReportRuns(shown);
        }
    }

    // The round the runs reported next belong to, from 0.
    void setRound(size_t round) { m_round = round; }

    // Runs of these benchmarks (their names without arguments) reported from now on are neither
    // kept nor shown: they were measured in the rounds.
    void passOver(std::set<std::string> names) { m_passedOver = std::move(names); }

    // Prints one line, "<label> (<measured> <ms> ms against <baseline> <ms> ms): <ratio>x",
    // followed by "(goal <= <goal>x: met|MISSED)" for a ratio goal, "(goal < <ceiling> ms:
    // met|MISSED)" for a ceiling on the measured time and "(under <shown> ms: yes|no, not a
    // goal)" for a ceiling shown as information, and "(median of <n> rounds)" when measured in
    // rounds.
    void printRatio(const char* label, const char* measured, const char* baseline,
                    std::optional<double> goal = std::nullopt,
                    std::optional<double> ceiling = std::nullopt,
                    std::optional<double> shownCeiling = std::nullopt) const {
        const std::optional<double> m = median(measured);
        const std::optional<double> b = median(baseline);
        const std::vector<double> ratios = roundRatios(measured, baseline);
        if (!m || !b || ratios.empty()) {
            std::printf("%s (%s against %s): not measured\n", label, measured, baseline);
            return;
        }
        const double ratio = middle(ratios);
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
        printRounds(ratios.size());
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
        std::printf("%s (%s %.3f ms): goal < %.0f ms: %s", label, measured, *m, ceiling,
                    *m < ceiling ? "met" : "MISSED");
        printRounds(roundTimes(measured).size());
        std::printf("\n");
    }

    // Prints one line, "<label> (<small> <ms> ms, <large> <ms> ms, <factor> times the work):
    // exponent <e>" and "(goal <= <goal>: met|MISSED)": how the time grows with the work, 1 for
    // linear, from the median of the rounds' ratios of the large to the small.
    void printGrowth(const char* label, const char* small, const char* large, double factor,
                     double goal) const {
        const std::optional<double> s = median(small);
        const std::optional<double> l = median(large);
        const std::vector<double> ratios = roundRatios(large, small);
        if (!s || !l || ratios.empty() || factor <= 1.0) {
            std::printf("%s (%s against %s): not measured\n", label, large, small);
            return;
        }
        const double exponent = std::log(middle(ratios)) / std::log(factor);
        std::printf(
            "%s (%s %.3f ms, %s %.3f ms, %.0f times the work): exponent %.2f (goal <= "
            "%.1f: %s)",
            label, small, *s, large, *l, factor, exponent, goal,
            exponent <= goal ? "met" : "MISSED");
        printRounds(ratios.size());
        std::printf("\n");
    }

    // The middle of a benchmark's rounds in milliseconds, each round the middle of its
    // repetitions; none for a benchmark that did not run.
    std::optional<double> median(const char* name) const {
        const std::vector<double> times = roundTimes(name);
        if (times.empty()) {
            return std::nullopt;
        }
        return middle(times);
    }

private:
    // The middle value (the mean of the middle two for an even count) of a list not empty.
    static double middle(std::vector<double> values) {
        std::sort(values.begin(), values.end());
        const size_t half = values.size() / 2;
        return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
    }

    static void printRounds(size_t rounds) {
        if (rounds > 1) {
            std::printf(" (median of %zu rounds)", rounds);
        }
    }

    // Each round's time of `name` that ran, in milliseconds.
    std::vector<double> roundTimes(const char* name) const {
        std::vector<double> times;
        const auto found = m_milliseconds.find(name);
        if (found != m_milliseconds.end()) {
            for (const std::vector<double>& round : found->second) {
                if (!round.empty()) {
                    times.push_back(middle(round));
                }
            }
        }
        return times;
    }

    // The ratio of `measured` to `baseline` in each round both ran in.
    std::vector<double> roundRatios(const char* measured, const char* baseline) const {
        std::vector<double> ratios;
        const auto m = m_milliseconds.find(measured);
        const auto b = m_milliseconds.find(baseline);
        if (m == m_milliseconds.end() || b == m_milliseconds.end()) {
            return ratios;
        }
        for (size_t round = 0; round < std::min(m->second.size(), b->second.size()); ++round) {
            if (!m->second[round].empty() && !b->second[round].empty() &&
                middle(b->second[round]) > 0.0) {
                ratios.push_back(middle(m->second[round]) / middle(b->second[round]));
            }
        }
        return ratios;
    }

    std::map<std::string, std::vector<std::vector<double>>> m_milliseconds;
    std::set<std::string> m_passedOver;
    size_t m_round = 0;
    bool m_contextShown = false;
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

// A benchmark's name as a regular expression matching it alone, with or without its arguments.
inline std::string onlyBenchmark(const std::string& name) {
    std::string escaped;
    for (const char c : name) {
        if (std::string_view(".[]{}()\\*+?^$|").find(c) != std::string_view::npos) {
            escaped += '\\';
        }
        escaped += c;
    }
    return "^" + escaped + "(/|$)";
}

// How many rounds the benchmarks a ratio names run in: TARVO_BENCH_ROUNDS, 3 unless set.
inline size_t benchRounds() {
    const char* set = std::getenv("TARVO_BENCH_ROUNDS");
    const long rounds = set ? std::strtol(set, nullptr, 10) : 3;
    return rounds > 0 ? size_t(rounds) : 3;
}

// Runs the benchmarks the command line selects: those the ratios, growths and ceilings name in
// rounds, each pair side by side, the rest once after them; then prints each ratio, each growth,
// each time against its ceiling.
inline void runAndPrintRatios(int& argc, char** argv, const std::vector<Ratio>& ratios,
                              const std::vector<Growth>& growths = {},
                              const std::vector<Ceiling>& ceilings = {}) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    const std::string filter = benchmark::GetBenchmarkFilter();
    const bool filtered = !filter.empty() && filter != "." && filter != "all";
    // A command-line filter still selects: a leading "-" leaves out what it matches.
    const bool negative = filtered && filter.front() == '-';
    const std::regex selection(negative ? filter.substr(1) : filter, std::regex::extended);
    const auto selected = [&](const std::string& name) {
        return !filtered || std::regex_search(name, selection) != negative;
    };
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const Ratio& ratio : ratios) {
        pairs.emplace_back(ratio.measured, ratio.baseline);
    }
    for (const Growth& growth : growths) {
        pairs.emplace_back(growth.large, growth.small);
    }
    for (const Ceiling& ceiling : ceilings) {
        pairs.emplace_back(ceiling.measured, ceiling.measured);
    }
    std::set<std::string> named;
    const size_t rounds = benchRounds();
    for (size_t round = 0; round < rounds; ++round) {
        reporter.setRound(round);
        std::set<std::string> ran;
        for (const auto& [measured, baseline] : pairs) {
            const bool baselineFirst = round % 2 == 1;
            for (const std::string& name :
                 {baselineFirst ? baseline : measured, baselineFirst ? measured : baseline}) {
                named.insert(name);
                if (selected(name) && ran.insert(name).second) {
                    benchmark::RunSpecifiedBenchmarks(&reporter, onlyBenchmark(name));
                }
            }
        }
    }
    // The rest once: without a filter, all but the named; with one, what it selects, a named one
    // run again but not kept.
    reporter.setRound(0);
    reporter.passOver(named);
    std::string others;
    for (const std::string& name : named) {
        others += (others.empty() ? "" : "|") + onlyBenchmark(name);
    }
    std::printf("The benchmarks no ratio, growth or ceiling names, run once:");
    std::fflush(stdout);
    // The library's complaint that nothing matched is this program's "none".
    std::ostringstream errors;
    std::ostream* errorStream = &reporter.GetErrorStream();
    reporter.SetErrorStream(&errors);
    const size_t ran = benchmark::RunSpecifiedBenchmarks(
        &reporter, filtered ? filter : (others.empty() ? std::string(".") : "-(" + others + ")"));
    reporter.SetErrorStream(errorStream);
    std::printf(ran == 0 ? " none\n" : "\n");
    if (ran > 0) {
        *errorStream << errors.str();
    }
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
