// Final Draft import (read and build) of the scrambled feature against a bare QXmlStreamReader
// pass over the same bytes, in one run. Goal: within 2 times the bare pass.

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

#include "brannock/parsers/xml_parsed_script.h"
#include "ratio_reporter.h"

namespace {

// Filled once in main before the benchmarks run, so neither side times the file reading and both
// parse the same bytes.
QByteArray g_script;

void BareXmlPass(benchmark::State& state) {
    for (auto _ : state) {
        QXmlStreamReader reader(g_script);
        qsizetype characters = 0;
        // atEnd() also turns true on a parse error, so malformed XML ends the pass early instead
        // of looping forever.
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::Characters) {
                characters += reader.text().size();
            }
        }
        // Uses the sum, so the optimizer cannot drop the counting.
        benchmark::DoNotOptimize(characters);
    }
}

void ReadAndBuild(benchmark::State& state) {
    for (auto _ : state) {
        auto script = brannock::XMLParsedScript::withScriptDataOkayWithoutSceneNumbers(g_script);
        script->main();
        // Assigned, not added: the counter shows the last iteration's scenes.
        state.counters["scenes"] = static_cast<double>(script->scenes().size());
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QFile file(QStringLiteral(TARVO_SCRIPT_FIXTURES "/fdx_vikings-scrambled_v4_dual-dialogue.fdx"));
    // Without the fixture nothing is registered or measured.
    if (!file.open(QIODevice::ReadOnly)) {
        return 1;
    }
    g_script = file.readAll();
    benchmark::RegisterBenchmark("BareXmlPass", BareXmlPass)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReadAndBuild", ReadAndBuild)->Unit(benchmark::kMillisecond);
    // The names must match those registered above; with a bare pass of 10 ms, the goal of 2.0
    // allows 20 ms.
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"Final Draft read and build / bare XML pass", "ReadAndBuild", "BareXmlPass", 2.0}});
    return 0;
}
