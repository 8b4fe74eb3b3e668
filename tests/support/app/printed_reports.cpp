/*
 * Swaps the shared page set-up runner and PDF opener for stubs on construction and clears them in
 * the destructor.
 */
#include "support/app/printed_reports.h"

#include "app/reports/report_pipeline.h"
#include "app/shell/dialogs/report_page_settings.h"

#include <QPrinter>

namespace tarvo::test {

PrintedReports::PrintedReports() : m_printInfo(ReportPageSettings::saveSharedPrintInfo()) {
    ReportPageSettings::setPageLayoutRunner(
        [](QPrinter&, PageMarginsViewController&, QWidget*) { return true; });
    ReportPipeline::setOpener([this](const QString& pdf) { m_files.append(pdf); });
}

PrintedReports::~PrintedReports() {
    // The opener's callback holds `this`, so it must be gone before m_files is.
    ReportPipeline::setOpener({});
    ReportPageSettings::setPageLayoutRunner({});
    ReportPageSettings::restoreSharedPrintInfo(m_printInfo);
}

}  // namespace tarvo::test
