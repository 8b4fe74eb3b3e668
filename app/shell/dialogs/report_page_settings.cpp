// Report page settings: the master record per report name, the shared printer set to write a
// PDF file, and QPageSetupDialog with the report margins pane (inches) added below its own
// controls.

#include "app/shell/dialogs/report_page_settings.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/print_settings_archive.h"
#include "brannock/views/page_margins_view_controller.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/settings/report_page_setup.h"

#include <QBoxLayout>
#include <QLocale>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

namespace tarvo {

namespace {

ReportPageSettings::PageLayoutRunner& runnerSlot() {
    static ReportPageSettings::PageLayoutRunner runner;
    return runner;
}

}  // namespace

QPageSize ReportPageSettings::proposedPaper(const QPageSize& printerPaper, bool hasDefaultPrinter,
                                            const QLocale& locale) {
    // Without a printer Qt's PDF engine proposes A4 everywhere: a user in the United States would
    // get every report laid out on A4, cut off or shrunk on the Letter paper it is printed on. The
    // region's paper is taken as the desktop's own print settings do.
    if (!hasDefaultPrinter && locale.measurementSystem() == QLocale::ImperialUSSystem) {
        return QPageSize(QPageSize::Letter);
    }
    return printerPaper;
}

QPrinter& ReportPageSettings::sharedPrintInfo() {
    // Made on first use, after the application object exists; lives for the run.
    static QPrinter* printer = [] {
        auto* made = new QPrinter(QPrinter::HighResolution);
        const QPageSize paper = proposedPaper(made->pageLayout().pageSize(),
                                              !QPrinterInfo::defaultPrinter().isNull(), QLocale());
        if (!paper.isEquivalentTo(made->pageLayout().pageSize())) {
            made->setPageSize(paper);
        }
        return made;
    }();
    return *printer;
}

QByteArray ReportPageSettings::saveSharedPrintInfo() {
    return PrintSettingsArchive::archive(sharedPrintInfo());
}

void ReportPageSettings::restoreSharedPrintInfo(const QByteArray& saved) {
    PrintSettingsArchive::unarchive(saved, sharedPrintInfo());
}

void ReportPageSettings::setPageLayoutRunner(PageLayoutRunner runner) {
    runnerSlot() = std::move(runner);
}

kestrin::MasterReportSettingPtr ReportPageSettings::masterReportSettingForReport(
    kestrin::MasterData& masterData, const QString& reportName, const QString& fileName,
    QWidget* parent) {
    QPrinter& printer = sharedPrintInfo();

    // The first row of the name with print settings this program can read; a new row (carrying
    // the shared printer's settings) when there is none, and the shared settings in place of an
    // unreadable archive.
    kestrin::MasterReportSettingPtr setting = kestrin::masterReportSettingForReportName(
        masterData, reportName, PrintSettingsArchive::archive(printer),
        &PrintSettingsArchive::isReadable);
    if (!setting) {
        return nullptr;
    }
    const std::optional<QByteArray> stored = kestrin::getPrinterSettings(*setting);
    if (stored) {
        PrintSettingsArchive::unarchive(*stored, printer);
    }

    // The job writes the report to the chosen file.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);

    PageMarginsViewController margins;
    margins.setMargins(setting->topMargin(), setting->bottomMargin(), setting->leftMargin(),
                       setting->rightMargin());
    const PageLayoutRunner& runner = runnerSlot();
    const auto runPanel = [&] {
        return runner ? runner(printer, margins, parent)
                      : runPageSetupDialog(printer, margins, parent);
    };
    // Margins that leave less than an inch to print on the chosen paper are refused: the panel
    // opens again with the reason and what the user chose, and the stored margins stay as they
    // are until it is confirmed with margins that fit, or cancelled.
    bool confirmed = runPanel();
    while (confirmed) {
        const QString refusal =
            margins.refusalOnPaper(printer.pageLayout().fullRect(QPageLayout::Point).size());
        if (refusal.isEmpty()) {
            break;
        }
        margins.setRefusal(refusal);
        confirmed = runPanel();
    }
    if (!confirmed) {
        return nullptr;
    }

    // A refused write leaves the setting as the file holds it; the report runs with it.
    kestrin::UnitOfWork work(masterData);
    if (!kestrin::setReportPageSetup(
            work, setting, PrintSettingsArchive::archive(printer),
            {static_cast<float>(margins.topMargin()), static_cast<float>(margins.bottomMargin()),
             static_cast<float>(margins.leftMargin()),
             static_cast<float>(margins.rightMargin())}) ||
        !work.commit()) {
        work.rollback();
        AlertViewController alert(AlertViewController::kMessageOnly, QObject::tr("Page Setup"),
                                  QObject::tr("The page settings could not be saved."),
                                  QObject::tr("OK"), QString(), QString(), 1, 0);
        alert.runModal(parent);
    }
    return setting;
}

bool ReportPageSettings::runPageSetupDialog(QPrinter& printer, PageMarginsViewController& margins,
                                            QWidget* parent) {
    QPageSetupDialog dialog(&printer, parent);
    dialog.setWindowTitle(QObject::tr("Page Setup"));
    // The margins pane goes between the panel's own controls and its buttons; a panel laid out
    // otherwise gets it appended.
    if (auto* box = qobject_cast<QBoxLayout*>(dialog.layout())) {
        box->insertWidget(std::max(0, box->count() - 1), &margins);
    } else if (dialog.layout()) {
        dialog.layout()->addWidget(&margins);
    }
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // The pane belongs to the caller: take it back before the panel goes away.
    margins.setParent(nullptr);
    return confirmed;
}

}  // namespace tarvo
