// Report page settings: the master record per report name, the shared printer set to write a
// PDF file, and QPageSetupDialog with the report margins pane added below its own controls, in
// the panel's unit.

#include "app/shell/dialogs/report_page_settings.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/print_settings_archive.h"
#include "brannock/views/page_margins_view_controller.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/settings/report_page_setup.h"

#include <QBoxLayout>
#include <QComboBox>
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

QPrinter& ReportPageSettings::sharedPrintInfo() {
    // Made on first use, after the application object exists; lives for the run. With no printer
    // to ask, a new page setup takes the paper of the user's region as the desktop's own print
    // settings do (US Letter in the United States), where the PDF engine alone would say A4.
    static QPrinter* printer = [] {
        auto* made = new QPrinter(QPrinter::HighResolution);
        if (QPrinterInfo::defaultPrinter().isNull() &&
            QLocale().measurementSystem() == QLocale::ImperialUSSystem) {
            made->setPageSize(QPageSize(QPageSize::Letter));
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
    // The panel's own measures and the margins pane speak one unit: the panel opens in the
    // locale's (whatever the printer was last set up in), and the pane follows the unit the user
    // picks in the panel.
    if (auto* units = dialog.findChild<QComboBox*>(QStringLiteral("unitCombo"))) {
        const int localeUnit =
            units->findData(QVariant::fromValue(PageMarginsViewController::localeUnit()));
        if (localeUnit >= 0 && localeUnit != units->currentIndex()) {
            units->setCurrentIndex(localeUnit);
            // The panel converts its fields on the user's choice alone: made as one.
            Q_EMIT units->activated(localeUnit);
        }
        const auto follow = [&margins, units] {
            const QVariant unit = units->currentData();
            if (unit.canConvert<QPageLayout::Unit>()) {
                margins.setUnit(unit.value<QPageLayout::Unit>());
            }
        };
        follow();
        QObject::connect(units, &QComboBox::currentIndexChanged, &margins, follow);
    }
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
