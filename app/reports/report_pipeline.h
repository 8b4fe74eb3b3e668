// How every report action turns a report view into a PDF the user sees: keep the shared print
// information, fetch the report's page settings (the user confirms paper and margins), make the
// view, print it to its file in the run's report folder, put the print information back and open
// the file a tenth of a second later (or say where it is, when no program opens it).

#pragma once

#include "kestrin/records/master_report_setting.h"

#include <QString>
#include <functional>
#include <memory>

class QPrinter;

namespace tarvo {

class ApplicationServices;
class PrintableReport;

// A finished report opens this long after printing, unless its action says otherwise.
inline constexpr int kReportOpenDelayMilliseconds = 100;

// One report action.
struct ReportRun {
    QString reportKey;  // the page settings' name (report_names.h)
    QString fileName;   // the PDF the user gets, e.g. "Cast List.pdf"
    // When not empty, the report is printed to this file first, which takes fileName's place once
    // it is complete (a report prints exactly the pages that hold content).
    QString intermediateFileName;
    // How long after printing the file is opened.
    int openDelayMilliseconds = kReportOpenDelayMilliseconds;
};

// Main thread only.
class ReportPipeline {
public:
    static constexpr int kOpenDelayMilliseconds = kReportOpenDelayMilliseconds;

    // Makes the report view from the confirmed page settings; null when it can't be made.
    using Factory =
        std::function<std::unique_ptr<PrintableReport>(const kestrin::MasterReportSettingPtr&)>;
    // Shows a finished file to the user.
    using Opener = std::function<void(const QString& path)>;

    // Runs the report action; the path of the PDF that will be opened, or empty when the user
    // cancelled the page set-up or the report could not be written (the user is told then).
    static QString run(ApplicationServices& services, const ReportRun& run, const Factory& factory);
    // Prints the report with the printer into `printed` and, when that is another path, puts the
    // finished file in place as `target` in one step (replacing what was there); whether `target`
    // now holds the report. A failed print or move leaves no intermediate file behind and
    // `target` as it was.
    static bool printInto(const PrintableReport& report, QPrinter& printer, const QString& printed,
                          const QString& target);

    // The opener in use; an empty one restores the default viewer.
    static void setOpener(Opener opener);
    // Shows a finished file through the opener in use; whether a program took it.
    static bool open(const QString& path);
    // The same, telling the user where the file is when no program took it (no viewer is set).
    static void show(ApplicationServices& services, const QString& path);
    // What the user is told of a file no program took.
    static QString unopenedFileMessage(const QString& path);
};

}  // namespace tarvo
