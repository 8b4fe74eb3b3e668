// What the report tests share: US Letter page settings with the default margins, a fixed print
// date, and a report printed to PDF and read back with the poppler tools (page count and size,
// text in reading order, fonts), its pages rendered to PNG in the build folder for a person to
// look at.

#pragma once

#include "kestrin/records/master_report_setting.h"

#include <QDate>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

namespace tarvo {
class PrintableReport;
class ReportLayout;
struct ReportItem;
}  // namespace tarvo

namespace tarvo::test {

// New page settings (margins 0.5 top and left, 0.25 bottom and right) on US Letter portrait: the
// shared print information is set to Letter, as the settings carry no stored paper.
kestrin::MasterReportSettingPtr letterSettings();
// The same on Letter landscape.
kestrin::MasterReportSettingPtr letterLandscapeSettings();

// The header's date is fixed at 03/01/2025 while one lives.
class FixedReportDate {
public:
    FixedReportDate();
    ~FixedReportDate();
    FixedReportDate(const FixedReportDate&) = delete;
    FixedReportDate& operator=(const FixedReportDate&) = delete;
    static QDate date() { return QDate(2025, 3, 1); }
};

struct PdfFont {
    QString name;
    bool embedded = false;
};

// A report printed and read back.
struct PrintedReport {
    bool written = false;
    int pages = 0;
    QSizeF pageSize;  // of the first page, points
    QString text;     // pdftotext, pages separated by form feeds
    std::vector<PdfFont> fonts;
    // The text of page `page` (from 1).
    QString pageText(int page) const;
};

// Prints the report to `name`.pdf in a temporary folder, reads it back and renders every page to
// PNG under the build folder's report-pages/`name`.
PrintedReport printAndRead(const PrintableReport& report, const QString& name);
// Reads a PDF written elsewhere back the same way.
PrintedReport readPdf(const QString& path, const QString& name);

// What an item draws: its box, a text's cut to the foot of its last line drawn.
QRectF drawnArea(const ReportItem& item);

// Whether `parts` occur in `text` one after the other (each after the end of the one before).
bool containsInOrder(const QString& text, const QStringList& parts);
// Whether every font is a project font (DejaVu Sans or Liberation Mono) and embedded.
bool onlyProjectFontsEmbedded(const std::vector<PdfFont>& fonts);

}  // namespace tarvo::test
