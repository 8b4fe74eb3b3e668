// A console reporter that keeps each benchmark's real time per iteration, so a program can print
// the ratio of a case against its plain baseline measured in the same run.

#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace tarvo::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                const std::string name = run.benchmark_name();
                m_times[name.substr(0, name.find('/'))] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints "<label>: <case / baseline>x (goal <= <goal>x)".
    void printRatio(const char* label, const char* measured, const char* baseline,
                    double goal) const {
        const auto m = m_times.find(measured);
        const auto b = m_times.find(baseline);
        const double ratio = m == m_times.end() || b == m_times.end() || b->second == 0.0
                                 ? 0.0
                                 : m->second / b->second;
        std::printf("%s: %.2fx (goal <= %.1fx)\n", label, ratio, goal);
    }

private:
    std::map<std::string, double> m_times;
};

}  // namespace tarvo::bench
