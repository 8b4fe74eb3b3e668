// The joined PDF of a production report and its attachment.

#include "app/callsheet_output/production_report_pdf_assembly.h"

#include "app/callsheet_output/call_sheet_pdf_generation.h"
#include "app/reports/printable_report.h"
#include "app/reports/report_output_folder.h"
#include "app/reports/report_printer.h"
#include "app/shell/dialogs/report_names.h"
#include "brannock/pdf/pdf_page_copy.h"
#include "kestrin/callsheet/generated_pdf_store.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/platform/localized_strings.h"

#include <QFile>

namespace tarvo {

namespace {

// Prints the pieces of a production report to separate files, joins their pages into one PDF and
// can store a PDF with a report version. assemble() settles the target and the confirmed settings
// first, prints and appends piece by piece, writes the joined file and only then removes the
// pieces. storeForVersion() is a separate step that takes a path, so a caller passes it the path
// of a successful result.
const QString kResultName = QStringLiteral("ProductionReport.pdf");

}  // namespace

QString ProductionReportPdfAssembly::dayFileName(const QString& unitTitle) {
    QString title;
    for (const QChar character : unitTitle) {
        if (character.category() == QChar::Other_Control ||
            QStringLiteral("/\\:*?\"<>|").contains(character)) {
            continue;
        }
        // Skipped characters leave no replacement, so "Unit A/B" gives "ProductionReport Unit
        // AB.pdf". Trimming comes after the loop, so a space left at either end by a removed
        // character goes too.
        title += character;
    }
    return QStringLiteral("ProductionReport %1.pdf").arg(title.trimmed());
}

ProductionReportPdfAssembly::Result ProductionReportPdfAssembly::assemble(
    const ConfirmSettings& confirm, bool singleDay, const ReportPipeline::Factory& makeAllUnits,
    const std::vector<DayPiece>& days) {
    Result result;
    const QString target = ReportOutputFolder::pathForFile(kResultName);
    if (target.isEmpty()) {
        result.error = kestrin::localizedString("The report could not be written.");
        return result;
    }
    const kestrin::MasterReportSettingPtr settings =
        confirm(QString::fromLatin1(TRReportProductionReport), target);
    if (!settings) {
        // Path and error are both empty here, which is how a caller recognises a cancelled run.
        return result;
    }
    // Each piece goes to its own file, whose pages are then copied into the result.
    brannock::PDFPageCopy output;
    // Prints one piece with the confirmed settings and appends its pages. An empty factory, a null
    // report, an empty path, a failed print and a file that adds no page all end the same way: the
    // error is set and false comes back.
    const auto addPiece = [&](const QString& fileName, const ReportPipeline::Factory& make) {
        const QString piecePath = ReportOutputFolder::pathForFile(fileName);
        const std::unique_ptr<PrintableReport> report = make ? make(settings) : nullptr;
        const bool printed =
            report && !piecePath.isEmpty() && ReportPrinter::printToFile(*report, piecePath);
        // The -1 lets a piece that was not printed share the check below with one that could not
        // be read.
        const int pages = printed ? output.appendPages(piecePath) : -1;
        if (pages < 1) {
            result.error =
                kestrin::localizedString("A part of the production report could not be printed.");
        }
        return pages >= 1;
    };
    const auto cleanUp = [] {
        QFile::remove(
            ReportOutputFolder::pathForFile(QStringLiteral("ProductionReportAllUnits.pdf")));
    };
    bool complete = true;
    // Both conditions must hold; with the flag set but no day or several days, the summary branch
    // runs.
    if (singleDay && days.size() == 1) {
        complete = addPiece(QStringLiteral("ProductionReportDay.pdf"), days.front().makeReport);
    } else {
        complete = addPiece(QStringLiteral("ProductionReportAllUnits.pdf"), makeAllUnits);
        for (const DayPiece& day : days) {
            // Stopping at the first failed piece avoids printing the rest for a file that will not
            // be written.
            if (!complete) {
                break;
            }
            complete = addPiece(dayFileName(day.unitTitle), day.makeReport);
        }
    }
    if (complete && !output.write(target)) {
        result.error = output.errorString();
        complete = false;
    }
    // The pieces are read until the output is written; then they go.
    cleanUp();
    QFile::remove(ReportOutputFolder::pathForFile(QStringLiteral("ProductionReportDay.pdf")));
    for (const DayPiece& day : days) {
        // The names are worked out again, not remembered, so this has to call dayFileName() just
        // as the printing loop did. Removing a file that was never printed merely returns false.
        QFile::remove(ReportOutputFolder::pathForFile(dayFileName(day.unitTitle)));
    }
    if (!complete) {
        return result;
    }
    result.path = target;
    // Set only on success; a failed or cancelled result keeps 0 pages and an empty path.
    result.pages = output.pageCount();
    return result;
}

bool ProductionReportPdfAssembly::storeForVersion(
    kestrin::Production& production, const kestrin::ProductionReportVersionPtr& version,
    bool approved, const QString& path, QString* error) {
    // The file is read before the unit of work begins, so an unreadable file leaves nothing to
    // roll back.
    const auto bytes = CallSheetPdfGeneration::readPdf(path, error);
    if (!bytes) {
        return false;
    }
    kestrin::UnitOfWork work(production);
    // The commit is tried only when storing succeeded, and a failure of either one leads to the
    // rollback. The error pointer is written without a check and must not be null.
    if (!kestrin::storeProductionReportPdf(production, version, path, *bytes, approved, work) ||
        !work.commit()) {
        work.rollback();
        *error = kestrin::localizedString("The PDF could not be stored.");
        return false;
    }
    return true;
}

}  // namespace tarvo
