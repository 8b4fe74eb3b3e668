// Printing a report view to PDF: every page painted on the printer in points, whatever its
// resolution, on paper of the report's size and with no margins but the report's own.

#pragma once

#include <QString>

class QPrinter;

namespace tarvo {

class PrintableReport;

// Main thread only.
class ReportPrinter {
public:
    // Paints every page on the printer, which is set to write a PDF to its output file, full
    // page, on the report's paper. False (logged) when the printer could not begin.
    static bool print(const PrintableReport& report, QPrinter& printer);
    // The same on a printer of its own writing `path`.
    static bool printToFile(const PrintableReport& report, const QString& path);
};

}  // namespace tarvo
