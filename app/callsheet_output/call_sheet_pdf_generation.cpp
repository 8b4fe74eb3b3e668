// The generated PDF of a call-sheet version and its attachment.

#include "app/callsheet_output/call_sheet_pdf_generation.h"

#include "app/shell/dialogs/report_names.h"
#include "brannock/pdf/pdf_page_copy.h"
#include "kestrin/callsheet/call_sheet_status.h"
#include "kestrin/callsheet/generated_pdf_store.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/attachable_file.h"
#include "kestrin/platform/localized_strings.h"

#include <QFile>
#include <QFileInfo>

namespace tarvo {

namespace {

// The pages a PDF holds; 0 for a file that is not one.
int pdfPageCount(const QString& path) {
    // Negative counts are raised to 0, so callers need only one test for a file without pages.
    return std::max(0, brannock::PDFPageCopy::pageCountOf(path));
}

}  // namespace

// On failure the message is written through `error`, which must not be null; on success it is left
// alone.
std::optional<QByteArray> CallSheetPdfGeneration::readPdf(const QString& path, QString* error) {
    // Read as every attachment's file is: a regular file within the size cap.
    std::optional<QByteArray> bytes = kestrin::readAttachableFile(path);
    // The tests run in this order so that pages are counted only once there are bytes.
    if (!bytes || bytes->isEmpty() || pdfPageCount(path) < 1) {
        *error = kestrin::localizedString(QStringLiteral("The PDF could not be read."));
        return std::nullopt;
    }
    return bytes;
}

CallSheetPdfGeneration::Result CallSheetPdfGeneration::generateCallSheetPDF(
    kestrin::Production& production, const kestrin::CallSheetPtr& callSheet,
    const ReportPipeline::Factory& makeReport, const Print& print) {
    Result result;
    result.path =
        print(ReportRun{QString::fromLatin1(TRReportCallSheet), QStringLiteral("CallSheet.pdf"),
                        QStringLiteral("TempCallSheet.pdf")},
              makeReport);
    // An empty path means that nothing was printed. The result goes back with no error text and
    // `stored` false, which sets this case apart from a failure.
    if (result.path.isEmpty()) {
        return result;
    }
    const auto bytes = readPdf(result.path, &result.error);
    if (!bytes) {
        return result;
    }
    // The status is asked of the production after printing, by the call sheet's key, and is stored
    // together with the PDF.
    const qint64 status =
        kestrin::isCallSheetApprovedForCallSheetUUID(production, callSheet->callSheetUUID())
            ? kestrin::kCallSheetStatusApproved
            : kestrin::kCallSheetStatusPreliminary;
    kestrin::UnitOfWork work(production);
    // commit() is tried only if storing succeeded, and a failure of either rolls the work back.
    // The result keeps its path, so the printed file can still be found.
    if (!kestrin::storeCallSheetPdf(production, callSheet, result.path, *bytes, status, work) ||
        !work.commit()) {
        work.rollback();
        result.error = kestrin::localizedString(QStringLiteral("The PDF could not be stored."));
        return result;
    }
    result.stored = true;
    return result;
}

}  // namespace tarvo
