// The painter is scaled from the printer's dots to points, page p showing the report moved up by
// the paper height times p. Landscape paper is given as a portrait size turned, so that a
// standard paper keeps its name in the PDF.

#include "app/reports/report_printer.h"

#include "app/reports/printable_report.h"
#include "app/shell/application_defaults.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace tarvo {

namespace {

QPageLayout pageLayoutFor(const QSizeF& paper) {
    const bool landscape = paper.width() > paper.height();
    const QSizeF portrait = landscape ? paper.transposed() : paper;
    return QPageLayout(QPageSize(portrait, QPageSize::Point),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

}  // namespace

bool ReportPrinter::print(const PrintableReport& report, QPrinter& printer) {
    const QSizeF paper = report.paperSize();
    if (!(paper.width() > 0.0) || !(paper.height() > 0.0)) {
        qCWarning(lcTarvo) << "A report without paper is not printed";
        return false;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutFor(paper));

    QPainter painter;
    if (!painter.begin(&printer)) {
        qCWarning(lcTarvo) << "The report could not be written to" << printer.outputFileName();
        return false;
    }
    const qreal scale = qreal(printer.resolution()) / 72.0;
    const qint64 pages = report.pageCount();
    for (qint64 page = 0; page < pages; ++page) {
        if (page > 0 && !printer.newPage()) {
            qCWarning(lcTarvo) << "The report's page" << page + 1 << "could not be started";
            painter.end();
            return false;
        }
        painter.save();
        painter.scale(scale, scale);
        report.paintPage(painter, page);
        painter.restore();
    }
    return painter.end();
}

bool ReportPrinter::printToFile(const PrintableReport& report, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return print(report, printer);
}

}  // namespace tarvo
