// PDF script import against opening and tokenizing the same files alone, in one run: two
// 120-page PDFs made at set-up from the fixtures' pages (the multicam script, one operator per
// character; the A4 script, one per line). Goal: the parse within 1.5 times the bare pass.

#include <qpdf/BufferInputSource.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFTokenizer.hh>
#include <qpdf/QPDFWriter.hh>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "brannock/parsers/pdf_parsed_script.h"
#include "ratio_reporter.h"

namespace {

QString g_multicam;
QString g_a4;

// A PDF of `pages` pages taken in turn from `first` onward of the source.
void writeLongCopy(const QString& source, int first, int pages, const QString& target) {
    QPDF input;
    input.processFile(QFile::encodeName(source).constData());
    const std::vector<QPDFPageObjectHelper> sourcePages =
        QPDFPageDocumentHelper(input).getAllPages();
    QPDF output;
    output.emptyPDF();
    QPDFPageDocumentHelper helper(output);
    const int available = static_cast<int>(sourcePages.size()) - (first - 1);
    for (int i = 0; i < pages; ++i) {
        helper.addPage(sourcePages.at(static_cast<std::size_t>(first - 1 + i % available)), false);
    }
    // The writer keeps the name until it writes.
    const QByteArray targetName = QFile::encodeName(target);
    QPDFWriter writer(output, targetName.constData());
    writer.write();
}

// Opens the file and tokenizes every page's content, as the parse must at the least.
void bareTokenize(const QString& path, benchmark::State& state) {
    QPDF pdf;
    pdf.processFile(QFile::encodeName(path).constData());
    std::size_t tokens = 0;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        Pl_Buffer buffer("content");
        page.pipeContents(&buffer);
        auto input = std::make_shared<BufferInputSource>("content", buffer.getBuffer(), true);
        QPDFTokenizer tokenizer;
        tokenizer.allowEOF();
        while (tokenizer.readToken(input, "content", true).getType() != QPDFTokenizer::tt_eof) {
            ++tokens;
        }
    }
    benchmark::DoNotOptimize(tokens);
    state.counters["tokens"] = static_cast<double>(tokens);
}

void parse(const QString& path, qint64 startingPage, benchmark::State& state) {
    brannock::PDFParsedScript script(path, startingPage, QString());
    script.main();
    state.counters["scenes"] = static_cast<double>(script.scenes().size());
    state.counters["parts"] = static_cast<double>(script.scriptParts().size());
}

void BareMulticam(benchmark::State& state) {
    for (auto _ : state) {
        bareTokenize(g_multicam, state);
    }
}

void ParseMulticam(benchmark::State& state) {
    for (auto _ : state) {
        parse(g_multicam, 1, state);
    }
}

void BareA4(benchmark::State& state) {
    for (auto _ : state) {
        bareTokenize(g_a4, state);
    }
}

void ParseA4(benchmark::State& state) {
    for (auto _ : state) {
        parse(g_a4, 1, state);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    const QString fixtures = QStringLiteral(TARVO_SCRIPT_FIXTURES "/");
    g_multicam = folder.filePath("multicam-120.pdf");
    g_a4 = folder.filePath("a4-120.pdf");
    writeLongCopy(fixtures + "pdf_mostly-genius-multicam-scrambled_finaldraft11.pdf", 2, 120,
                  g_multicam);
    writeLongCopy(fixtures + "pdf_afterwriting-format-test_pdfkit_dual-dialogue.pdf", 1, 120, g_a4);
    benchmark::RegisterBenchmark("BareMulticam", BareMulticam)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ParseMulticam", ParseMulticam)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BareA4", BareA4)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ParseA4", ParseA4)->Unit(benchmark::kMillisecond);
    tarvo::bench::runAndPrintRatios(
        argc, argv,
        {{"parse / open and tokenize, multicam 120 pages", "ParseMulticam", "BareMulticam", 1.5},
         {"parse / open and tokenize, A4 120 pages", "ParseA4", "BareA4", 1.5}});
    return 0;
}
