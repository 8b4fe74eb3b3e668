// The page set-up every report action calls first: fetches (or on first use creates) the report's
// page settings in the master preferences database, lets the user confirm paper and margins in
// the page-layout panel, and leaves the shared printer set to write the report to a PDF file.

#pragma once

#include "kestrin/settings/master_report_settings.h"

#include <QLocale>
#include <QPageSize>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace brannock {
class PageMarginsViewController;
}  // namespace brannock

namespace tarvo {

using brannock::PageMarginsViewController;

// Main thread only (the master database's thread).
class ReportPageSettings {
public:
    // Runs the page-layout panel on the printer with the margins pane as its accessory; true when
    // the user confirmed. Run again, the pane showing why, while the confirmed margins leave too
    // little room on the chosen paper. Replaceable so tests can answer the panel.
    using PageLayoutRunner =
        std::function<bool(QPrinter& printer, PageMarginsViewController& margins, QWidget* parent)>;

    // The application's shared print information. Every call of masterReportSettingForReport
    // changes it; a caller that prints saves it before and restores it afterwards.
    static QPrinter& sharedPrintInfo();
    // The paper a new shared print information starts with, from what its printer proposes:
    // without a default printer, US Letter where the locale measures in US units.
    static QPageSize proposedPaper(const QPageSize& printerPaper, bool hasDefaultPrinter,
                                   const QLocale& locale);
    // The shared printer's settings as an archive, and putting such an archive back: what a
    // caller does around its print.
    static QByteArray saveSharedPrintInfo();
    static void restoreSharedPrintInfo(const QByteArray& saved);

    // The page set-up of one report print. Answers the report's record with one use held
    // for the run's cache, after the user confirmed the panel: its margins and print settings are
    // then saved, and the shared printer writes PDF to `fileName`. Answers null when the user
    // cancelled; a report's first call still leaves its new row behind.
    static kestrin::MasterReportSettingPtr masterReportSettingForReport(
        kestrin::MasterData& masterData, const QString& reportName, const QString& fileName,
        QWidget* parent = nullptr);

    // The panel runner in use; an empty function restores QPageSetupDialog.
    static void setPageLayoutRunner(PageLayoutRunner runner);

private:
    static bool runPageSetupDialog(QPrinter& printer, PageMarginsViewController& margins,
                                   QWidget* parent);
};

}  // namespace tarvo
