// The shared print information is put back on every way out, also when the user cancelled; the
// page settings' counted use is given back once the view has been printed.

#include "app/reports/report_pipeline.h"

#include "app/reports/printable_report.h"
#include "app/reports/report_output_folder.h"
#include "app/reports/report_printer.h"
#include "app/shell/application_defaults.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/report_page_settings.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/repository.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPrinter>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <system_error>

namespace tarvo {

namespace {

ReportPipeline::Opener& openerSlot() {
    static ReportPipeline::Opener opener;
    return opener;
}

// Puts the shared print information back when the run ends, however it ends.
class SharedPrintInfoKeeper {
public:
    SharedPrintInfoKeeper() : m_saved(ReportPageSettings::saveSharedPrintInfo()) {}
    ~SharedPrintInfoKeeper() { ReportPageSettings::restoreSharedPrintInfo(m_saved); }
    SharedPrintInfoKeeper(const SharedPrintInfoKeeper&) = delete;
    SharedPrintInfoKeeper& operator=(const SharedPrintInfoKeeper&) = delete;

private:
    QByteArray m_saved;
};

void giveBack(ApplicationServices& services, const kestrin::MasterReportSettingPtr& setting) {
    if (kestrin::MasterData* master = services.masterData()) {
        kestrin::releaseRecords(*master, kestrin::RecordList<kestrin::MasterReportSetting>{setting},
                                false);
    }
}

}  // namespace

void ReportPipeline::setOpener(Opener opener) {
    openerSlot() = std::move(opener);
}

bool ReportPipeline::open(const QString& path) {
    if (const Opener& opener = openerSlot()) {
        opener(path);
        return true;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void ReportPipeline::show(ApplicationServices& services, const QString& path) {
    if (!open(path)) {
        services.showMessage(QFileInfo(path).fileName(), unopenedFileMessage(path));
    }
}

QString ReportPipeline::unopenedFileMessage(const QString& path) {
    return QObject::tr("No program is set up to open this file. It is saved as:\n%1")
        .arg(QDir::toNativeSeparators(path));
}

bool ReportPipeline::printInto(const PrintableReport& report, QPrinter& printer,
                               const QString& printed, const QString& target) {
    printer.setOutputFileName(printed);
    if (!ReportPrinter::print(report, printer)) {
        if (printed != target) {
            QFile::remove(printed);
        }
        return false;
    }
    if (printed == target) {
        return true;
    }
    // One step that replaces the last run's file, which stays should the move fail.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(printed.toStdU16String()),
                            std::filesystem::path(target.toStdU16String()), error);
    if (error) {
        qCWarning(lcTarvo) << "The printed report could not be moved to" << target << ":"
                           << QString::fromStdString(error.message());
        QFile::remove(printed);
        return false;
    }
    return true;
}

QString ReportPipeline::run(ApplicationServices& services, const ReportRun& run,
                            const Factory& factory) {
    const SharedPrintInfoKeeper keeper;
    const QString target = ReportOutputFolder::pathForFile(run.fileName);
    const QString printed = run.intermediateFileName.isEmpty()
                                ? target
                                : ReportOutputFolder::pathForFile(run.intermediateFileName);
    const QString failed = QObject::tr("The report could not be written.");
    if (target.isEmpty() || printed.isEmpty()) {
        services.showMessage(run.fileName, failed);
        return {};
    }

    const kestrin::MasterReportSettingPtr setting =
        services.masterReportSettingForReport(run.reportKey, printed);
    if (!setting) {
        return {};
    }
    const std::unique_ptr<PrintableReport> report = factory(setting);
    const bool written =
        report && printInto(*report, ReportPageSettings::sharedPrintInfo(), printed, target);
    giveBack(services, setting);
    if (!written) {
        services.showMessage(run.fileName, failed);
        return {};
    }
    QTimer::singleShot(run.openDelayMilliseconds, [&services, target] { show(services, target); });
    return target;
}

}  // namespace tarvo
