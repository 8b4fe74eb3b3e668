// What the printed-report benchmarks share: an offscreen run that leaves no file behind, reports
// printed on Letter pages without margins, and the bare side, which paints a report's laid-out
// texts (the lines the report laid out), lines and boxes at the same places with nothing but
// QPainter on the same pages.

#pragma once

#include "app/reports/report_layout.h"
#include "app/shell/dialogs/report_page_settings.h"

#include <QFile>
#include <QGlyphRun>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPointF>
#include <QPrinter>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace tarvo::bench {

inline QPageLayout letterPageLayout() {
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// Before the QApplication: offscreen, and Qt's runtime folder (when the environment names none)
// inside the run's temporary folder, so that it goes with it.
inline void prepareOffscreenRun(const QTemporaryDir& folder) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
    }
}

// After it: reports print on the pages the bare side paints.
inline void printOnLetterPages() {
    tarvo::ReportPageSettings::sharedPrintInfo().setPageLayout(letterPageLayout());
}

inline void paintBare(const tarvo::ReportLayout& layout, qint64 pages, const QString& path) {
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageLayout(letterPageLayout());
    QPainter painter(&writer);
    for (qint64 page = 0; page < pages; ++page) {
        if (page > 0) {
            writer.newPage();
        }
        painter.save();
        painter.translate(0, -layout.pageHeight() * qreal(page));
        for (const tarvo::ReportItem* item : layout.itemsOnPage(page)) {
            switch (item->kind) {
                case tarvo::ReportItem::Kind::Text:
                    // The lines the report laid out, as the report draws them.
                    painter.setPen(item->color);
                    for (const tarvo::ReportTextLine& line : *item->lines) {
                        for (const QGlyphRun& run : line.glyphRuns) {
                            painter.drawGlyphRun(item->rect.topLeft() + QPointF(0, line.top), run);
                        }
                    }
                    break;
                case tarvo::ReportItem::Kind::Line:
                    painter.setPen(QPen(item->color, item->lineWidth));
                    painter.drawLine(item->line);
                    break;
                default:
                    painter.setPen(QPen(item->color, item->lineWidth));
                    painter.drawRect(item->rect);
                    break;
            }
        }
        painter.restore();
    }
}

}  // namespace tarvo::bench
